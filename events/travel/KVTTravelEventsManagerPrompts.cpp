// The travel manager's prompts (new event, ending soon, ended) with their
// conditions and buttons, the hub's selection of the event, and the map's
// entry points.
#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternPrompts.h"

namespace KVT::Events::Travel {

using S = KVTTravelEventsServices;

namespace {

std::string EventName(const KVTTravelEventInstance& e) {
    return PatternEventName(e);
}
const auto& WithName = PatternTextWithName;
const auto& PopupName = PatternPopupName;
const auto& Prompt = PatternPrompt<KVTTravelEventInstance>;

}  // namespace

bool KVTTravelEventsManager::AttemptToShowStartupPrompt() {
    if (ShouldShowEventExpiredPromptAtStartup() && AttemptToShowEventExpiredPrompt()) return true;
    if (AttemptToShowNewEventPrompt()) return true;
    return AttemptToShowEventEndingSoonPrompt();
}

bool KVTTravelEventsManager::CanShowNewEventPrompt() const {
    auto e = activeEvent();
    return Base::CanShowNewEventPrompt() && e && !e->HasEventBeenAttempted() &&
           !e->IsEventCompleted() && !e->HasSeenEventStartedPopup();
}

bool KVTTravelEventsManager::AttemptToShowNewEventPrompt() {
    if (!CanShowNewEventPrompt() || !travelServices.showEventsPrompt) return false;
    auto e = activeEvent();
    const std::string name = EventName(*e);
    auto p = Prompt(*e, WithName("TRAVEL_EVENTS_BEGIN_PROMPT_HEADER", name),
                    WithName("TRAVEL_EVENTS_BEGIN_PROMPT_BODY", name), "PLAY_NOW", "TRY_LATER",
                    true, "FirstPrompt", "PlayNow", "TryLater");
    p.checkBoxEnabled = true;
    p.checkBoxText = KVTEventTexts::Get("DONT_SHOW_AGAIN");
    p.checkBoxCallback = [this](bool on) { HandleEventPromptsCheckBoxToggle(on); };
    p.playAction = [this] { NewEventPromptPlayNowPressed(); };
    p.closeAction = [this] { NewEventPromptTryLaterPressed(); };
    travelServices.showEventsPrompt(std::move(p));
    e->MarkEventStartedPopupSeen();
    return true;
}

void KVTTravelEventsManager::NewEventPromptPlayNowPressed() {
    if (!ShouldTrackEngagement()) Base::NewEventPromptPlayNowPressed();
    if (travelServices.setLastKnownEntryPoint)
        travelServices.setLastKnownEntryPoint("TryNow_" + PopupName("FirstPrompt"));
    RunOrConfirmForfeit([this] { PlayNextLevelOnSagaMap(false); }, false);
}

void KVTTravelEventsManager::NewEventPromptTryLaterPressed() {
    Base::NewEventPromptTryLaterPressed();
    if (!S::Ask(travelServices.isGameInProgress)) S::Call(travelServices.showPlayMenu);
}

bool KVTTravelEventsManager::CanShowEventEndingSoonPrompt() const {
    auto e = activeEvent();
    if (!Base::CanShowEventEndingSoonPrompt() || !e || e->IsEventCompleted() ||
        e->HasSeenEventEndingSoonPopup())
        return false;
    const auto hoursLeft = static_cast<std::int64_t>(e->GetTimeRemainingInEvent().TotalHours());
    return hoursLeft < GetEndingSoonPopupHoursLeft();
}

bool KVTTravelEventsManager::AttemptToShowEventEndingSoonPrompt() {
    if (!CanShowEventEndingSoonPrompt() || !travelServices.showEventsPrompt) return false;
    auto e = activeEvent();
    auto p = Prompt(*e, KVTEventTexts::Get("TRAVEL_EVENTS_ENDING_SOON_PROMPT_HEADER"),
                    WithName("TRAVEL_EVENTS_ENDING_SOON_PROMPT_BODY", EventName(*e)), "PLAY_NOW",
                    "TRAVEL_EVENTS_NOT_NOW_BUTTON", true, "EndingSoon", "PlayNow", "NotNow");
    p.playAction = [this] {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("TryNow_" + PopupName("EndingSoon"));
        RunOrConfirmForfeit([this] { ShowSagaMap(false, false); }, false);
    };
    p.closeAction = [this] {
        if (!S::Ask(travelServices.isGameInProgress)) S::Call(travelServices.showPlayMenu);
    };
    travelServices.showEventsPrompt(std::move(p));
    e->MarkEventEndingSoonPopupSeen();
    return true;
}

bool KVTTravelEventsManager::CanShowEventExpiredPrompt() const {
    auto e = expiredEvent();
    return Base::CanShowEventExpiredPrompt() && e && e->HasEventBeenAttempted() &&
           !e->IsEventCompleted() && !e->HasSeenEventEndedPopup();
}

bool KVTTravelEventsManager::AttemptToShowEventExpiredPrompt() {
    if (!CanShowEventExpiredPrompt() || !travelServices.showEventsPrompt) return false;
    auto e = expiredEvent();
    const std::string name = EventName(*e);
    auto p = Prompt(*e, WithName("TRAVEL_EVENTS_ENDED_PROMPT_HEADER", name),
                    WithName("TRAVEL_EVENTS_ENDED_PROMPT_BODY", name), "GENERAL_TRY_NOW",
                    "TRAVEL_EVENTS_NOT_NOW_BUTTON", false, "HasEnded", "TryNow", "NotNow");
    p.playAction = [] {
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(false, {});
    };
    p.closeAction = [this] { S::Call(travelServices.showPlayMenu); };
    travelServices.showEventsPrompt(std::move(p));
    e->MarkEventEndedPopupSeen();
    return true;
}

void KVTTravelEventsManager::HandleEventSelectedTyped(
    const std::shared_ptr<KVTTravelEventInstance>& e) {
    if (!e) return;
    LoadMusicProviderIfAny();
    if (e->HasEventBeenAttempted()) {
        ShowSagaMap(false, false);
    } else {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("EventHubPlayButton");
        DealNextTravelEventGame();
    }
    if (!travelServices.logAnalyticsEvent) return;
    KVTTravelEventsServices::Params params;
    params["parameter_current_event"] = EventNameAndYear();
    params["parameter_current_event_type"] = "TravelEvent";
    params["parameter_current_event_week"] = "Week " + std::to_string(GetCurrentWeekIndex());
    params["parameter_objective_event_deal_number"] =
        std::to_string(GetEventDealNumberForAnalytics());
    params["parameter_objective_event_deals_available"] =
        std::to_string(currentBlockerLevel() - highestUnlockedLevel());
    auto active = activeEvent();
    params["parameter_event_start_day_of_week"] =
        std::to_string(active ? static_cast<int>(active->GetEventStartTime().DayOfWeek()) : 0);
    travelServices.logAnalyticsEvent("ClickedEventHubPlayCurrentEvent", params);
}

void KVTTravelEventsManager::ShowEventView(const std::string&) {
    ShowSagaMap(false, false);
}

void KVTTravelEventsManager::ShowCloudSavePopup() {
    S::Call(travelServices.showCloudSaveReminder);
}

}  // namespace KVT::Events::Travel
