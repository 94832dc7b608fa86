/*
 * Builds goals and achievements in memory, so a test can set up a library without an authored
 * document. Each builder returns a new shared object with public fields, which a test may still
 * change before it adds the object to a library. The manager takes such a library and answers its
 * two availability questions from plain fields, so a test can flip one at any time and the next
 * question sees it.
 */
#pragma once
// A card-game goals manager and goal for tests, with the switch that makes
// lifetime achievements available, and achievement builders.
#include <memory>

#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/achievements/TBXGoal.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/goals/KVTGoalStatWinCount.h"
#include "meta/goals/tests/GoalsTestSupport.h"

namespace AchievementsTest {

using namespace GoalsTest;
using TBX::Achievements::TBXAchievement;
using TBX::Achievements::TBXAchievementCurve;
using AState = TBXAchievement::AchievementState;

class TestCardGameGoalsManager : public TBX::Goals::TBXGoalsManager {
public:
    explicit TestCardGameGoalsManager(std::shared_ptr<KVT::Goals::KVTGoalLibrary> library = nullptr)
        : TBXGoalsManager(std::move(library), false) {}
    bool AreLifetimeAchievementsAvailable() const override { return lifetimeAchievements; }
    bool AreDailyGoalsAvailable() const override { return dailyGoals; }

    // The test switch: lifetime achievements on.
    bool lifetimeAchievements = true;
    bool dailyGoals = true;
};

// The class hands itself to KVTGoalKind as the concrete type and names TBXGoal as the base, which
// lets tests cast an active goal to TBXGoal.
class TestCardGameGoal : public KVT::Goals::KVTGoalKind<TestCardGameGoal, TBX::Goals::TBXGoal> {};

// The goal has a single win-count stat, met at wins or more. Its XP is fixed at 50, so a test can
// tell from the total how many such goals were awarded.
inline std::shared_ptr<TestCardGameGoal> CardGoal(std::string name, std::int32_t id,
                                                  GoalDifficulty d, std::int32_t wins,
                                                  bool progressive = true) {
    auto g = std::make_shared<TestCardGameGoal>();
    g->name = std::move(name);
    g->goalID = id;
    g->difficulty = d;
    g->xpAwarded = 50;
    g->stats.push_back(
        IntStat<KVT::Goals::KVTGoalStatWinCount>(Op::GreaterThanOrEqual, wins, progressive));
    return g;
}

inline std::shared_ptr<TBXAchievementCurve> Curve(std::vector<std::int32_t> values,
                                                  std::int32_t step,
                                                  std::optional<std::int32_t> cap = std::nullopt) {
    auto c = std::make_shared<TBXAchievementCurve>();
    c->valuesPerTimesClaimed = std::move(values);
    c->valueIncreasePerExtraClaimCount = step;
    // The flag is what tells a cap of 0 from no cap, since valueCap is 0 in both cases.
    c->useValueCap = cap.has_value();
    c->valueCap = cap.value_or(0);
    return c;
}

// An achievement over a progressive win count: targets 1, 3, 5 then +5,
// XP 10, 20, 30 then +10, maxed at finalValue.
inline std::shared_ptr<TBXAchievement> WinAchievement(std::string name, std::int32_t id,
                                                      std::int32_t finalValue = 10,
                                                      std::int32_t minLevel = 0) {
    auto a = std::make_shared<TBXAchievement>();
    a->name = std::move(name);
    a->goalID = id;
    a->finalValue_ = finalValue;
    a->finalXPReward = 500;
    a->minLvlRequired = minLevel;
    a->requirementCurve = Curve({1, 3, 5}, 5);
    a->xpAwardedCurve = Curve({10, 20, 30}, 10);
    a->displayFormatText = "Win {0} games";
    // The stat starts at 1, the same as the first value of the requirement curve.
    a->stats.push_back(IntStat<KVT::Goals::KVTGoalStatWinCount>(Op::GreaterThanOrEqual, 1, true));
    return a;
}

}  // namespace AchievementsTest
