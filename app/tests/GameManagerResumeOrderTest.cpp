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
#include "online/TBXIOnlineGameManager.h"
#include "online/TBXIOnlineGameServiceDataManager.h"

namespace {

// Drives a game manager through frames, pauses and returns while recorders and replaced actions
// append a label to a list, which each test compares with the exact sequence it expects. The same
// fixture also checks when resume prompts are allowed and when the support keys are written. The
// lifecycle tests run a frame first, so that the manager is initialized, and then clear the list
// to leave only the step under test.
class GameManagerResume : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-resume-order-test-"); }
};

TEST_F(GameManagerResume, TheFeatureManagersResumeInTheirOrder) {
    for (const bool weeklyAvailable : {true, false}) {
        SCOPED_TRACE(weeklyAvailable ? "weekly events on" : "weekly events off");
        std::vector<std::string> order;
        // Both recorders are built anew in each pass and declared after order, so they are
        // destroyed before the list their callbacks write to.
        KVT::Testing::RecordingWeeklyEventsManager weekly;
        weekly.featureEnabled = weeklyAvailable;
        weekly.onAppResume = [&] { order.push_back("weekly events"); };
        KVT::Testing::RecordingPuzzleManager puzzles;
        puzzles.onAppResume = [&] { order.push_back("puzzles"); };
        // These lambdas refer to this pass's order list, which is why the actions are set inside
        // the loop and not once before it.
        manager->SetAction("KVTDailyChallengesManager.OnResume",
                           [&] { order.push_back("daily challenges"); });
        manager->SetAction("KVTGoalsManager.OnResume", [&] { order.push_back("goals"); });
        manager->Frame(0.016f);
        ASSERT_TRUE(manager->initialized());
        manager->OnPause(true);
        // Drops whatever the frame and the pause logged, so that the comparison covers the return
        // alone.
        order.clear();
        manager->OnPause(false);
        // With the weekly events off, their label must be missing while the other three keep their
        // relative order; comparing whole vectors also catches a label logged twice.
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
        // Captures covered by value, since the manager keeps the function after this pass's
        // variable is gone.
        manager->isLoadingBackgroundVisible = [covered] { return covered; };
        EXPECT_EQ(manager->CanShowResumePrompts(), !covered) << covered;
    }
}

// Online play's share of the lifecycle: told last of the background and of
// the return, and its support keys written with the crash-report keys while
// online play is enabled.
struct OnlineSupportData : TBX::Online::TBXIOnlineGameServiceDataManager {
    std::string previousQVXCustomId() const override { return {}; }
    std::string previousBackupCustomId() const override { return {}; }
    std::string previousEntityId() const override { return {}; }
    void UpdateGameInfoForCS() override { order.push_back("support text"); }
    std::string RetrieveCurrentGameInfoForCS() const override { return {}; }
    std::string RetrieveLastGameInfoForCS() const override { return "None"; }
    void UpdateFabricKeyValues() override { order.push_back("support keys"); }
    // Separate from the list that Online refers to, so the support writes can be compared without
    // pause and resume labels among them.
    std::vector<std::string> order;
};
// The tests only construct this object and never hand it to the manager. It logs the pause and the
// return into the caller's list and exposes its support data through serviceDataManager.
struct Online : TBX::Online::TBXIOnlineGameManager {
    explicit Online(std::vector<std::string>& o) : order(o) {}
    bool IsOnlinePlayAvailable() const override { return available; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return nullptr; }
    TBX::Online::TBXIOnlineGameServiceDataManager* serviceDataManager() const override {
        // The getter is const but must return a pointer through which the manager can call the
        // non-const update methods.
        return const_cast<OnlineSupportData*>(&data);
    }
    void OnAppPause() override { order.push_back("online pause"); }
    void OnAppResume() override { order.push_back("online resume"); }
    // A reference, so the test's list has to be declared before this object and outlive it.
    std::vector<std::string>& order;
    OnlineSupportData data;
    // The test flips this between calls to turn online play on and off on the same object.
    bool available = true;
};

TEST_F(GameManagerResume, OnlinePlayIsToldLastOfTheBackgroundAndOfTheReturn) {
    std::vector<std::string> order;
    Online online(order);
    // Labels another step of the pause, so the list can show that online play is told after it;
    // the cloud save label below does the same for the return.
    manager->SetAction("KVTUIManager.FinishDismissTween", [&] { order.push_back("views"); });
    manager->SetAction("KVTCloudSaveManager.OnResume", [&] { order.push_back("cloud save"); });
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    order.clear();
    manager->OnPause(true);
    EXPECT_EQ(order, (std::vector<std::string>{"views", "online pause"}));
    order.clear();
    manager->OnPause(false);
    EXPECT_EQ(order, (std::vector<std::string>{"cloud save", "online resume"}));
}

TEST_F(GameManagerResume, OnlineSupportKeysAreWrittenOnlyWhileOnlinePlayIsEnabled) {
    std::vector<std::string> order;
    Online online(order);
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available ? "online on" : "online off");
        online.available = available;
        // Without this, the labels from the pass with online play on would still be there when the
        // second pass expects an empty list.
        online.data.order.clear();
        manager->UpdateFabricKeyValues();
        // The order matters too: the support text is refreshed before the keys are written.
        const std::vector<std::string> expected =
            available ? std::vector<std::string>{"support text", "support keys"}
                      : std::vector<std::string>{};
        EXPECT_EQ(online.data.order, expected);
    }
}

}  // namespace
