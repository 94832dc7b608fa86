/*
 * Answers every goals query with a fixed value and leaves the other actions empty, so code under
 * test can run against it without any goal progress building up. Only the two leagues calls leave
 * a trace, each raising its own public counter for a test to read.
 */
#pragma once
// A card-game goals manager for tests: counts the leagues games it was told
// were set aside and taken back.
#include "game/base/tests/recorders/WithoutCloudData.h"
#include "meta/achievements/TBXGoalsManager.h"

namespace LeaguesTest {

class FakeCardGameGoalsManager
    : public KVT::Testing::WithoutCloudData<TBX::Goals::TBXGoalsManager> {
public:
    bool AreDailyGoalsAvailable() const override { return false; }
    bool IsAnyGoalAwarded() const override { return false; }
    void MarkAllAwardedGoalsAsShown() override {}
    void GameDealt() override {}
    void AddGoalsParameters(std::map<std::string, std::string, std::less<>>&) const override {}
    void GameWon() override {}
    void GameLost(bool) override {}
    void MoveRecorded() override {}
    void MovePerformed() override {}
    bool ShouldSkipFirstSequenceIfGoalsWillLevelUp(std::int32_t) override { return false; }
    void EvaluateGoals() override {}
    void PopulatePlayerData(KVT::Common::KVTPlayerData&) const override {}
    // Goals count as available and animated while no goal is ever awarded, so a caller that asks
    // both finds goals switched on but nothing to present.
    bool AreGoalsAvailable() const override { return true; }
    bool AreGoalAnimationsEnabled() const override { return true; }
    bool IsPremiumGoalEnabled() const override { return false; }
    bool DequeueGoalsProgressionDelta() override { return false; }
    void SetGoalsProgressToastText(std::string) override {}
    void SetSkippingGoalAwardSequence(bool) override {}
    void OnLeaguesGameSuspended() override { ++suspended; }
    void OnLeaguesGameResumed() override { ++resumed; }

    // Neither counter goes down: one game set aside and then taken back leaves both at 1.
    int suspended = 0;
    int resumed = 0;
};

}  // namespace LeaguesTest
