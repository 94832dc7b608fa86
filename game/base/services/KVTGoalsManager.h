#pragma once
// The player's goals as the game logic sees them: told of deals, moves, wins
// and losses, and the awarded goals' presentation. The manager registers as
// its instance; without it (or while goals are off) there are no goals.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTILogicCloudData.h"

namespace KVT::Common {

class KVTGoalsManager : public KVTSingletonBehaviour<KVTGoalsManager>, public KVTILogicCloudData {
public:
    static bool IsGoalsEnabled() { return instance() != nullptr && instance()->goalsAvailable; }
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
    // Brings the goals' progress up to date before the goals screen shows them.
    virtual void EvaluateGoals() = 0;

    bool goalsAvailable = true;
    bool goalAnimationsEnabled = true;
    // A fourth goal slot: the goals screen has its own template then.
    bool premiumGoalEnabled = false;
    // The progress steps of the awarded goals still to be presented.
    std::deque<std::int32_t> goalsProgressionDeltas;
    // The goals-progress toast's text, set by the game at its first update.
    std::string goalsProgressToastText;
    // The awarded goals' presentation was skipped at once; the game results
    // clear it when they show.
    bool isSkippingGoalAwardSequence = false;

protected:
    KVTGoalsManager() = default;
};

}  // namespace KVT::Common
