/*
 * Drives the in-game events button by holding one event and fanning its icon, badge and countdown
 * out to the elements of every layout. Whether the button shows is decided by the events hub,
 * asked again on each show request, while the elements do the placing. Per-frame updates refresh
 * only the countdown; the badge changes through SetEvent or RefreshBadge. The event, the last
 * written second and its text are the state shared between the methods.
 */
#include "events/hub/KVTEventsPlayfieldButtonController.h"

#include "engine/core/Object.h"
#include "events/framework/KVTIEventInstance.h"
#include "events/hub/KVTEventsHubManager.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Events::UI {

void KVTEventsPlayfieldButtonController::DescribeFields(
    Engine::FieldTable<KVTEventsPlayfieldButtonController>& t) {
    // No fields of its own are added; the table is passed on as the base's type so that the base
    // describes its fields.
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTEventsPlayfieldButtonElements>>());
}

void KVTEventsPlayfieldButtonController::Init(const KVT::UI::KVTLayout& currentLayout,
                                              const KVT::UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    ForEachLayout([](KVTEventsPlayfieldButtonElements& e) {
        e.UpdateLayout();
        if (auto* w = e.iconWidget.Get()) w->SetYearTextVisible(false);
    });
    if (auto* hub = KVTEventsHubManager::instance())
        if (auto event = hub->GetEventToShowOnPlayfieldButton()) SetEvent(event);
    // SetEvent already does this when the hub offers an event; the call here covers the case where
    // there is none.
    SetButtonVisible(true);
}

void KVTEventsPlayfieldButtonController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    UpdateTimerText();
}

void KVTEventsPlayfieldButtonController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    // Asks the hub again after the base has handled the new size. Where the button is shown, this
    // also recomputes its placement, because the elements update their layout whenever they are
    // made visible.
    SetButtonVisible(true);
}

// The layout reads the side from the setting itself.
void KVTEventsPlayfieldButtonController::HandleHandednessChanged(KVT::UI::KVTHandedness) {
    UpdateLayout();
}

void KVTEventsPlayfieldButtonController::SetUIBackgroundCanvasParent(Engine::Object& parent) {
    GetObject().SetParent(&parent, false);
}

// A null instance clears the held event but leaves the last icon, badge and countdown text in
// place, and visibility is still re-evaluated.
void KVTEventsPlayfieldButtonController::SetEvent(const InstancePtr& instance) {
    eventToShow = instance;
    if (instance) {
        const int badge = instance->GetPlayfieldButtonBadgeNumber();
        ForEachLayout([&](KVTEventsPlayfieldButtonElements& e) {
            e.SetIcon(*instance);
            e.SetBadgeNumber(badge);
        });
    }
    SetButtonVisible(true);
    // Forces the countdown to be written for the new event. Without the reset, an event swapped in
    // during second 100, with 100 already recorded, would keep the old event's text until second
    // 101.
    shownSecond_ = -1;
    UpdateTimerText();
}

void KVTEventsPlayfieldButtonController::SetButtonVisible(bool visible) {
    auto* hub = KVTEventsHubManager::instance();
    // Without a hub the button is hidden, even when the caller passes true.
    const bool shown = visible && hub && hub->ShouldShowPlayfieldButton();
    ForEachLayout([shown](KVTEventsPlayfieldButtonElements& e) { e.SetButtonVisible(shown); });
}

void KVTEventsPlayfieldButtonController::SetEventButtonPressedCallback(
    std::function<void()> action) {
    ForEachLayout(
        [&](KVTEventsPlayfieldButtonElements& e) { e.SetOnEventButtonPressedCallback(action); });
}

// The text changes once a second at most, so it is made once per whole
// second of the clock and reused by the frames in between.
void KVTEventsPlayfieldButtonController::UpdateTimerText() {
    auto* hub = KVTEventsHubManager::instance();
    if (!eventToShow || !hub) return;
    const long long second = Common::KVTDateTime::Now().Ticks() / System::TimeSpan::TicksPerSecond;
    // Integer division drops the fraction: 100.2 s and 100.9 s both give 100, so the second call
    // stops here, and 101.0 s writes again. Testing for inequality also refreshes the text when
    // the clock is set back.
    if (second == shownSecond_) return;
    shownSecond_ = second;
    shownText_ = hub->GetTimeLeftString(eventToShow.get(), false, true);
    ForEachLayout([this](KVTEventsPlayfieldButtonElements& e) { e.SetTimerText(shownText_); });
}

void KVTEventsPlayfieldButtonController::UpdateLayout() {
    ForEachLayout([](KVTEventsPlayfieldButtonElements& e) { e.UpdateLayout(); });
}

void KVTEventsPlayfieldButtonController::SetButtonContainerAnchoredPositionForCurrentLayout(
    Engine::Vector2 position) {
    // Unlike the setters that go through ForEachLayout, this moves the displayed layout only and
    // does nothing while none is displayed.
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->SetGroupContainerAnchoredPosition(position);
}

void KVTEventsPlayfieldButtonController::SetButtonInteractable(bool interactable) {
    ForEachLayout([interactable](KVTEventsPlayfieldButtonElements& e) {
        e.SetButtonInteractable(interactable);
    });
}

bool KVTEventsPlayfieldButtonController::IsButtonVisibleForCurrentLayout() const {
    return currentlyDisplayedElement && currentlyDisplayedElement->IsButtonVisible();
}

void KVTEventsPlayfieldButtonController::RefreshBadge() {
    if (!eventToShow) return;
    const int badge = eventToShow->GetPlayfieldButtonBadgeNumber();
    ForEachLayout([badge](KVTEventsPlayfieldButtonElements& e) { e.SetBadgeNumber(badge); });
}

void KVTEventsPlayfieldButtonController::OnToolbarToggled(bool toolbarShowing) {
    ForEachLayout([toolbarShowing](KVTEventsPlayfieldButtonElements& e) {
        e.OnToolbarToggled(toolbarShowing);
    });
}

float KVTEventsPlayfieldButtonController::GetHeightAboveToolbar() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetHeightAboveToolbar() : 0.0f;
}

}  // namespace KVT::Events::UI
