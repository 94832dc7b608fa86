// [SECTION] Schedule and state of the weekly events manager.
#include "events/weekly/KVTWeeklyEventsManager.h"

#include <algorithm>
#include <cmath>

#include "events/framework/KVTEventTexts.h"
#include "events/weekly/KVTWeeklyCalendar.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace KVT::Events {

using Common::KVTLogger;
using System::DateTime;
using System::TimeSpan;

KVTWeeklyEventsManager::KVTWeeklyEventsManager() = default;
KVTWeeklyEventsManager::~KVTWeeklyEventsManager() = default;

DateTime KVTWeeklyEventsManager::Now() const {
    return Common::KVTDateTime::Now();
}

// The mark only moves forward. The refresh test and the countdown read it instead of the clock, so
// it has to be brought up to date before either can see that time has passed.
void KVTWeeklyEventsManager::UpdateLatestDateTimeEver() {
    const DateTime now = Now();
    if (now > latestDateTimeEver) latestDateTimeEver = now;
}

bool KVTWeeklyEventsManager::IsFeatureAvailable() {
    return instance() != nullptr && instance()->IsFeatureEnabled();
}

bool KVTWeeklyEventsManager::IsFeatureEnabled() const {
    return !Common::KVTIEventsHubManager::IsFeatureAvailable();
}

DateTime KVTWeeklyEventsManager::GetNextRefreshDate() const {
    return GetNextRefreshDate(latestDateTimeEver);
}

DateTime KVTWeeklyEventsManager::GetNextRefreshDate(DateTime date) const {
    return WeeklyCalendar::NextWeekdayAfter(date, WEEKLY_EVENT_REFRESH_DAY_OF_WEEK())
        .AddHours(WEEKLY_EVENT_REFRESH_HOUR);
}

std::int32_t KVTWeeklyEventsManager::GetWeekIndexForDate(DateTime date) const {
    return WeeklyCalendar::WeekIndexForDate(date);
}

std::int32_t KVTWeeklyEventsManager::GetCurrentWeekIndex() const {
    return GetWeekIndexForDate(currentEventStartDate());
}

// The week index doubles as the position in weeklyEventsData->eventDefinitions, so the order of
// that list decides which week gets which event.
std::int32_t KVTWeeklyEventsManager::GetEventDefinitionIdForDate(DateTime date) const {
    return GetWeekIndexForDate(date);
}

// Gives null without data, for a negative id and for one at or past the end: with 52 definitions,
// ids 0 to 51 are looked up and 52 is not. The data asset keeps ownership, so the pointer must not
// outlive it.
const KVTWeeklyEventDefinition* KVTWeeklyEventsManager::GetWeeklyEventDefinitionById(
    std::int32_t id) const {
    if (!weeklyEventsData || id < 0 ||
        id >= static_cast<std::int32_t>(weeklyEventsData->eventDefinitions.size()))
        return nullptr;
    return weeklyEventsData->eventDefinitions[static_cast<std::size_t>(id)].get();
}

const KVTWeeklyEventDefinition* KVTWeeklyEventsManager::GetCurrentEventDefinition() const {
    return GetEventDefinitionByDate(currentEventStartDate());
}

// Steps back by date rather than by index, which leaves the turn of the year to the calendar; an
// index of 0 less one would find no definition.
const KVTWeeklyEventDefinition* KVTWeeklyEventsManager::GetPreviousEventDefinition() const {
    return GetEventDefinitionByDate(currentEventStartDate().AddDays(-7));
}

const KVTWeeklyEventDefinition* KVTWeeklyEventsManager::GetNextEventDefinition() const {
    return GetEventDefinitionByDate(currentEventStartDate().AddDays(7));
}

const KVTWeeklyEventDefinition* KVTWeeklyEventsManager::GetEventDefinitionByDate(
    DateTime date) const {
    return GetWeeklyEventDefinitionById(GetEventDefinitionIdForDate(date));
}

const KVTWeeklyEventDefinition* KVTWeeklyEventsManager::GetEventDefinitionForWeek(
    const KVTWeeklyEventsWeekArchive& week) const {
    return GetWeeklyEventDefinitionById(week.definitionId);
}

// Three things start a new event: the force flag, the stored time being reached, or a stored time
// later than the coming refresh. For the last, on a Wednesday the coming refresh is this Sunday,
// so a stored Sunday one week further on is replaced. The steps below read the old event's
// progress before they overwrite it; keep that order.
void KVTWeeklyEventsManager::RefreshEventIfNeeded(bool forceRefreshEvent) {
    if (!IsFeatureEnabled()) return;
    const DateTime comingRefresh = GetNextRefreshDate();
    if (!(nextEventRefreshTime > comingRefresh || latestDateTimeEver >= nextEventRefreshTime ||
          forceRefreshEvent))
        return;
    // Has to be read before eventStarted and dealsCompleted are cleared. A started event with 4 of
    // 10 deals done asks for the end popup; one never started or fully done asks for the new event
    // popup.
    const bool endingUnfinished = eventStarted && !eventCompleted();
    shouldShowEndEventPopupForCurrEvent = endingUnfinished;
    shouldShowNewEventPopupForCurrEvent = !endingUnfinished;
    hasShownEndingSoonPopupForCurrentEvent = false;
    sessionStartDate = latestDateTimeEver;
    // Needs dealsCompleted and the old nextEventRefreshTime, both replaced further down.
    if (!eventCompleted()) RecordPaceOfCurrentEvent();
    dealsInCurrentEvent = GetNumDealsForNextEvent();
    dealsToBadgeStatus = GetBadgeLevelsForNextEvent();
    dealsToDecorationNodeStatus = GetDecorationLevelsForNextEvent();
    currentBlockerLevelDistance = firebaseBlockerDistance;
    eventStarted = false;
    dealsCompleted = 0;
    currentDealObjective.reset();
    nextDealObjective.reset();
    if (IsWeeklyEventDealInProgress()) KVTWeeklyEventsServices::Call(services.clearCurrentDeal);
    // From here currentEventStartDate() and the definitions looked up through it belong to the new
    // week, and the code below and the OnEventRefreshed listener see the new event.
    nextEventRefreshTime = GetNextRefreshDate();
    AssignNextDealObjective();
    if (sagaMapWorldSpaceController)
        sagaMapWorldSpaceController->SetConfigData(CreateSagaMapConfigData(),
                                                   highestUnlockedLevel());
    if (OnEventRefreshed) OnEventRefreshed();
}

// Turns negative once the refresh time has passed. A week is 604800 seconds, where a float still
// resolves a sixteenth of a second.
void KVTWeeklyEventsManager::UpdateApproxSecondsToRefreshTime() {
    approxSecondsToRefreshTime =
        static_cast<float>((nextEventRefreshTime - latestDateTimeEver).TotalSeconds());
}

std::string KVTWeeklyEventsManager::FormatTimer(std::string_view key, std::int32_t a,
                                                std::int32_t b) const {
    return KVTEventTexts::Format(key, {a, b});
}

// Worked through for 93784 seconds: 1 day, 2 hours, 3 minutes, 4 seconds. The button timer shows
// days and hours here, and below a minute the seconds alone; the long form shows all four units.
// Truncation goes toward zero, so the out of time text appears only from a full second past the
// end, and then without a label.
std::string KVTWeeklyEventsManager::GetTimeLeftString(bool addLabel, bool eventButtonTimer) const {
    // Until first computed the countdown holds the largest float: clamp before
    // truncating so the conversion stays defined.
    const auto s =
        static_cast<std::int64_t>(std::clamp<double>(approxSecondsToRefreshTime, -1e15, 1e15));
    if (s < 0) return KVTEventTexts::Get("EVENT_TIMER_OUT_OF_TIME");
    std::string text;
    if (addLabel) text = KVTEventTexts::Get(eventCompleted() ? "NEXT_EVENT" : "TIME_LEFT") + " ";
    const auto days = static_cast<std::int32_t>(s / 86400);
    const auto hours = static_cast<std::int32_t>((s % 86400) / 3600);
    const auto minutes = static_cast<std::int32_t>((s % 3600) / 60);
    const auto seconds = static_cast<std::int32_t>(s % 60);
    if (eventButtonTimer) {
        if (s < 60) return text + KVTEventTexts::Format("EVENT_TIMER_FORMAT_SECONDS", {seconds});
        if (s < 3600)
            return text + FormatTimer("EVENT_TIMER_FORMAT_MINUTES_SECONDS", minutes, seconds);
        if (s < 86400)
            return text + FormatTimer("EVENT_TIMER_FORMAT_HOURS_MINUTES", hours, minutes);
        return text + FormatTimer("EVENT_TIMER_FORMAT_DAYS_HOURS", days, hours);
    }
    return text + FormatTimer("EVENT_TIMER_FORMAT_DAYS_HOURS", days, hours) + " " +
           FormatTimer("EVENT_TIMER_FORMAT_MINUTES_SECONDS", minutes, seconds);
}

bool KVTWeeklyEventsManager::ShouldWeeklyEventsBeDelayed() const {
    return Now() < delayedStartDate && !delayedStartHasPassed;
}

void KVTWeeklyEventsManager::ForceDelayedStartHasPassed() {
    delayedStartHasPassed = true;
}

// delayedStartDate is both input and result: it comes in as the date to count from and goes out as
// the end of the lockout, so a second call would push the start out again.
void KVTWeeklyEventsManager::SetNewPlayerDelay() {
    DateTime installed = delayedStartDate;
    if (useOldEventLockout) {
        // Sunday is 0, so (0 + 6) % 7 is 6, the day before the refresh day; adding 6 instead of
        // subtracting 1 avoids a negative value. A date on that day is first moved to the refresh
        // day, and the lockout is counted from there.
        const auto saturday = static_cast<System::DayOfWeek>(
            (static_cast<int>(WEEKLY_EVENT_REFRESH_DAY_OF_WEEK()) + 6) % 7);
        if (installed.DayOfWeek() == saturday)
            installed =
                WeeklyCalendar::NextWeekdayAfter(installed, WEEKLY_EVENT_REFRESH_DAY_OF_WEEK());
        delayedStartDate =
            WeeklyCalendar::NextWeekdayAfter(installed, WEEKLY_EVENT_REFRESH_DAY_OF_WEEK());
    } else {
        delayedStartDate = installed.AddDays(EVENT_LOCKOUT_DAYS);
    }
}

bool KVTWeeklyEventsManager::IsTutorialActive(std::int32_t dealIndex) const {
    const DealObjectiveSet* set = GetActiveObjectives();
    if (!set || set->tutorialDealObjectives.empty()) return false;
    // MinValue stands for no end date; without the first test such a tutorial would count as over.
    if (tutorialEndDate != DateTime::MinValue() && tutorialEndDate <= latestDateTimeEver)
        return false;
    if (tutorialType == TutorialType::Date) return true;
    return dealIndex < static_cast<std::int32_t>(set->tutorialDealObjectives.size());
}

// In a ten-deal event 0 deals done gives NONE, 1 gives STARTED, 2 to 9 give MIDWAY and 10 gives
// COMPLETE. The highest unlocked level is one more than the deals done, hence the 2 and the 3.
ObjectiveEventStatus KVTWeeklyEventsManager::GetCurrentEventStatus() const {
    if (highestUnlockedLevel() == 2) return ObjectiveEventStatus::STARTED;
    if (eventCompleted()) return ObjectiveEventStatus::COMPLETE;
    if (highestUnlockedLevel() >= 3) return ObjectiveEventStatus::MIDWAY;
    return ObjectiveEventStatus::NONE;
}

// For an awarded goal the count is taken to include the current deal, so the index steps back: 5
// deals done with the fifth still current gives 4, its zero-based position.
std::int32_t KVTWeeklyEventsManager::GetCurrDealObjectiveIndex() const {
    const auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    if (goal && goal->currentGoalState() == Goals::GoalState::Awarded) return dealsCompleted - 1;
    return dealsCompleted;
}

bool KVTWeeklyEventsManager::IsWeeklyEventDealInProgress() const {
    const Common::KVTDealBase* deal = services.CurrentDeal();
    return deal && deal->type == Common::KVTDealBase::Type::WeeklyEvent;
}

bool KVTWeeklyEventsManager::IsPlayingEvent() const {
    return IsWeeklyEventDealInProgress() || KVTEventManagerServices::Ask(services.isSagaMapShowing);
}

// The days left are cut to whole days before the factor is chosen: 10 deals with 4.5 days left
// record 14, with 3.9 days left 12, and with 1.5 days left 10. Without a completed deal both paces
// stay as they were.
void KVTWeeklyEventsManager::RecordPaceOfCurrentEvent() {
    if (dealsCompleted <= 0) return;
    paceOfTwicePrevEvent = paceOfPrevEvent;
    const auto daysLeft =
        static_cast<std::int64_t>((nextEventRefreshTime - latestDateTimeEver).TotalDays());
    float pace = static_cast<float>(dealsCompleted);
    if (daysLeft > 3)
        pace *= 1.4f;
    else if (daysLeft >= 2)
        pace *= 1.2f;
    paceOfPrevEvent = pace;
}

std::int32_t KVTWeeklyEventsManager::GetNumDealsForNextEvent() const {
    const DealObjectiveSet* set = GetActiveObjectives();
    if (IsTutorialActive(0) && tutorialType == TutorialType::Date && set)
        return static_cast<std::int32_t>(set->tutorialDealObjectives.size());
    const std::int32_t maximum =
        weeklyEventsData ? weeklyEventsData->GetMaxObjectivesPerWeek(activeObjectiveType) : 0;
    if (maximum < 1) {
        // Without a type asset there is no range to clamp into: keep the
        // configured count rather than a clamp of 1..0.
        KVTLogger::LogWarningFormat(
            "Weekly events: no maximum of objectives per week; using {0} deals.",
            GetDefaultNumberDealObjectivesPerWeek());
        return GetDefaultNumberDealObjectivesPerWeek();
    }
    // A configured 60 against a maximum of 50 gives 50, and 0 gives 1, so the event has at least
    // one deal.
    return std::clamp(firebaseNumberOfNodes, 1, maximum);
}

// Null when the active type has no loaded set. The pointer goes into dealObjectives, so don't keep
// it across a change to that vector.
const KVTWeeklyEventsManager::DealObjectiveSet* KVTWeeklyEventsManager::GetActiveObjectives()
    const {
    if (activeObjectiveType < 0 ||
        activeObjectiveType >= static_cast<std::int32_t>(dealObjectives.size()))
        return nullptr;
    return &dealObjectives[static_cast<std::size_t>(activeObjectiveType)];
}

// Objectives come first because the refresh sizes the event by them, and the time mark is moved
// before the refresh because the refresh judges by it.
void KVTWeeklyEventsManager::DoFirstUpdate() {
    LoadDealObjectives();
    if (weeklyEventsData) weeklyEventsData->LoadDealMetadata();
    UpdateLatestDateTimeEver();
    RefreshEventIfNeeded(false);
    if (KVTEventManagerServices::Ask(services.isFreshInstall)) SetNewPlayerDelay();
    // Tested after the refresh, which drops the current objective when the week has turned; a deal
    // of an ended event therefore gets no header here.
    if (IsWeeklyEventDealInProgress() && currentDealObjective) {
        InitializeUIForCurrentDealObjective();
        EvaluateDealObjective(true);
    }
    KVTWeeklyEventsServices::Call(services.createPlayfieldButton);
    SubscribeToCardFlips();
    if (sagaMapWorldSpaceController) {
        sagaMapWorldSpaceController->Configure(
            highestUnlockedLevel(), CreateSagaMapConfigData(),
            [this](std::int32_t level) { OnSagaMapNodeClicked(level); });
        sagaMapWorldSpaceController->SubscribeBlockerStateChanged(
            [this] { OnSagaMapBlockerLevelUpdated(); });
    }
}

void KVTWeeklyEventsManager::SubscribeToCardFlips() {
    auto* game = Common::KVTIGameManagerBase::instance();
    auto* logic = game ? game->gameLogicBase() : nullptr;
    if (!logic) return;
    // Bound to this manager, so a flip after it is gone calls nothing.
    logic->onCardFlipped +=
        Common::KVTDelegate<Common::KVTCard*>(*this, [this](Common::KVTCard* card) {
            if (card) OnCardFlipped(*card, card->GetSideShown() == Card::KVTCardSide::Front);
        });
}

// The countdown only triggers the refresh, which still decides by the time mark of the previous
// update. With 0.01 seconds left and a frame of 0.016 the countdown drops below zero, the refresh
// finds the mark still short, and a following update turns the week.
void KVTWeeklyEventsManager::DoUpdate(Common::KVTTimeVals timeVals) {
    if (!IsFeatureEnabled()) return;
    if (IsWeeklyEventDealInProgress() && currentDealObjective &&
        currentDealObjective->backingGoal()) {
        const auto* goal = currentDealObjective->backingGoal();
        // Goals meant for the end of the game or for the moment after a move must not be judged
        // from the frame loop.
        if (!goal->onlyEvaluateOnGameOver && !goal->onlyEvaluatePostMovePerformed)
            EvaluateDealObjective(true);
    }
    approxSecondsToRefreshTime -= timeVals.deltaRealTime();
    // The week does not turn during a winning sequence. The countdown stays at or below zero
    // meanwhile, so the refresh is tried again once the sequence is over.
    if (approxSecondsToRefreshTime <= 0 &&
        !KVTEventManagerServices::Ask(services.isWinningSequencePlaying)) {
        if (KVTEventManagerServices::Ask(services.isSagaMapShowing)) {
            KVTWeeklyEventsServices::Call(services.dismissSagaMap);
            if (!KVTEventManagerServices::Ask(services.isGameInProgress))
                KVTWeeklyEventsServices::Call(services.onEndGameFlowFinished);
        }
        RefreshEventIfNeeded(false);
        AttemptToShowEndEventPrompt();
    }
    UpdateLatestDateTimeEver();
    UpdateApproxSecondsToRefreshTime();
    if (services.setSagaMapTimeLeft && KVTEventManagerServices::Ask(services.isSagaMapShowing))
        services.setSagaMapTimeLeft(static_cast<int>(approxSecondsToRefreshTime),
                                    GetTimeLeftString(true, false));
    if (sagaMapWorldSpaceController) sagaMapWorldSpaceController->DoUpdate(timeVals);
}

bool KVTWeeklyEventsManager::IsPlayingEventDeal() const {
    return IsWeeklyEventDealInProgress();
}

void KVTWeeklyEventsManager::ShowSagaMap(bool, bool) {
    KVTWeeklyEventsServices::Call(services.showSagaMap);
}

void KVTWeeklyEventsManager::ClearCurrDeal() {
    KVTWeeklyEventsServices::Call(services.clearCurrentDeal);
}

// The goal is asked only while a weekly deal is on; false means it has not taken over the tap. The
// copied list holds borrowed card pointers.
bool KVTWeeklyEventsManager::AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase&,
                                                           Common::KVTTouchCardGroup& group) {
    auto* goal = currentDealObjective ? currentDealObjective->backingGoal() : nullptr;
    if (!goal || !IsWeeklyEventDealInProgress()) return false;
    std::vector<const Card::KVTICard*> cards(group.cards.begin(), group.cards.end());
    return goal->AttemptOverrideTapToMoveLogic(GoalLogic(), cards);
}

// Progress is cleared before the forced refresh, which then sees no unfinished event: it asks for
// the new event popup, and with no deals done it records no pace.
void KVTWeeklyEventsManager::ResetPlayerAccountData() {
    archives.weekArchives.clear();
    eventStarted = false;
    dealsCompleted = 0;
    numReplaysOfCurrentObjective = 0;
    currentDealObjective.reset();
    nextDealObjective.reset();
    RefreshEventIfNeeded(true);
}

}  // namespace KVT::Events
