// Coming back from the background, the feature managers resume in their
// order: the daily challenges, the goals, the weekly events (only while that
// feature is available), then the puzzles; the resume prompts wait for the
// loading screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/GameManagerFixture.h"
#include "game/base/tests/recorders/RecordingPuzzleManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"

namespace {

class GameManagerResume : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-resume-order-test-"); }
};

TEST_F(GameManagerResume, TheFeatureManagersResumeInTheirOrder) {
    for (const bool weeklyAvailable : {true, false}) {
        SCOPED_TRACE(weeklyAvailable ? "weekly events on" : "weekly events off");
        std::vector<std::string> order;
        KVT::Testing::RecordingWeeklyEventsManager weekly;
        weekly.featureEnabled = weeklyAvailable;
        weekly.onAppResume = [&] { order.push_back("weekly events"); };
        KVT::Testing::RecordingPuzzleManager puzzles;
        puzzles.onAppResume = [&] { order.push_back("puzzles"); };
        manager->SetAction("KVTDailyChallengesManager.OnResume",
                           [&] { order.push_back("daily challenges"); });
        manager->SetAction("KVTGoalsManager.OnResume", [&] { order.push_back("goals"); });
        manager->Frame(0.016f);
        ASSERT_TRUE(manager->initialized());
        manager->OnPause(true);
        order.clear();
        manager->OnPause(false);
        const std::vector<std::string> expected =
            weeklyAvailable
                ? std::vector<std::string>{"daily challenges", "goals", "weekly events", "puzzles"}
                : std::vector<std::string>{"daily challenges", "goals", "puzzles"};
        EXPECT_EQ(order, expected);
    }
}

// The resume prompts wait while the loading screen's background still
// covers the app.
TEST_F(GameManagerResume, NoResumePromptWhileTheLoadingBackgroundShows) {
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    for (const bool covered : {true, false}) {
        manager->isLoadingBackgroundVisible = [covered] { return covered; };
        EXPECT_EQ(manager->CanShowResumePrompts(), !covered) << covered;
    }
}

}  // namespace
