// The objective goal: its answers combine its stats' answers, and it reads a
// deal's stored solution.
#include <gtest/gtest.h>

#include "events/objectives/KVTObjectiveGoal.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "meta/goals/KVTGoalStatInt.h"

namespace KVT::Objectives {
namespace {

// A stat that answers as told and counts the questions.
class AskedStat : public Goals::KVTGoalStatKind<AskedStat, Goals::KVTGoalStatInt> {
public:
    explicit AskedStat(bool answer = true) : answer(answer) {}
    bool CanBeAchievedThisDeal(const Goals::KVTIGoalGameLogic*) const override {
        ++asked;
        return answer;
    }
    bool OnCardRevealed(const Goals::KVTIGoalGameLogic*, const Card::KVTICard*) override {
        ++asked;
        return answer;
    }
    bool answer;
    // Mutable because CanBeAchievedThisDeal is const yet counts its call; both questions share
    // this counter.
    mutable int asked = 0;
};

// With no stats to ask, the two eligibility questions answer true, while the calls that report an
// action or a find answer false and the stat name is absent.
TEST(ObjectiveGoal, AGoalWithoutStatsNeverBlocks) {
    KVTObjectiveGoal goal;
    std::vector<Common::KVTMoveData> moves;
    EXPECT_TRUE(goal.CanBeAchievedThisDeal(nullptr));
    EXPECT_TRUE(goal.IsCardEligibleForQuickPlay(nullptr, nullptr));
    EXPECT_FALSE(goal.AttemptOverrideTapToMoveLogic(nullptr, {}));
    EXPECT_FALSE(goal.OnCardRevealed(nullptr, nullptr));
    EXPECT_FALSE(goal.GetUsefulObjectiveMoves(nullptr, moves));
    EXPECT_FALSE(goal.GetTrackedStatDisplayName());
}

TEST(ObjectiveGoal, TheWalksStopOrNotAsTheQuestionNeeds) {
    KVTObjectiveGoal goal;
    goal.stats.push_back(std::make_unique<AskedStat>(false));
    goal.stats.push_back(std::make_unique<AskedStat>(true));
    auto& first = static_cast<AskedStat&>(*goal.stats[0]);
    auto& second = static_cast<AskedStat&>(*goal.stats[1]);
    // The first stat's no settles the answer, so the walk ends there and the second is never
    // asked.
    EXPECT_FALSE(goal.CanBeAchievedThisDeal(nullptr));
    EXPECT_EQ(second.asked, 0);
    first.answer = true;
    // The first count is already 1 from the question above; clearing both leaves the counts below
    // to OnCardRevealed alone.
    second.asked = first.asked = 0;
    EXPECT_TRUE(goal.OnCardRevealed(nullptr, nullptr));
    EXPECT_EQ(first.asked, 1);
    EXPECT_EQ(second.asked, 1);  // asked even after the first said yes
}

TEST(ObjectiveGoal, SolutionsAreReadAfterTheirUndos) {
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    KVTObjectiveGoal goal;
    goal.goalID = 17;
    // An empty list is a solution with no moves, unlike the missing value that a failed parse
    // returns.
    auto empty = goal.ParseSolutionFromMetadata("[]", 5);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // The third record, with u set to t, takes back the second, so only the first move, from stack
    // 1, remains.
    auto moves = goal.ParseSolutionFromMetadata(
        R"([{"f":1,"o":2,"c":1,"t":0,"u":"f","s":"1.00"},{"f":3,"o":4,"c":2,"t":0,"u":"f","s":"2.00"},)"
        R"({"f":3,"o":4,"c":2,"t":0,"u":"t","s":"3.00"}])",
        5);
    ASSERT_TRUE(moves);
    ASSERT_EQ(moves->size(), 1u);
    EXPECT_EQ((*moves)[0].fromStackIdx, 1);
    EXPECT_TRUE(log.errors.empty());

    // The first case undoes with no earlier move. Seed 0 is still named in its message, while a
    // seed of -1 leaves the seed out.
    struct Case {
        const char* metadata;
        int seed;
        const char* start;
    } bad[] = {
        {R"([{"u":"t"}])", 0,
         "Unable to parse solution from deal metadata for seed 0 and objective ID 17. Reason: "},
        {"not json", -1,
         "Unable to parse solution from deal metadata for objective ID 17. Reason: "},
        {"{}", 3, "Unable to parse solution from deal metadata for seed 3 and objective ID 17."},
        {"[1]", 3, "Unable to parse solution from deal metadata for seed 3"},
        {"", -1, "Unable to parse solution from deal metadata for objective ID 17."},
    };
    for (const auto& c : bad) {
        // Cleared for each case, so the single error expected below is this case's own.
        log.errors.clear();
        EXPECT_FALSE(goal.ParseSolutionFromMetadata(c.metadata, c.seed)) << c.metadata;
        ASSERT_EQ(log.errors.size(), 1u) << c.metadata;
        // Searching back from position 0 can match only at the start, which makes this a prefix
        // check and leaves the text after it open.
        EXPECT_EQ(log.errors[0].rfind(c.start, 0), 0u) << log.errors[0];
    }
}

}  // namespace
}  // namespace KVT::Objectives
