// The game hooks, the award of completed goals with the day's bonus, goal
// deals and the award's presentation.
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/goals/KVTGoalCompletedSequence.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/KVTIGoalGameLogic.h"
#include "meta/goals/KVTIGoalsAwardScreen.h"
#include "meta/goals/KVTISocialAchievementGoals.h"

namespace KVT::Goals {

// False without game logic, so code behind this test can use goalGameLogic.
bool KVTGoalsManager::ShouldGoalsProcessCurrentGameState() const {
    return goalGameLogic != nullptr && goalGameLogic->ShouldGoalsProcessCurrentGameState();
}

void KVTGoalsManager::EvaluateGoals() {
    if (!AreDailyGoalsAvailable()) return;
    // Unlike the move hooks, this does not ask ShouldGoalsProcessCurrentGameState first, and it
    // passes true where they pass false.
    for (auto& goal : currentGoals) {
        if (goal) goal->ProcessCurrentGameState(goalGameLogic, true);
    }
    if (auto* social = KVTISocialAchievementGoals::instance()) social->EvaluateAchievements();
}

void KVTGoalsManager::MoveRecorded() {
    if (!AreDailyGoalsAvailable()) return;
    if (ShouldGoalsProcessCurrentGameState()) {
        for (auto& goal : currentGoals) {
            // The onlyEvaluatePostMovePerformed flag assigns each goal to exactly one of the two
            // move hooks: goals without it are processed here, the others in MovePerformed.
            // Changing one test without the other would process a goal twice per move or not at
            // all.
            if (goal && !goal->onlyEvaluatePostMovePerformed) {
                goal->ProcessCurrentGameState(goalGameLogic, false);
            }
        }
    }
    // The platform achievements test the game's state themselves.
    if (auto* social = KVTISocialAchievementGoals::instance()) social->MoveRecorded();
}

void KVTGoalsManager::MovePerformed() {
    if (!AreDailyGoalsAvailable()) return;
    if (ShouldGoalsProcessCurrentGameState()) {
        for (auto& goal : currentGoals) {
            if (goal && goal->onlyEvaluatePostMovePerformed) {
                goal->ProcessCurrentGameState(goalGameLogic, false);
            }
        }
    }
    if (auto* social = KVTISocialAchievementGoals::instance()) social->MovePerformed();
}

void KVTGoalsManager::GameDealt() {
    if (!AreDailyGoalsAvailable()) return;
    // DealGameForGoal sets both flags before dealing. The deal it starts finds
    // wasDealStartedFromGoals true, keeps isCurrDealFromGoals and uses up the first flag, so the
    // next ordinary deal clears the second.
    if (!wasDealStartedFromGoals) isCurrDealFromGoals = false;
    wasDealStartedFromGoals = false;
    for (auto& goal : currentGoals) {
        if (goal) goal->ProcessGameDealt();
    }
    if (auto* social = KVTISocialAchievementGoals::instance()) social->GameDealt();
}

void KVTGoalsManager::ProcessGameWonOnAllGoals(const KVTIGoalGameLogic* logic) {
    for (auto& goal : currentGoals) {
        if (goal) goal->ProcessGameWon(logic);
    }
}

void KVTGoalsManager::GameWon() {
    if (!AreDailyGoalsAvailable()) return;
    for (auto& goal : currentGoals) {
        if (!goal) continue;
        const GoalState s = goal->currentGoalState();
        // Counted before the win is processed, while a goal this win completes is still
        // InProgress, so the winning game is included. Achieved goals count as well because they
        // are not paid yet; awarded ones have stopped counting.
        if (s == GoalState::InProgress || s == GoalState::Achieved) {
            ++goal->numGamesCompletedWhileInProgress;
        }
    }
    // Progress has to come before payment, which looks only for Achieved goals; this way a goal
    // completed by this win is paid on the same win.
    ProcessGameWonOnAllGoals(goalGameLogic);
    ProcessCompletedGoalsOnGameWon();
    isCurrDealFromGoals = false;
    if (auto* social = KVTISocialAchievementGoals::instance()) social->GameWon();
}

void KVTGoalsManager::GameLost(bool isReplayingSameDeal) {
    if (!AreDailyGoalsAvailable()) return;
    // A loss only updates progress; payment is left to GameWon.
    for (auto& goal : currentGoals) {
        if (goal) goal->ProcessGameLost(goalGameLogic, isReplayingSameDeal);
    }
    isCurrDealFromGoals = false;
    // The platform achievements always hear of a loss as not a replay.
    if (auto* social = KVTISocialAchievementGoals::instance()) social->GameLost(false);
}

// ---------------------------------------------------------------------------
// Award

void KVTGoalsManager::AddGoalExp(std::int32_t xp) {
    auto* progression = Common::KVTIProgressionManager::instance();
    // Zero or negative amounts leave no delta behind. The test also protects the cast below, where
    // -5 would wrap to a huge unsigned number.
    if (progression == nullptr || xp <= 0) return;
    goalsProgressionDeltas.push_back(
        progression->AddExpToPlayer(static_cast<std::uint64_t>(xp), true, true));
}

void KVTGoalsManager::UpdateGoalCompletedStatistics(const KVTGoal& goal) {
    totalXPEarnedFromGoals += goal.xpAwarded;
    // The extra goal has its own counter whatever its difficulty, and both parts of its XP are
    // added, matching the sum that PayGoal receives for it.
    if (goal.isExtraGoal) {
        totalXPEarnedFromGoals += goal.extraXpBonus;
        ++numExtraGoalsWon;
        return;
    }
    switch (goal.difficulty) {
        case GoalDifficulty::Easy:
            ++numEasyGoalsWon;
            break;
        case GoalDifficulty::Medium:
            ++numMediumGoalsWon;
            break;
        case GoalDifficulty::Hard:
            ++numHardGoalsWon;
            break;
    }
}

void KVTGoalsManager::PayGoal(KVTGoal& goal, std::int32_t xp) {
    // Leaving Achieved first keeps a later win from paying the goal again.
    goal.setCurrentGoalState(GoalState::Awarded);
    AddGoalExp(xp);
    // Must run before the conversion event below, whose numTotalGoalsWon value is meant to include
    // this goal.
    UpdateGoalCompletedStatistics(goal);
    Platform::AnalyticsParameters p;
    AddParamsToDictionaryForGoalCompletedEvent(goal, p);
    LogGoalAnalyticEvent("GoalCompleted", goal, &p);
    if (auto* conversion = Common::KVTIConversionValueAnalytics::instance()) {
        conversion->LogEvent(Common::KVTConversionEventType::GoalCompleted, numTotalGoalsWon());
    }
}

void KVTGoalsManager::ProcessCompletedGoalsOnGameWon() {
    // These two counts decide the bonus and cover normal goals only. With two goals paid on
    // earlier wins and the third now, 2 + 1 > 2 holds and the bonus is paid. On the next win
    // paidNow is 0, so it is not paid again. Three goals completed by a single win give 0 + 3 and
    // earn it too.
    std::int32_t previouslyAwarded = 0;
    std::int32_t paidNow = 0;
    KVTGoal* extra = nullptr;
    for (auto& goal : currentGoals) {
        if (!goal) continue;
        if (goal->isExtraGoal) {
            // Set aside so that it is paid after the normal goals and stays out of the bonus
            // count.
            extra = goal.get();
            continue;
        }
        const GoalState s = goal->currentGoalState();
        if (s == GoalState::Awarded || s == GoalState::AwardedAndSeen) {
            ++previouslyAwarded;
        } else if (s == GoalState::Achieved) {
            PayGoal(*goal, goal->xpAwarded);
            ++paidNow;
        }
    }
    if (extra != nullptr && extra->currentGoalState() == GoalState::Achieved &&
        ShouldAwardExtraGoal()) {
        PayGoal(*extra, extra->xpAwarded + extra->extraXpBonus);
    }
    // The day's bonus: once, on the win that completes the three normal goals.
    if (paidNow >= 1 && previouslyAwarded + paidNow > 2) {
        AddGoalExp(bonusExperience);
        // AddGoalExp pays the XP but keeps no statistics, so the total is raised here. The bonus
        // counter goes up before it is reported, so the first bonus is reported as 1.
        totalXPEarnedFromGoals += bonusExperience;
        ++numTimesBonusEarned;
        const Platform::AnalyticsParameters p{
            {"progression_goalscompletedbonus", std::to_string(numTimesBonusEarned)}};
        LogEvent("BonusCompleted", &p);
        if (auto* conversion = Common::KVTIConversionValueAnalytics::instance()) {
            conversion->LogEvent(Common::KVTConversionEventType::BonusCompleted,
                                 numTimesBonusEarned);
        }
    }
}

// ---------------------------------------------------------------------------
// Goal deals

namespace {
// A combined description without a deal type (none asked) or a random deal.
bool RequiresParticularDeal(const Common::KVTDealDescription& d) {
    return d.dealType != Common::KVTDealBase::Type::Random &&
           d.dealType != Common::KVTDealBase::Type::Invalid;
}
}  // namespace

Common::KVTDealDescription KVTGoalsManager::CombinedDealDescription(const KVTGoal& goal) const {
    const auto list = goal.GetRequiredDealDescriptions();
    return Common::KVTDealDescription::GetCombinedDealDescription(list);
}

void KVTGoalsManager::DealGameForGoalAtIndex(std::int32_t i) {
    if (auto* goal = GetActiveGoalAtIndex(i)) DealGameForGoal(*goal);
}

void KVTGoalsManager::DealGameForGoal(KVTGoal& goal) {
    if (goalGameLogic == nullptr) return;
    const Common::KVTDealDescription description = CombinedDealDescription(goal);
    goalGameLogic->SetLastKnownEntryPoint("Goal");
    // A goal that needs no particular deal first lets the top screen deal its default game. If
    // that works, the goal-deal flags stay untouched; if not, or if a particular deal is needed,
    // the description is dealt below.
    if (!RequiresParticularDeal(description) && goalGameLogic->TryDealDefaultGameFromTopScreen()) {
        return;
    }
    // Both flags have to be set before the deal starts, because GameDealt reads them and would
    // otherwise treat it as an ordinary deal.
    isCurrDealFromGoals = true;
    wasDealStartedFromGoals = true;
    goalGameLogic->DealGameForDescription(description);
}

bool KVTGoalsManager::IsCurrentGameValidForGoalAtIndex(std::int32_t i) const {
    const auto* goal = GetActiveGoalAtIndex(i);
    return goalGameLogic != nullptr && goalGameLogic->IsGameInProgress() && goal != nullptr &&
           goal->currentGoalState() == GoalState::InProgress &&
           goalGameLogic->DoesCurrentDealMatch(CombinedDealDescription(*goal));
}

bool KVTGoalsManager::IsSpecificDealRequiredForGoalAtIndex(std::int32_t i) const {
    const auto* goal = GetActiveGoalAtIndex(i);
    if (goal == nullptr || goal->currentGoalState() != GoalState::InProgress) return false;
    const auto d = CombinedDealDescription(*goal);
    // A deal type alone is not enough; the combined description must also carry deal info.
    return RequiresParticularDeal(d) && !d.dealInfo.empty();
}

// The slot index plays no part: any game in progress calls for the prompt, whichever goal was
// chosen.
bool KVTGoalsManager::ShouldShowForfeitPromptForGoal(std::int32_t) const {
    return goalGameLogic != nullptr && goalGameLogic->IsGameInProgress();
}

// ---------------------------------------------------------------------------
// Presentation

std::shared_ptr<Common::KVTIWinningSequence> KVTGoalsManager::CreateGoalCompletedSequence() {
    return std::make_shared<KVTGoalCompletedSequence>(*this);
}

void KVTGoalsManager::MarkAllAwardedGoalsAsShown() {
    for (auto* list : {&oldGoals, &currentGoals}) {
        for (auto& goal : *list) {
            // Only Awarded moves on. Achieved goals keep their state, so they can still be paid on
            // a later win.
            if (goal && goal->currentGoalState() == GoalState::Awarded) {
                goal->setCurrentGoalState(GoalState::AwardedAndSeen);
            }
        }
    }
}

bool KVTGoalsManager::DequeueGoalsProgressionDelta() {
    // The result tells the caller whether a delta was removed, which lets the skip below use it as
    // a loop condition.
    if (goalsProgressionDeltas.empty()) return false;
    goalsProgressionDeltas.pop_front();
    return true;
}

void KVTGoalsManager::AwardAndUpdateGoalsDuringSimpleSkipOfGoalsAnimationSequence() {
    // One progression delta leaves the progression manager's queue per goal delta.
    while (DequeueGoalsProgressionDelta()) {
        // Both queues shrink together, so no goal delta stays behind in the progression manager to
        // be presented later. The XP itself was added when the goals were paid and is not
        // affected.
        if (auto* progression = Common::KVTIProgressionManager::instance()) {
            progression->DequeueProgressionDeltaQueue();
        }
    }
    // Set before the event is triggered, so listeners already see the sequence as being skipped.
    isSkippingGoalAwardSequence = true;
    if (auto* screen = goalsAwardScreen ? goalsAwardScreen() : nullptr)
        screen->CancelGoalFlipTweens();
    if (auto* ui = Common::KVTIUIManagerBase::instance()) ui->HideProgressionView();
    onAwardSequenceSkipped.Trigger();
    MarkAllAwardedGoalsAsShown();
}

bool KVTGoalsManager::ShouldSkipFirstSequenceIfGoalsWillLevelUp(std::int32_t startingLevel) {
    // The empty test must stay ahead of front() and back() below, which are undefined on an empty
    // list.
    if (!IsGoalsEnabled() || !AreDailyGoalsAvailable() ||
        !allowSkipFirstLevelUpIfGoalsWillLevel() || goalsProgressionDeltas.empty()) {
        return false;
    }
    auto& first = goalsProgressionDeltas.front();
    // Compares the start of the first delta with the end of the last, so a level gained across
    // several payments counts. From level 4 to 5 passes; from 5 to 5 returns false and changes
    // nothing.
    if (first.startingLevel >= goalsProgressionDeltas.back().endingLevel) return false;
    // More than a query: a true result also rewrites the queued delta. If startingLevel is 3 and
    // the goals go from 4 to 5, the first delta now starts at 3, so the goals' deltas also span
    // the level-up whose own sequence is skipped.
    first.startingLevel = static_cast<std::uint32_t>(startingLevel);
    return true;
}

void KVTGoalsManager::RefreshGoalsFromNewGoalsButton() {
    goalsRefreshedFromNewGoalsButton = true;
    // Forced, so the set changes before its time. The refresh time is set to the next midnight
    // again, when this set is replaced in turn.
    RefreshGoalsIfNeeded(true);
    // Repeated here because the refresh hides the buttons only if it really runs, and a forced one
    // still stops when goals are off.
    HideGoalsScreenNewGoalsButtons();
}

void KVTGoalsManager::OnGoalsTutorialWasShown() {
    // Set before the callback, so a badge count made there no longer includes the tutorial.
    hasEverShownGoalsTutorial = true;
    // The button's badge counts the unseen tutorial.
    if (updateGoalsButtonBadge) updateGoalsButtonBadge();
}

}  // namespace KVT::Goals
