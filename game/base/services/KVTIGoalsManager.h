#pragma once
// The player's goals as the game logic sees them: told of deals, moves, wins
// and losses, and the awarded goals' presentation. The manager registers as
// its instance; without it (or while goals are off) there are no goals.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTILogicCloudData.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {

class KVTIWinningSequence;

class KVTIGoalsManager : public KVTSingletonBehaviour<KVTIGoalsManager>, public KVTILogicCloudData {
public:
    static bool IsGoalsEnabled() {
        return instance() != nullptr && instance()->AreGoalsAvailable();
    }
    // Whether the goals are on at all (the manager's switch).
    virtual bool AreGoalsAvailable() const = 0;
    virtual bool AreDailyGoalsAvailable() const = 0;
    virtual bool IsAnyGoalAwarded() const = 0;
    virtual void MarkAllAwardedGoalsAsShown() = 0;
    virtual void GameDealt() = 0;
    virtual void AddGoalsParameters(std::map<std::string, std::string, std::less<>>& p) const = 0;
    virtual void GameWon() = 0;
    virtual void GameLost(bool isReplayingSameDeal) = 0;
    // A move was recorded on the move stacks, then performed.
    virtual void MoveRecorded() = 0;
    virtual void MovePerformed() = 0;
    virtual bool ShouldSkipFirstSequenceIfGoalsWillLevelUp(std::int32_t sequenceCount) = 0;
    // The end-of-game step that shows the goals this win awarded.
    virtual std::shared_ptr<KVTIWinningSequence> CreateGoalCompletedSequence() = 0;
    // Brings the goals' progress up to date before the goals screen shows them.
    virtual void EvaluateGoals() = 0;
    // The goal counters of the analytics player data.
    virtual void PopulatePlayerData(KVTPlayerData& data) const = 0;

    // The goal animations setting: off, awarded goals are taken off silently.
    virtual bool AreGoalAnimationsEnabled() const = 0;
    // A fourth goal slot: the goals screen has its own template then.
    virtual bool IsPremiumGoalEnabled() const = 0;
    // Takes the oldest progress step of the awarded goals still to be
    // presented off its queue; false when none is left.
    virtual bool DequeueGoalsProgressionDelta() = 0;
    // The goals-progress toast's text, set by the game at its first update.
    virtual void SetGoalsProgressToastText(std::string text) = 0;
    // The awarded goals' presentation was skipped at once; the game results
    // clear it when they show.
    virtual void SetSkippingGoalAwardSequence(bool skipping) = 0;

protected:
    KVTIGoalsManager() = default;
};

}  // namespace KVT::Common
