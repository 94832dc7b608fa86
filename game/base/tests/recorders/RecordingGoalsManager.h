/*
 * Stands in for goal tracking with state that a test sets directly and reads back afterwards.
 * Calls from the game logic add to counters or overwrite a stored value, while questions are
 * answered from public fields. No goal is evaluated here, so a win or a move changes its counter
 * but leaves the awarded flag and the queued progress alone.
 */
#pragma once
// A goals manager that records what the game logic told it.
#include <deque>
#include <string>
#include <vector>

#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/tests/recorders/WithoutCloudData.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Testing {

class RecordingGoalsManager : public WithoutCloudData<Common::KVTIGoalsManager> {
public:
    bool AreDailyGoalsAvailable() const override { return dailyGoalsAvailable; }
    bool IsAnyGoalAwarded() const override { return goalAwarded; }
    void MarkAllAwardedGoalsAsShown() override { goalAwarded = false; }
    void GameDealt() override { ++gamesDealt; }
    // The value is the current queue length, so three queued deltas give "3", and "2" once one has
    // been dequeued. An entry already under that key is replaced.
    void AddGoalsParameters(std::map<std::string, std::string, std::less<>>& p) const override {
        p["parameter_goals_active"] = std::to_string(goalsProgressionDeltas.size());
    }
    void GameWon() override { ++gamesWon; }
    void GameLost(bool isReplayingSameDeal) override { lostCalls.push_back(isReplayingSameDeal); }
    void MoveRecorded() override { ++movesRecorded; }
    void MovePerformed() override { ++movesPerformed; }
    // The argument is ignored; the answer is whatever the test put in skipFirstLevelUp.
    bool ShouldSkipFirstSequenceIfGoalsWillLevelUp(std::int32_t) override {
        return skipFirstLevelUp;
    }
    // The step has zero duration and is recognised by its kind; each call makes a new one.
    std::shared_ptr<Common::KVTIWinningSequence> CreateGoalCompletedSequence() override {
        return std::make_shared<Common::KVTTimedSequence>(
            Common::KVTWinningSequenceKind::GoalCompleted, 0.0f);
    }
    void EvaluateGoals() override {}
    // Merges the test's entries into the caller's data: equal keys are overwritten, others stay.
    void PopulatePlayerData(Common::KVTPlayerData& data) const override {
        for (const auto& [key, value] : playerData) data[key] = value;
    }
    Common::KVTPlayerData playerData;
    bool AreGoalsAvailable() const override { return goalsAvailable; }
    bool AreGoalAnimationsEnabled() const override { return goalAnimationsEnabled; }
    bool IsPremiumGoalEnabled() const override { return premiumGoalEnabled; }
    // Drops the oldest delta without handing out its value. False means the queue was already
    // empty, so a caller can loop until then.
    bool DequeueGoalsProgressionDelta() override {
        if (goalsProgressionDeltas.empty()) return false;
        goalsProgressionDeltas.pop_front();
        return true;
    }
    void SetGoalsProgressToastText(std::string text) override {
        goalsProgressToastText = std::move(text);
    }
    void SetSkippingGoalAwardSequence(bool skipping) override {
        isSkippingGoalAwardSequence = skipping;
    }

    bool goalsAvailable = true;
    bool goalAnimationsEnabled = true;
    bool premiumGoalEnabled = false;
    std::deque<std::int32_t> goalsProgressionDeltas;
    std::string goalsProgressToastText;
    bool isSkippingGoalAwardSequence = false;
    bool dailyGoalsAvailable = true;
    bool goalAwarded = false;
    bool skipFirstLevelUp = false;
    std::int32_t movesRecorded = 0;
    std::int32_t movesPerformed = 0;
    std::int32_t gamesWon = 0;
    std::int32_t gamesDealt = 0;
    // One entry per loss in call order, holding whether the same deal is being replayed; its size
    // is the number of losses.
    std::vector<bool> lostCalls;
};

}  // namespace KVT::Testing
