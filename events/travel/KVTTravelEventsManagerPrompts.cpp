// The travel manager's prompts (new event, ending soon, ended) with their
// conditions and buttons, the hub's selection of the event, and the map's
// entry points.
#include "events/framework/KVTEventTexts.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternPrompts.h"

namespace KVT::Events::Travel {

using S = KVTTravelEventsServices;

bool KVTTravelEventsManager::AttemptToShowStartupPrompt() {
    return AttemptToShowStartupPrompts(true);
}

bool KVTTravelEventsManager::AttemptToShowNewEventPrompt() {
    return ShowNewEventPrompt(TRAVEL_PROMPT_TEXTS);
}

void KVTTravelEventsManager::NewEventPromptPlayNowPressed() {
    // The base step runs only when engagement is not tracked; the rest follows in both cases.
    if (!ShouldTrackEngagement()) Base::NewEventPromptPlayNowPressed();
    // The entry point is set before the forfeit question, so it is recorded whatever the player
    // answers.
    if (travelServices.setLastKnownEntryPoint)
        travelServices.setLastKnownEntryPoint("TryNow_" + PatternPopupName("FirstPrompt"));
    RunOrConfirmForfeit([this] { PlayNextLevelOnSagaMap(false); }, false);
}

bool KVTTravelEventsManager::AttemptToShowEventEndingSoonPrompt() {
    return ShowEndingSoonPrompt(TRAVEL_PROMPT_TEXTS, [this] {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("TryNow_" + PatternPopupName("EndingSoon"));
        // Opens the map, unlike the new event prompt, which goes on to the next level.
        RunOrConfirmForfeit([this] { ShowSagaMap(false, false); }, false);
    });
}

bool KVTTravelEventsManager::AttemptToShowEventExpiredPrompt() {
    return ShowEndedPrompt(TRAVEL_PROMPT_TEXTS, [] {
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(false, {});
    });
}

void KVTTravelEventsManager::HandleEventSelectedTyped(
    const std::shared_ptr<KVTTravelEventInstance>& e) {
    if (!e) return;
    // The music provider is loaded before the map is shown or a deal is dealt.
    LoadMusicProviderIfAny();
    // An event attempted before opens on its map; a first visit goes straight to a deal.
    if (e->HasEventBeenAttempted()) {
        ShowSagaMap(false, false);
    } else {
        if (travelServices.setLastKnownEntryPoint)
            travelServices.setLastKnownEntryPoint("EventHubPlayButton");
        DealNextTravelEventGame();
    }
    // Fetched anew after the map or deal step, and it may be missing; the play click is then still
    // logged, with 0 for the day.
    auto active = activeEvent();
    LogHubPlayClicked("TravelEvent",
                      active ? static_cast<int>(active->GetEventStartTime().DayOfWeek()) : 0);
}

void KVTTravelEventsManager::ShowEventView(const std::string&) {
    ShowSagaMap(false, false);
}

}  // namespace KVT::Events::Travel
