// The travel manager's deal flow: the objective of each level, its
// evaluation, retry then ease, the win with its badge and blocker, and the
// no-more-moves box with its texts.
#include <algorithm>

#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/KVTTravelPatternNoMoreMoves.h"
#include "events/travel/KVTTravelPatternSteps.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Events::Travel {

using Common::KVTLogger;
using Goals::GoalState;
using S = KVTTravelEventsServices;

KVTTravelEventsManager::Goal* KVTTravelEventsManager::CurrentGoal() const {
    return currentDealObjective_ ? currentDealObjective_->backingGoal() : nullptr;
}

const Goals::KVTIGoalGameLogic* KVTTravelEventsManager::GoalLogic() const {
    return travelServices.goalGameLogic ? travelServices.goalGameLogic() : nullptr;
}

void KVTTravelEventsManager::DealNextTravelEventGame() {
    auto active = activeEvent();
    if (!active) return;
    // The map closes whether the deal goes on or a new one is dealt.
    if (IsPlayingEventDeal() && S::Ask(travelServices.isGameInProgress)) {
        if (travelServices.setHUDButtonInteraction) travelServices.setHUDButtonInteraction(true);
    } else if (!active->IsEventCompleted() && active->IsEventInProgress()) {
        S::Call(travelServices.dealTravelEventGame);
    }
    if (!ShouldTrackEngagement())
        if (auto* suppression = mutableEventPopupSuppression())
            suppression->ResetEventIgnoredCounter();
}

void KVTTravelEventsManager::OnEventGameDealt() {
    if (auto active = activeEvent()) active->MarkEventAttempted();
    InitializeUIForCurrentDealObjective();
}

void KVTTravelEventsManager::InitializeUIForCurrentDealObjective() {
    auto active = activeEvent();
    const Goal* goal = CurrentGoal();
    if (!active || !goal) return;
    const auto& definition = active->eventDefinition();
    const auto& theme = definition && definition->GetHeaderTheme() ? definition->GetHeaderTheme()
                                                                   : defaultHeaderTheme;
    ShowPatternHeaderObjective(travelServices, *goal, theme.get());
}

bool KVTTravelEventsManager::ShouldEvaluateDealObjective() const {
    return CurrentGoal() != nullptr && IsPlayingEventDeal() &&
           S::Ask(travelServices.isGameInProgress) && !S::Ask(travelServices.isReplaying);
}

void KVTTravelEventsManager::EvaluateDealObjective(bool notTriggeredByMove) {
    if (!ShouldEvaluateDealObjective()) return;
    Goal* goal = CurrentGoal();
    goal->ProcessCurrentGameState(GoalLogic(), notTriggeredByMove);
    if (travelServices.updateHeaderProgress) travelServices.updateHeaderProgress(*goal);
    if (goal->AreAnyStatsFailed()) S::Call(travelServices.loseGame);
}

const std::vector<KVTTravelEventDealObjective>* KVTTravelEventsManager::GetAllDealObjectives(
    std::int32_t setIndex) const {
    if (setIndex < 0 || static_cast<std::size_t>(setIndex) >= travelEventObjectives.size() ||
        travelEventObjectives[static_cast<std::size_t>(setIndex)].objectives.empty()) {
        KVTLogger::LogErrorFormat(
            "GetAllDealObjectives() failed because travelEventObjectives is an empty list for "
            "deal type index {0}.",
            setIndex);
        return nullptr;
    }
    return &travelEventObjectives[static_cast<std::size_t>(setIndex)].objectives;
}

const std::vector<KVTTravelEventDealObjective>* KVTTravelEventsManager::GetActiveObjectives()
    const {
    return GetAllDealObjectives(activeDealObjectiveSetIndex);
}

std::optional<KVTTravelEventDealObjective> KVTTravelEventsManager::GetDealRandomObjective() {
    const auto* set = GetActiveObjectives();
    // An empty or missing set has been logged; there is nothing to draw.
    if (!set) return std::nullopt;
    const auto index =
        static_cast<std::size_t>(Random().Next(static_cast<std::int32_t>(set->size())));
    KVTTravelEventDealObjective copy((*set)[index]);
    copy.goalLookup = [this](std::int32_t id) { return GetObjectiveGoalFromGoalID(id); };
    return copy;
}

const KVTTravelEventsManager::Goal* KVTTravelEventsManager::GetObjectiveGoalFromGoalID(
    std::int32_t goalId) const {
    if (goalId < 0) return nullptr;
    for (const auto& g : objectiveGoalsLibrary)
        if (g && g->goalID == goalId) return g.get();
    return nullptr;
}

void KVTTravelEventsManager::AssignNextDealObjective() {
    if (UpdateActiveObjectiveType()) currentDealObjective_.reset();
    const Goal* goal = CurrentGoal();
    if (!currentDealObjective_ || (goal && goal->currentGoalState() == GoalState::Awarded)) {
        currentDealObjective_ = GetDealRandomObjective();
        if (currentDealObjective_)
            currentDealObjective_->RetrieveBackingGoal(currentDealObjective_->goalLookup);
        numReplaysOfCurrentObjective = 0;
    } else if (Goal* kept = CurrentGoal()) {
        kept->ResetGoalStats();
    }
    if (Goal* g = CurrentGoal()) g->setCurrentGoalState(GoalState::InProgress);
    if (IsPlayingEventDeal()) InitializeUIForCurrentDealObjective();
}

KVTTravelEventBadgeStatus KVTTravelEventsManager::GetBadgeStatusForLevel(
    std::int32_t dealsComplete) const {
    return PatternBadgeStatusForLevel<KVTTravelEventBadgeStatus,
                                      KVTTravelEventBadgeStatus::ThirdBadge>(
        GetBadgeLevelsForCurrentEvent(), dealsComplete, "KVTTravelEventBadgeStatus");
}

void KVTTravelEventsManager::OnDealComplete() {
    auto active = activeEvent();
    if (active) {
        active->IncrementEventProgress();
        active->rewardsStatusTyped()->badgeStatus =
            GetBadgeStatusForLevel(active->GetEventProgress());
        // The hub's analytics only once the hub is known to exist.
        if (Hub::IsFeatureAvailable()) S::Call(travelServices.hubLogRewardEarnedAnalytics);
        if (ShouldTrackEngagement())
            if (auto* suppression = mutableEventPopupSuppression()) {
                suppression->SetDoNotShowEventPromptsChecked(false);
                suppression->ResetEventIgnoredCounter();
            }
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

void KVTTravelEventsManager::OnEventDealReset(bool isReplayingSameDeal) {
    ResetDealObjectiveProgress();
    if (isReplayingSameDeal) InitializeUIForCurrentDealObjective();
}

void KVTTravelEventsManager::OnDealObjectiveFailed() {
    ResetDealObjectiveProgress();
    InitializeUIForCurrentDealObjective();
    S::Call(travelServices.loseGame);
}

void KVTTravelEventsManager::ResetDealObjectiveProgress() {
    if (Goal* goal = CurrentGoal()) goal->ResetGoalStats();
}

bool KVTTravelEventsManager::HasCompletedDealObjective() const {
    const Goal* goal = CurrentGoal();
    return goal && goal->currentGoalState() == GoalState::Achieved;
}

bool KVTTravelEventsManager::HasCompletedCurrentEventDeal() const {
    const Goal* goal = CurrentGoal();
    return goal && goal->currentGoalState() == GoalState::Awarded;
}

std::int32_t KVTTravelEventsManager::GetCurrentDealNumber() const {
    if (!currentDealObjective_) {
        KVTLogger::LogError("Error: KVTTravelEventsManager returned an invalid deal number.");
        return -1;
    }
    return currentDealObjective_->dealNumber;
}

void KVTTravelEventsManager::ReplayOrEaseDealObjective() {
    const Goal* goal = CurrentGoal();
    auto active = activeEvent();
    if (goal && goal->currentGoalState() == GoalState::InProgress && active &&
        active->HasEventBeenAttempted()) {
        if (numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING) {
            S::Call(travelServices.replaySameDeal);
            numReplaysOfCurrentObjective = 1;
        } else {
            // Eased: a new draw (it may be the same objective again).
            currentDealObjective_ = GetDealRandomObjective();
            if (currentDealObjective_) {
                currentDealObjective_->RetrieveBackingGoal(currentDealObjective_->goalLookup);
                if (Goal* eased = CurrentGoal()) eased->setCurrentGoalState(GoalState::InProgress);
            }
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

void KVTTravelEventsManager::ClearCurrDeal() {
    S::Call(travelServices.clearCurrentDeal);
}

bool KVTTravelEventsManager::ShouldPrepareForObjectiveIntroAnimation() const {
    return highestUnlockedLevel() < 2;
}

bool KVTTravelEventsManager::ShouldPlayObjectiveIntroAnimation() const {
    return highestUnlockedLevel() <= 1 && IsPlayingEventDeal();
}

bool KVTTravelEventsManager::ShouldAutoCompleteForCurrDealObjective() const {
    const Goal* goal = CurrentGoal();
    return !goal || goal->CanBeAchievedThisDeal(GoalLogic());
}

bool KVTTravelEventsManager::AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase&,
                                                           Common::KVTTouchCardGroup&) {
    return false;
}

void KVTTravelEventsManager::PlayObjectiveHeaderIntroInAudio() {
    if (travelServices.playAudioHook)
        travelServices.playAudioHook("weeklyEventObjectiveHeaderIntroIn");
}

void KVTTravelEventsManager::PlayObjectiveHeaderIntroUpAudio() {
    if (travelServices.playAudioHook)
        travelServices.playAudioHook("weeklyEventObjectiveHeaderIntroUp");
}

void KVTTravelEventsManager::PlayObjectiveVictorySound() {
    if (travelServices.playAudioHook) travelServices.playAudioHook("victorySound");
}

std::string KVTTravelEventsManager::GetSoftFailPopupDealObjectiveDescription() const {
    return PatternSoftFailDescription(travelServices);
}

std::string KVTTravelEventsManager::GetDealObjectiveText() const {
    return PatternObjectiveText(CurrentGoal());
}

std::string KVTTravelEventsManager::GetDealObjectiveSoftFailPopupBodyText() const {
    return PatternSoftFailBody(travelServices, CurrentGoal(),
                               numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING);
}

KVTTravelMessageBox KVTTravelEventsManager::ShowEventNoMoreMovesPopup(
    const std::string& popupName) {
    return ShowPatternNoMoreMovesBox(travelServices, popupName,
                                     GetDealObjectiveSoftFailPopupBodyText(),
                                     numReplaysOfCurrentObjective < REPLAYS_REQUIRED_FOR_EASING,
                                     [this] { ReplayOrEaseDealObjective(); });
}

}  // namespace KVT::Events::Travel
