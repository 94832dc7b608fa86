/*
 * Fills a weekly event prompt in each of its layouts and keeps it current while it is open.
 * Configure takes the caller's texts, picture and button actions and keeps the shown callback and
 * the timer flag for later. From then on DoUpdate drives the countdown, while a handler hooked
 * into the manager's OnEventRefreshed rewrites title, body and badge when the event changes.
 * ViewWillBeShown and ViewWillBeDismissed must run as a pair, as the second puts back the handler
 * that the first saved. Widgets are tested before use, so a layout may lack some of them.
 */
#include "events/weekly/KVTWeeklyEventsPromptController.h"

#include <algorithm>
#include <climits>

#include "engine/core/World.h"
#include "events/framework/KVTEventTexts.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events::UI {

void KVTWeeklyEventsPromptElements::DescribeFields(
    Engine::FieldTable<KVTWeeklyEventsPromptElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTWeeklyEventsPromptElements;
    t.Field("badge", &E::badge)
        .Field("titleText", &E::titleText)
        .Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("mainText", &E::mainText)
        .Field("closeButton", &E::closeButton)
        .Field("playButton", &E::playButton)
        .Field("playButtonDecoration", &E::playButtonDecoration);
}

// Turns an image name into a path for the loader: "Badges/a" becomes
// "Resources/Images/Badges/a.png" and then "Images/Badges/a.png". A name that already contains a
// dot gets no extension added.
void KVTWeeklyEventsPromptElements::SetImage(const std::string& image) {
    std::string path = "Resources/Images/" + image;
    if (image.find('.') == std::string::npos) path += ".png";
    // The resources loader reads project paths under the asset root.
    if (path.rfind("Resources/", 0) == 0) path = path.substr(10);
    auto texture = GetWorld().GetResources().Load<Engine::Texture>(path);
    if (auto* widget = badge.Get()) widget->SetImage(std::move(texture));
}

void KVTWeeklyEventsPromptController::DescribeFields(
    Engine::FieldTable<KVTWeeklyEventsPromptController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTWeeklyEventsPromptElements>>());
    t.Field("dimmer", &KVTWeeklyEventsPromptController::_dimmer);
}

namespace {
// An empty text means that the prompt does not use this button: it is hidden and gets no listener.
// That is how a caller asks for a prompt with one button.
void Bind(KVT::UI::KVTTMPButton* button, const std::string& text, std::function<void()> action) {
    if (!button) return;
    button->GetObject().SetActive(!text.empty());
    if (text.empty()) return;
    if (auto* label = button->label.Get()) label->SetText(text);
    button->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

std::string YearOfCurrentEvent() {
    const auto* manager = KVTWeeklyEventsManager::instance();
    return manager ? std::to_string(manager->currentEventStartDate().Year()) : std::string();
}
}  // namespace

void KVTWeeklyEventsPromptController::Configure(Config config) {
    config_ = std::move(config);
    // A definition of another kind, or none, gives null here. Without an image path the badge then
    // stays as the layout has it.
    auto* definition = const_cast<KVTWeeklyEventDefinition*>(
        dynamic_cast<const KVTWeeklyEventDefinition*>(config_.eventDefinition));
    ForEachLayout([&](KVTWeeklyEventsPromptElements& e) {
        if (config_.imagePath.empty()) {
            if (auto* widget = e.badge.Get(); widget && definition && definition->eventResources)
                widget->SetEvent(definition->eventResources->badgeTexture(),
                                 KVTWeeklyEventBadgeStatus::NONE, YearOfCurrentEvent());
        } else {
            e.SetImage(config_.imagePath);
        }
        if (auto* l = e.titleText.Get()) l->SetText(config_.title);
        if (auto* l = e.mainText.Get()) l->SetText(config_.mainText);
        Bind(e.playButton.Get(), config_.button1Text, config_.onPlay);
        Bind(e.closeButton.Get(), config_.button2Text, config_.onClose);
        if (auto* decoration = e.playButtonDecoration.Get())
            decoration->GetObject().SetActive(config_.showPlayButtonDecoration);
        // Switches off the label's parent and not just the label, so whatever surrounds the
        // countdown disappears with it.
        if (!config_.showTimer)
            if (auto* timer = e.textCountdownTimer.Get())
                if (auto* parent = timer->GetObject().Parent()) parent->SetActive(false);
    });
    viewWasShown = config_.viewWasShown;
    showTimer = config_.showTimer;
}

void KVTWeeklyEventsPromptController::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    if (showTimer) UpdateTimeLeftLabel();
}

// Repaints only when the whole second changes: 59.8 and 59.1 seconds both become 59, so the second
// call returns early. The clamp comes before the cast because converting a double outside the
// 32-bit range is undefined.
void KVTWeeklyEventsPromptController::UpdateTimeLeftLabel() {
    const auto* manager = KVTWeeklyEventsManager::instance();
    if (!manager) return;
    const auto seconds = static_cast<std::int32_t>(
        std::clamp<double>(manager->approxSecondsToRefreshTime, INT32_MIN, INT32_MAX));
    if (seconds == prevTimeLeftSeconds) return;
    prevTimeLeftSeconds = seconds;
    const std::string text = manager->GetTimeLeftString(true, false);
    ForEachLayout([&](KVTWeeklyEventsPromptElements& e) {
        if (auto* l = e.textCountdownTimer.Get()) l->SetText(text);
    });
}

// Puts its own handler in front of the one already set and calls that one first, so earlier
// listeners still hear of a refresh. The handler holds a handle instead of this: if the prompt is
// gone, the cast gives null and only the earlier handler runs.
void KVTWeeklyEventsPromptController::ViewWillBeShown() {
    auto* manager = KVTWeeklyEventsManager::instance();
    if (!manager) return;
    previousRefreshHandler_ = manager->OnEventRefreshed;
    Engine::Handle<Engine::Component> self(this);
    manager->OnEventRefreshed = [self, previous = previousRefreshHandler_] {
        if (previous) previous();
        if (auto* prompt = dynamic_cast<KVTWeeklyEventsPromptController*>(self.Get()))
            prompt->UpdateWeeklyEventPromptInfo();
    };
}

// Restores the saved handler, so prompts that overlap have to be dismissed in reverse order, the
// last shown first.
void KVTWeeklyEventsPromptController::ViewWillBeDismissed() {
    if (auto* manager = KVTWeeklyEventsManager::instance())
        manager->OnEventRefreshed = previousRefreshHandler_;
    previousRefreshHandler_ = nullptr;
}

void KVTWeeklyEventsPromptController::ViewWasShown() {
    // Calls a local copy, so the callback stays alive even if it replaces or clears the member
    // while running.
    if (auto shown = viewWasShown) shown();
}

void KVTWeeklyEventsPromptController::UpdateWeeklyEventPromptInfo() {
    const auto* manager = KVTWeeklyEventsManager::instance();
    const KVTWeeklyEventDefinition* definition =
        manager ? manager->GetCurrentEventDefinition() : nullptr;
    // With no current event the prompt keeps the texts and badge it already shows.
    if (!definition) return;
    const std::string location = definition->GetEventLocationName();
    const std::string title = Common::FormatCompositeLenient(
        KVTEventTexts::Get("SPECIAL_EVENTS_POP_UP_ACTIVE_EVENT_TITLE"),
        std::vector<std::string>{location});
    const std::string body = Common::FormatCompositeLenient(
        KVTEventTexts::Get("WEEKLY_EVENTS_BEGIN_POPUP_BODY"), std::vector<std::string>{location});
    // The stored config follows the new texts, so it keeps matching what is on screen.
    config_.title = title;
    config_.mainText = body;
    ForEachLayout([&](KVTWeeklyEventsPromptElements& e) {
        if (auto* l = e.titleText.Get()) l->SetText(title);
        if (auto* l = e.mainText.Get()) l->SetText(body);
        if (auto* widget = e.badge.Get())
            widget->SetEvent(
                definition->eventResources ? definition->eventResources->badgeTexture() : nullptr,
                KVTWeeklyEventBadgeStatus::NONE, YearOfCurrentEvent());
    });
}

// Null as long as no layout is displayed, so callers must allow for that. The same holds for the
// presentation target below.
const KVT::UI::KVTPresentationParams* KVTWeeklyEventsPromptController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTWeeklyEventsPromptController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::Events::UI
