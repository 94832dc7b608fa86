// The travel manager's prompts (new event, ending soon, ended) with their
// conditions and buttons, the hub's selection of the event, and the map's
// entry points.
#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternPrompts.h"

namespace KVT::Events::Travel {

using S = KVTTravelEventsServices;

namespace {

constexpr KVTTravelPatternPromptTexts PROMPT_TEXTS{"TravelEvent",
                                                   "TRAVEL_EVENTS_BEGIN_PROMPT_HEADER",
                                                   "TRAVEL_EVENTS_BEGIN_PROMPT_BODY",
                                                   "TRAVEL_EVENTS_ENDING_SOON_PROMPT_HEADER",
                                                   "TRAVEL_EVENTS_ENDING_SOON_PROMPT_BODY",
                                                   "TRAVEL_EVENTS_ENDED_PROMPT_HEADER",
                                                   "TRAVEL_EVENTS_ENDED_PROMPT_BODY",
                                                   "TRAVEL_EVENTS_NOT_NOW_BUTTON"};

}  // namespace

bool KVTTravelEventsManager::AttemptToShowStartupPrompt() {
    return AttemptToShowStartupPrompts(true);
}

bool KVTTravelEventsManager::AttemptToShowNewEventPrompt() {
    return ShowNewEventPrompt(PROMPT_TEXTS);
}

void KVTTravelEventsManager::NewEventPromptPlayNowPressed() {
    if (!ShouldTrackEngagement()) Base::NewEventPromptPlayNowPressed();
    if (travelServices.setLastKnownEntryPoint)
        travelServices.setLastKnownEntryPoint("TryNow_" + PatternPopupName("FirstPrompt"));
    RunOrConfirmForfeit([this] { PlayNextLevelOnSagaMap(false); }, false);
}

bool KVTTravelEventsManager::AttemptToShowEventEndingSoonPrompt() {
    return ShowEndingSoonPrompt(PROMPT_TEXTS, [this] {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("TryNow_" + PatternPopupName("EndingSoon"));
        RunOrConfirmForfeit([this] { ShowSagaMap(false, false); }, false);
    });
}

bool KVTTravelEventsManager::AttemptToShowEventExpiredPrompt() {
    return ShowEndedPrompt(PROMPT_TEXTS, [] {
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(false, {});
    });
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
    auto active = activeEvent();
    LogHubPlayClicked("TravelEvent",
                      active ? static_cast<int>(active->GetEventStartTime().DayOfWeek()) : 0);
}

void KVTTravelEventsManager::ShowEventView(const std::string&) {
    ShowSagaMap(false, false);
}

}  // namespace KVT::Events::Travel
