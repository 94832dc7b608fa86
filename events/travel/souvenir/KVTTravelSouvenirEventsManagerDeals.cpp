// The souvenir manager's deal flow: the scheduled objective of each deal with
// its ad-params replacement, its evaluation, retry (or replacement) then
// ease, the win with its souvenir and blocker, the header and the winning
// sequence that waits for the last token.
#include "events/travel/KVTTravelPatternNoMoreMoves.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events::TravelSouvenir {

using Common::KVTLogger;
using Goals::GoalState;
using S = Travel::KVTTravelEventsServices;

KVTTravelSouvenirEventsManager::Goal* KVTTravelSouvenirEventsManager::CurrentGoal() const {
    return currentDealObjective_ ? currentDealObjective_->goal() : nullptr;
}

const Goals::KVTIGoalGameLogic* KVTTravelSouvenirEventsManager::GoalLogic() const {
    return travelServices.goalGameLogic ? travelServices.goalGameLogic() : nullptr;
}

// ---------------------------------------------------------------------------
// Objective schedule

const KVTEventObjectiveScheduledCollectionBase*
KVTTravelSouvenirEventsManager::GetActiveObjectives() const {
    if (activeDealObjectiveSetIndex < 0 ||
        static_cast<std::size_t>(activeDealObjectiveSetIndex) >= travelEventObjectives.size())
        return nullptr;
    return travelEventObjectives[static_cast<std::size_t>(activeDealObjectiveSetIndex)].get();
}

KVTReplacedObjective KVTTravelSouvenirEventsManager::ReplaceDealObjectiveIfNeeded(
    const Objective& objective) const {
    return TravelSouvenir::ReplaceDealObjectiveIfNeeded(objective, souvenirServices.adParamString);
}

std::string KVTTravelSouvenirEventsManager::GetReplacementKeyForObjective(
    const Objective& objective, std::string_view typeName) const {
    return TravelSouvenir::GetReplacementKeyForObjective(objective, typeName);
}

std::unique_ptr<KVTTravelSouvenirEventsManager::Objective>
KVTTravelSouvenirEventsManager::GetDealCurrentObjective() {
    const auto* schedule = GetActiveObjectives();
    auto e = activeEvent();
    if (!schedule || !e) return nullptr;
    // Year and week of the event's own start: an event over 1 January keeps
    // the year it began in for all its deals.
    const Objective* scheduled = TravelSouvenir::GetDealCurrentObjective(
        *schedule, e->GetEventStartTime(), e->GetEventProgress());
    if (!scheduled) return nullptr;
    return ReplaceDealObjectiveIfNeeded(*scheduled).objective;
}

std::unique_ptr<KVTTravelSouvenirEventsManager::Objective>
KVTTravelSouvenirEventsManager::GetAlternativeDealCurrentObjective() {
    const auto* schedule = GetActiveObjectives();
    auto e = activeEvent();
    if (!schedule || !e) return nullptr;
    const auto* drawn =
        dynamic_cast<const Objective*>(schedule->GetObjectiveAtRandomIndex(e->GetEventProgress()));
    if (!drawn) return nullptr;
    return ReplaceDealObjectiveIfNeeded(*drawn).objective;
}

const KVTTravelSouvenirEventsManager::Goal*
KVTTravelSouvenirEventsManager::GetObjectiveGoalFromGoalID(std::int32_t goalId) const {
    if (goalId < 0) return nullptr;
    for (const auto& g : objectiveGoalsLibrary)
        if (g && g->goalID == goalId) return g.get();
    return nullptr;
}

void KVTTravelSouvenirEventsManager::TakeObjective(std::unique_ptr<Objective> objective) {
    currentDealObjective_ = std::move(objective);
    if (!currentDealObjective_) return;
    currentDealObjective_->goalLookup = [this](std::int32_t id) {
        return GetObjectiveGoalFromGoalID(id);
    };
    currentDealObjective_->RetrieveBackingGoal(true);
}

void KVTTravelSouvenirEventsManager::AssignNextDealObjective() {
    if (UpdateActiveObjectiveType()) currentDealObjective_.reset();
    const Goal* goal = CurrentGoal();
    if (!currentDealObjective_ || (goal && goal->currentGoalState() == GoalState::Awarded)) {
        TakeObjective(GetDealCurrentObjective());
        numReplaysOfCurrentObjective = 0;
    } else {
        auto replaced = ReplaceDealObjectiveIfNeeded(*currentDealObjective_);
        if (replaced.replacementFound) TakeObjective(std::move(replaced.objective));
        ResetDealObjectiveProgress();
    }
    if (Goal* g = CurrentGoal()) g->setCurrentGoalState(GoalState::InProgress);
    if (IsPlayingEventDeal()) InitializeUIForCurrentDealObjective();
}

bool KVTTravelSouvenirEventsManager::AttemptReplaceDealObjectiveInProgress() {
    if (!currentDealObjective_) return false;
    auto replaced = ReplaceDealObjectiveIfNeeded(*currentDealObjective_);
    if (!replaced.replacementFound) return false;
    const Goal* old = CurrentGoal();
    const bool hadGoal = old != nullptr;
    const GoalState state = hadGoal ? old->currentGoalState() : GoalState::New;
    TakeObjective(std::move(replaced.objective));
    if (Goal* now = CurrentGoal(); now && hadGoal) now->setCurrentGoalState(state);
    S::Call(travelServices.dealTravelEventGame);
    OnEventGameDealt();
    return true;
}

std::string KVTTravelSouvenirEventsManager::GetCurrentDealSchedule() const {
    auto e = activeEvent();
    const auto* schedule = GetActiveObjectives();
    if (!e) return "No Active Event";
    const std::int32_t years = schedule ? std::max(1, schedule->GetYearsScheduledCount()) : 1;
    const std::int32_t year = (e->GetEventStartTime().Year() - SCHEDULE_FIRST_YEAR) % years + 1;
    const std::vector<std::string> args{std::to_string(year),
                                        std::to_string(GetWeekIndexForDate(e->GetEventStartTime())),
                                        std::to_string(e->GetEventProgress() + 1)};
    return Common::FormatCompositeLenient("Year {0}/Week {1}/Deal {2}", args);
}

void KVTTravelSouvenirEventsManager::ReplayOrEaseDealObjective() {
    const Goal* goal = CurrentGoal();
    auto active = activeEvent();
    if (goal && goal->currentGoalState() == GoalState::InProgress && active &&
        active->HasEventBeenAttempted()) {
        if (numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING) {
            if (!AttemptReplaceDealObjectiveInProgress()) S::Call(travelServices.replaySameDeal);
            numReplaysOfCurrentObjective = 1;
        } else {
            auto eased = GetAlternativeDealCurrentObjective();
            TakeObjective(eased ? std::move(eased) : GetDealCurrentObjective());
            if (Goal* g = CurrentGoal()) g->setCurrentGoalState(GoalState::InProgress);
            S::Call(travelServices.dealTravelEventGame);
            numReplaysOfCurrentObjective = 0;
        }
        if (const Goal* now = CurrentGoal(); now && travelServices.updateHeaderProgress)
            travelServices.updateHeaderProgress(*now);
        OnEventGameDealt();
        return;
    }
    S::Call(travelServices.replayAsRandomDeal);
}

// ---------------------------------------------------------------------------
// Evaluation

bool KVTTravelSouvenirEventsManager::ShouldEvaluateDealObjective() const {
    return CurrentGoal() != nullptr && IsPlayingEventDeal() &&
           S::Ask(travelServices.isGameInProgress) && !S::Ask(travelServices.isReplaying);
}

void KVTTravelSouvenirEventsManager::EvaluateDealObjective(bool notTriggeredByMove) {
    if (!ShouldEvaluateDealObjective()) return;
    Goal* goal = CurrentGoal();
    goal->ProcessCurrentGameState(GoalLogic(), notTriggeredByMove);
    if (travelServices.updateHeaderProgress) travelServices.updateHeaderProgress(*goal);
    if (goal->AreAnyStatsFailed()) S::Call(travelServices.loseGame);
}

bool KVTTravelSouvenirEventsManager::HasCompletedDealObjective() const {
    const Goal* goal = CurrentGoal();
    return goal && goal->currentGoalState() == GoalState::Achieved;
}

bool KVTTravelSouvenirEventsManager::HasCompletedCurrentEventDeal() const {
    const Goal* goal = CurrentGoal();
    return goal && goal->currentGoalState() == GoalState::Awarded;
}

void KVTTravelSouvenirEventsManager::ResetDealObjectiveProgress() {
    if (Goal* goal = CurrentGoal()) goal->ResetGoalStats();
}

std::int32_t KVTTravelSouvenirEventsManager::GetCurrentDealNumber() const {
    if (!currentDealObjective_) {
        KVTLogger::LogError("Error: KVTTravelEventsManager returned an invalid deal number.");
        return -1;
    }
    return currentDealObjective_->dealNumber;
}

// ---------------------------------------------------------------------------
// Deal hooks

void KVTTravelSouvenirEventsManager::DealNextTravelEventGame() {
    auto active = activeEvent();
    if (!active) return;
    if (IsPlayingEventDeal() && S::Ask(travelServices.isGameInProgress)) {
        if (travelServices.setHUDButtonInteraction) travelServices.setHUDButtonInteraction(true);
    } else if (!active->IsEventCompleted() && active->IsEventInProgress()) {
        DismissSagaMap();
        S::Call(souvenirServices.dismissPlayMenu);
        S::Call(travelServices.dealTravelEventGame);
    }
    if (auto* suppression = mutableEventPopupSuppression()) suppression->ResetEventIgnoredCounter();
}

void KVTTravelSouvenirEventsManager::OnEventGameDealt() {
    if (auto active = activeEvent()) active->MarkEventAttempted();
    InitializeUIForCurrentDealObjective();
}

void KVTTravelSouvenirEventsManager::OnDealComplete() {
    auto active = activeEvent();
    if (active) {
        active->IncrementEventProgress();
        active->rewardsStatusTyped()->badgeStatus =
            GetBadgeStatusForLevel(active->GetEventProgress());
        // The hub's analytics only once the hub is known to exist.
        if (Hub::IsFeatureAvailable()) S::Call(travelServices.hubLogRewardEarnedAnalytics);
    }
    if (Goal* goal = CurrentGoal()) goal->setCurrentGoalState(GoalState::Awarded);
    S::Call(travelServices.showPlayfieldButton);
    if (!active) return;
    // Reaching the blocker's level starts its countdown.
    auto& blocker = active->blockerDefinition;
    if (highestUnlockedLevel() == blocker.blockerLevel) {
        blocker.SetBlockerState(KVTSagaMapBlockerDefinition::BlockerState::InProgress);
        blocker.SetBlockerUnblockTime(GetNextUnblockTime());
    }
    RefreshBlockerLevel();
}

void KVTTravelSouvenirEventsManager::OnEventDealReset(bool isReplayingSameDeal) {
    ResetDealObjectiveProgress();
    if (isReplayingSameDeal) InitializeUIForCurrentDealObjective();
}

void KVTTravelSouvenirEventsManager::OnDealObjectiveFailed() {
    ResetDealObjectiveProgress();
    InitializeUIForCurrentDealObjective();
    S::Call(travelServices.loseGame);
}

void KVTTravelSouvenirEventsManager::ClearCurrDeal() {
    S::Call(travelServices.clearCurrentDeal);
}

// ---------------------------------------------------------------------------
// Header and winning sequence

void KVTTravelSouvenirEventsManager::InitializeUIForCurrentDealObjective() {
    const Goal* goal = CurrentGoal();
    if (!activeEvent() || !goal) return;
    // One theme for every souvenir deal: the manager's.
    Travel::ShowPatternHeaderObjective(travelServices, *goal,
                                       GetHeaderThemeForCurrentDealObjective().get());
}

bool KVTTravelSouvenirEventsManager::ShouldPrepareForObjectiveIntroAnimation() const {
    return highestUnlockedLevel() < 2;
}

bool KVTTravelSouvenirEventsManager::ShouldPlayObjectiveIntroAnimation() const {
    return highestUnlockedLevel() <= 1 && IsPlayingEventDeal();
}

bool KVTTravelSouvenirEventsManager::ShouldAutoCompleteForCurrDealObjective() const {
    const Goal* goal = CurrentGoal();
    return !goal || goal->CanBeAchievedThisDeal(GoalLogic());
}

bool KVTTravelSouvenirEventsManager::AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase&,
                                                                   Common::KVTTouchCardGroup&) {
    return false;
}

void KVTTravelSouvenirEventsManager::PlayObjectiveHeaderIntroInAudio() {
    if (travelServices.playAudioHook)
        travelServices.playAudioHook("travelSouvenirEventObjectiveHeaderIntroIn");
}

void KVTTravelSouvenirEventsManager::PlayObjectiveHeaderIntroUpAudio() {
    if (travelServices.playAudioHook)
        travelServices.playAudioHook("travelSouvenirEventObjectiveHeaderIntroUp");
}

void KVTTravelSouvenirEventsManager::PlayObjectiveVictorySound() {
    auto play = [this] {
        if (travelServices.playAudioHook) travelServices.playAudioHook("victorySound");
    };
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) {
        play();
        return;
    }
    timers->StartCountdownTimer(GetObjectiveWinningSequenceDelay(),
                                [play, alive = std::weak_ptr(alive_)](Timer::KVTTimerBase&) {
                                    if (!alive.expired()) play();
                                });
}

// ---------------------------------------------------------------------------
// The no-more-moves box (the travel pattern's)

std::string KVTTravelSouvenirEventsManager::GetSoftFailPopupDealObjectiveDescription() const {
    return Travel::PatternSoftFailDescription(travelServices);
}

std::string KVTTravelSouvenirEventsManager::GetDealObjectiveText() const {
    return Travel::PatternObjectiveText(CurrentGoal());
}

std::string KVTTravelSouvenirEventsManager::GetDealObjectiveSoftFailPopupBodyText() const {
    return Travel::PatternSoftFailBody(travelServices, CurrentGoal(),
                                       numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING);
}

Travel::KVTTravelMessageBox KVTTravelSouvenirEventsManager::ShowEventNoMoreMovesPopup(
    const std::string& popupName) {
    return Travel::ShowPatternNoMoreMovesBox(
        travelServices, popupName, GetDealObjectiveSoftFailPopupBodyText(),
        numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING,
        [this] { ReplayOrEaseDealObjective(); });
}

}  // namespace KVT::Events::TravelSouvenir
