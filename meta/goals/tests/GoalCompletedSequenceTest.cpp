// The end-of-game goal step: it opens the goals screen to animate the award,
// ends once on done, and a tap skips what the screen lets be skipped.
#include <gtest/gtest.h>

#include "game/base/tests/recorders/RecordingUIManager.h"
#include "meta/goals/KVTGoalCompletedSequence.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/tests/GoalsTestSupport.h"

namespace GoalsTest {
namespace {

using namespace KVT::Goals;

TEST(GoalCompletedSequence, OpensTheGoalsScreenAndEndsOnceOnDone) {
    KVT::Testing::RecordingUIManager ui;
    KVTGoalsManager goals(nullptr, false);
    std::function<void()> done;
    int opened = 0;
    goals.showGoalsScreenForAward = [&](std::function<void()> onDone, std::function<void()>) {
        ++opened;
        done = std::move(onDone);
    };
    auto step = goals.CreateGoalCompletedSequence();
    EXPECT_EQ(KVT::Common::SequenceKindOf(step.get()),
              KVT::Common::KVTWinningSequenceKind::GoalCompleted);
    EXPECT_FALSE(step->canBeSkipped());  // the framework manager has no quick skip
    int completed = 0;
    step->StartSequence([&] { ++completed; });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(completed, 0);  // waits for the player
    done();
    done();
    EXPECT_EQ(completed, 1);

    auto* tap = dynamic_cast<KVT::Common::KVTITapToSkip*>(step.get());
    ASSERT_NE(tap, nullptr);
    EXPECT_FALSE(tap->PerformTapToSkip());  // no award steps to skip
    goals.skipGoalsScreenAwardSteps = [] { return true; };
    EXPECT_TRUE(tap->PerformTapToSkip());
}

TEST(GoalCompletedSequence, WithoutAGoalsScreenItEndsAtOnce) {
    KVTGoalsManager goals(nullptr, false);
    auto step = goals.CreateGoalCompletedSequence();
    int completed = 0;
    step->StartSequence([&] { ++completed; });
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace GoalsTest
