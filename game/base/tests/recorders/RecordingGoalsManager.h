#pragma once
// A goals manager that records what the game logic told it.
#include <vector>

#include "game/base/services/KVTGoalsManager.h"
#include "game/base/tests/recorders/WithoutCloudData.h"

namespace KVT::Testing {

class RecordingGoalsManager : public WithoutCloudData<Common::KVTGoalsManager> {
public:
    bool AreDailyGoalsAvailable() const override { return dailyGoalsAvailable; }
    bool IsAnyGoalAwarded() const override { return goalAwarded; }
    void MarkAllAwardedGoalsAsShown() override { goalAwarded = false; }
    void GameDealt() override { ++gamesDealt; }
    void AddGoalsParameters(std::map<std::string, std::string, std::less<>>& p) const override {
        p["parameter_goals_active"] = std::to_string(goalsProgressionDeltas.size());
    }
    void GameWon() override { ++gamesWon; }
    void GameLost(bool isReplayingSameDeal) override { lostCalls.push_back(isReplayingSameDeal); }
    void MoveRecorded() override { ++movesRecorded; }
    void MovePerformed() override { ++movesPerformed; }
    bool ShouldSkipFirstSequenceIfGoalsWillLevelUp(std::int32_t) override {
        return skipFirstLevelUp;
    }
    void EvaluateGoals() override {}

    bool dailyGoalsAvailable = true;
    bool goalAwarded = false;
    bool skipFirstLevelUp = false;
    std::int32_t movesRecorded = 0;
    std::int32_t movesPerformed = 0;
    std::int32_t gamesWon = 0;
    std::int32_t gamesDealt = 0;
    std::vector<bool> lostCalls;
};

}  // namespace KVT::Testing
