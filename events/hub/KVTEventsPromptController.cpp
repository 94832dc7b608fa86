/*
 * Fills every layout of a prompt from one configuration, so that whichever layout is displayed
 * already has its content. Afterwards the per-frame update only refreshes the countdown text, and
 * a tick in one layout's check box is copied to the others. Presentation queries go to the layout
 * displayed at that moment.
 */
#include "events/hub/KVTEventsPromptController.h"

#include "engine/core/World.h"
#include "events/framework/KVTIEventInstance.h"
#include "events/hub/KVTEventsHubManager.h"

namespace KVT::Events::UI {

void KVTEventsPromptController::DescribeFields(Engine::FieldTable<KVTEventsPromptController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTEventsPromptElements>>());
    t.Field("dimmer", &KVTEventsPromptController::_dimmer);
}

void KVTEventsPromptController::Configure(Configuration c) {
    ForEachLayout([&](KVTEventsPromptElements& e) {
        e.SetTitleText(c.title);
        e.SetMainText(c.mainText);
        e.SetIcon(c.image);
        e.SetupPlayButton(c.button1Text, c.playAction);
        e.SetPlayButtonDecorationVisible(c.showDecoration);
        e.SetupCloseButton(c.button2Text, c.closeAction);
        e.SetCheckBoxContainerVisibility(c.checkBoxEnabled);
        // Set after the buttons are wired, which works because their click handlers read this flag
        // at click time.
        e.isCheckBoxEnabled = c.checkBoxEnabled;
        if (c.checkBoxEnabled) {
            // The box starts unticked in each layout, so all copies agree before the listeners are
            // attached.
            e.SetCheckBox(c.checkBoxText, false);
            e.OnCheckBoxToggledOn(c.checkBoxCallback);
        }
        if (!c.showTimer) e.DisableTimer();
        if (c.setYearText && c.instance)
            e.SetYearText(std::to_string(c.instance->GetEventStartTime().Year()));
        e.SetYearTextVisible(c.setYearText && c.instance);
    });
    if (c.checkBoxEnabled) SetupCheckBoxListener();
    // The moves come after the loop, since every layout still reads the instance from the
    // configuration there.
    eventInstance_ = std::move(c.instance);
    viewWasShown = std::move(c.shownAction);
    showTimer_ = c.showTimer;
    prevTimeLeftSeconds = 0;
}

void KVTEventsPromptController::SetupCheckBoxListener() {
    ForEachLayout([this](KVTEventsPromptElements& e) {
        // The listener also reaches the box that fired it. SetCheckBoxChecked skips a box that
        // already has the value, which keeps the copies from triggering each other endlessly.
        e.SetCheckBoxOnValueChangedListener([this](bool value) {
            ForEachLayout(
                [value](KVTEventsPromptElements& other) { other.SetCheckBoxChecked(value); });
        });
    });
}

void KVTEventsPromptController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    if (!showTimer_ || !eventInstance_) return;
    const auto t =
        static_cast<std::int32_t>(eventInstance_->GetTimeRemainingInEvent().TotalSeconds());
    // Works on whole seconds: 61.9 and 61.2 both truncate to 61, so the second of them leaves the
    // labels alone.
    if (t == prevTimeLeftSeconds) return;
    prevTimeLeftSeconds = t;
    UpdateTimeLeftLabel();
}

void KVTEventsPromptController::UpdateTimeLeftLabel() {
    auto* hub = KVTEventsHubManager::instance();
    if (!hub || !eventInstance_) return;
    // The string is built once and shared by all layouts.
    const std::string text = hub->GetTimeLeftString(eventInstance_.get(), true, false);
    ForEachLayout([&text](KVTEventsPromptElements& e) { e.SetTimeLeftString(text); });
}

void KVTEventsPromptController::ViewWasShown() {
    // Calls a local copy, so the callable stays alive even if it replaces the member or destroys
    // this prompt while running.
    if (auto shown = viewWasShown) shown();
}

void KVTEventsPromptController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* KVTEventsPromptController::GetPresentationParams() {
    // Null as long as no layout is displayed.
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTEventsPromptController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::Events::UI
