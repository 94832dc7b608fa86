#pragma once
// The platform-achievement manager as the goals managers see it: the game
// events that advance its goal achievements. The manager registers as this
// instance; without one the goals managers forward nothing.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Goals {

class KVTISocialAchievementGoals
    : public Common::KVTSingletonBehaviour<KVTISocialAchievementGoals> {
public:
    static bool IsSocialAchievementsEnabled() { return instance() != nullptr; }

    virtual void EvaluateAchievements() = 0;
    virtual void MoveRecorded() = 0;
    virtual void MovePerformed() = 0;
    virtual void GameDealt() = 0;
    virtual void GameWon() = 0;
    virtual void GameLost(bool isReplayingSameDeal) = 0;
    // A round won inside a game that goes on, or a game set aside: the game
    // in play counts as won for every achievement.
    virtual void ProcessGameWonOnAllAchievements() = 0;

protected:
    KVTISocialAchievementGoals() = default;
};

}  // namespace KVT::Goals
