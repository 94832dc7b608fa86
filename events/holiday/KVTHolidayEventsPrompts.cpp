// The holiday manager's prompts (new event, ending soon, ended) with their
// conditions and buttons, and the events hub's entry into the event.
#include "events/framework/KVTEventTexts.h"
#include "events/holiday/KVTHolidayEventsManager.h"

namespace KVT::Events::Holiday {

using S = KVTHolidayEventsServices;

namespace {

// Entries match the fields by position, so their order has to follow KVTTravelPatternPromptTexts.
// All three prompts below use this one set.
constexpr Travel::KVTTravelPatternPromptTexts PROMPT_TEXTS{
    KVTHolidayEventsManager::POPUP_PREFIX,
    "HOLIDAY_EVENTS_BEGIN_PROMPT_HEADER",
    "HOLIDAY_EVENTS_BEGIN_POMPT_BODY",
    "HOLIDAY_EVENTS_ENDING_SOON_PROMPT_HEADER",
    "HOLIDAY_EVENTS_ENDING_SOON_PROMPT_BODY",
    "HOLIDAY_EVENTS_ENDED_PROMPT_HEADER",
    "HOLIDAY_EVENTS_ENDED_PROMPT_BODY",
    "HOLIDAY_EVENTS_NOT_NOW_BUTTON",
    "PLAY_NOW",
    "PlayNow"};

// Converting the view to std::string gives + a string operand to join to the prefix.
std::string PopupName(std::string_view what) {
    return KVTHolidayEventsManager::POPUP_PREFIX + std::string(what);
}

}  // namespace

bool KVTHolidayEventsManager::AttemptToShowStartupPrompt() {
    return AttemptToShowStartupPrompts(true);
}

bool KVTHolidayEventsManager::AttemptToShowNewEventPrompt() {
    return ShowNewEventPrompt(PROMPT_TEXTS);
}

void KVTHolidayEventsManager::NewEventPromptPlayNowPressed() {
    // The base handler runs only while engagement is not tracked; the forfeit step follows in both
    // cases and carries the play action as a callback.
    if (!ShouldTrackEngagement()) Base::NewEventPromptPlayNowPressed();
    PlayThroughForfeit("TryNow_" + PopupName("FirstPrompt"),
                       [this] { PlayNextLevelOnSagaMap(false); });
}

// This button leads to the map, while the new-event and ended prompts go on to the next level.
bool KVTHolidayEventsManager::AttemptToShowEventEndingSoonPrompt() {
    return ShowEndingSoonPrompt(PROMPT_TEXTS, [this] {
        PlayThroughForfeit("TryNow_" + PopupName("EndingSoon"),
                           [this] { HandleShowSagaMap(false); });
    });
}

bool KVTHolidayEventsManager::AttemptToShowEventExpiredPrompt() {
    return ShowEndedPrompt(PROMPT_TEXTS, [this] {
        PlayThroughForfeit("TryNow_" + PopupName("HasEnded"),
                           [this] { PlayNextLevelOnSagaMap(false); });
    });
}

void KVTHolidayEventsManager::HandleEventSelectedTyped(
    const std::shared_ptr<KVTHolidayEventInstance>& e) {
    if (!e) return;
    // An event already attempted opens on its map; a fresh one skips the map and is dealt at once.
    if (e->HasEventBeenAttempted()) {
        HandleShowSagaMap(false);
    } else {
        // The entry point is set before the deal starts, and the hook is tested because calling an
        // empty std::function throws.
        if (holidayServices.setLastKnownEntryPoint)
            holidayServices.setLastKnownEntryPoint("EventHubPlayButton");
        DealNextHolidayEventGame();
    }
    // Both branches reach this log; a null event has returned earlier and logs nothing.
    LogHubPlayClicked(POPUP_PREFIX, static_cast<int>(GetEventRefreshDayOfWeek()));
}

void KVTHolidayEventsManager::ShowEventView(const std::string&) {
    HandleShowSagaMap(false);
}

}  // namespace KVT::Events::Holiday
