// The goal-progress toast the goals manager queues watches the slot's live
// goal: it is worth showing while the slot holds that goal, achieved and not
// yet awarded, and it outlives a goal that is gone without touching it.
#include <gtest/gtest.h>

#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/tests/GoalsTestSupport.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/controls/toasts/KVTGoalProgressToastConfig.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/tests/ViewStackTestSupport.h"

namespace GoalsTest {
namespace {

using namespace KVT::Goals;
using KVT::UI::KVTGoalProgressToastConfig;
using KVT::UI::KVTGoalToastHost;
using KVT::UI::KVTIToastGoal;
using KVT::UI::KVTToastManager;

class GoalProgressToastTest : public ::testing::Test {
protected:
    GoalProgressToastTest() {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        PinnedZone::SetNow(2026, 6, 1, 12);
        manager = std::make_unique<KVTGoalsManager>(OneWinGoalPerDifficulty(), false);
        manager->SetGoalGameLogic(&game);
        manager->DoFirstUpdate();
        // The slot's goal as the goals feature answers it to the toasts.
        host.getActiveGoalAtIndex = [this](int i) -> const KVTIToastGoal* {
            return manager ? manager->GetActiveGoalAtIndex(i) : nullptr;
        };
    }
    ~GoalProgressToastTest() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }
    // The goal-progress toast queued last.
    std::shared_ptr<KVTGoalProgressToastConfig> Queued() const {
        std::shared_ptr<KVTGoalProgressToastConfig> last;
        for (std::size_t i = 0; auto* info = toasts.PendingToast(i); ++i)
            if (info->type == KVTToastManager::ToastType::GoalProgress)
                last = std::dynamic_pointer_cast<KVTGoalProgressToastConfig>(info->config);
        return last;
    }

    PinnedZone zone{"UTC0"};
    KVT::Platform::RecordingAnalyticsManager analytics;
    ScriptedGame game;
    Engine::World world{UiFrameworkTest::WorldSettingsForTests()};
    UiFrameworkTest::TestUIManager ui{world};
    KVTToastManager toasts{ui};
    KVTGoalToastHost host;
    std::unique_ptr<KVTGoalsManager> manager;
};

TEST_F(GoalProgressToastTest, TheQueuedToastFollowsTheSlotsLiveGoal) {
    KVTGoal* goal = manager->GetActiveGoalAtIndex(1);
    ASSERT_NE(goal, nullptr);
    goal->setCurrentGoalState(GoalState::Achieved);
    manager->ShowGoalsProgressToast(goal);
    const auto toast = Queued();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->goalNumber, 2);
    EXPECT_TRUE(toast->hadValidGoal);
    EXPECT_TRUE(toast->IsStillValid());
    // Awarded before its turn came: dropped; the state is read when asked.
    goal->setCurrentGoalState(GoalState::Awarded);
    EXPECT_FALSE(toast->IsStillValid());
    goal->setCurrentGoalState(GoalState::Achieved);
    EXPECT_TRUE(toast->IsStillValid());
    // Another slot's toast is not this one.
    KVTGoal* other = manager->GetActiveGoalAtIndex(0);
    other->setCurrentGoalState(GoalState::Achieved);
    manager->ShowGoalsProgressToast(other);
    EXPECT_FALSE(Queued()->Equals(toast.get()));
    // The goals gone (a refresh replaces them): the waiting toast is dropped
    // and reads nothing of the goal it announced.
    manager.reset();
    EXPECT_FALSE(toast->IsStillValid());
}

TEST_F(GoalProgressToastTest, AGoalAndItsCopyAreDifferentGoalsToTheirToasts) {
    KVTGoal* goal = manager->GetActiveGoalAtIndex(0);
    goal->setCurrentGoalState(GoalState::Achieved);
    goal->isExtraGoal = true;
    KVTGoalProgressToastConfig toast("Goal done", 1, goal->ToastWatch(), 4.0f);
    EXPECT_TRUE(toast.isPremiumGoal);
    EXPECT_TRUE(toast.Equals(
        std::make_unique<KVTGoalProgressToastConfig>("Goal done", 1, goal->ToastWatch(), 4.0f)
            .get()));
    auto copy = std::make_unique<KVTGoal>(*goal);
    KVTGoalProgressToastConfig copyToast("Goal done", 1, copy->ToastWatch(), 4.0f);
    EXPECT_FALSE(toast.Equals(&copyToast));
    // The slot holds the original: the copy's toast is not for it.
    EXPECT_TRUE(toast.IsStillValid());
    EXPECT_FALSE(copyToast.IsStillValid());
    copy.reset();
    EXPECT_FALSE(copyToast.IsStillValid());
    EXPECT_TRUE(toast.IsStillValid());
}

}  // namespace
}  // namespace GoalsTest
