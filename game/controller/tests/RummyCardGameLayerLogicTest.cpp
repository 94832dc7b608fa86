// The card-game layer of the controller in a game: the goals button that
// wiggles as a deal goes on while enough achievements wait to be claimed, and
// the controller among the notification manager's providers.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "meta/achievements/tests/AchievementsTestSupport.h"

namespace {

using AchievementsTest::AState;
using Rummy::Controller::RummyGameLogic;
using TBX::Achievements::TBXAchievementsLibrary;
using TBX::Achievements::TBXAchievementsManager;

class GoalsWiggle : public ControllerTest::ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        for (int id = 1; id <= 4; ++id)
            library->allAchievements.push_back(
                AchievementsTest::WinAchievement("A" + std::to_string(id), id));
        KVT::Common::KVTDictionaryStorage empty;
        achievements.LoadMyData(empty);
    }
    void Claimable(int count) {
        int made = 0;
        for (auto* a : achievements.GetActiveAchievements())
            a->setCurrentAchievementState(made++ < count ? AState::Achieved : AState::InProgress);
    }
    int Wiggles() const {
        return static_cast<int>(
            std::count(ui.calls.begin(), ui.calls.end(), "PlayGoalsButtonWiggleAnimation"));
    }

    KVT::Testing::RecordingProgressionManager progression;
    AchievementsTest::TestCardGameGoalsManager goals;
    std::shared_ptr<TBXAchievementsLibrary> library = std::make_shared<TBXAchievementsLibrary>();
    TBXAchievementsManager achievements{library};
    KVT::Testing::RecordingUIManager ui;
};

TEST_F(GoalsWiggle, ADealWigglesTheGoalsButtonFromThreeAchievementsToClaim) {
    struct Case {
        int claimable;
        bool lifetimeAchievements;
        int wiggles;
    };
    const Case cases[] = {{2, true, 0}, {3, true, 1}, {4, true, 1}, {4, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimable) + " to claim, achievements " +
                     (c.lifetimeAchievements ? "on" : "off"));
        ASSERT_EQ(achievements.GetActiveAchievements().size(), 4u);
        Claimable(c.claimable);
        goals.lifetimeAchievements = c.lifetimeAchievements;
        ui.calls.clear();
        RummyGameLogic& game = MakeLogic(7);
        game.DealNewGame();
        ASSERT_NE(game.activeGameModel().currentRound(), nullptr);
        EXPECT_EQ(Wiggles(), c.wiggles);
    }
}

class NotificationProvider : public ControllerTest::ControllerFixture {
protected:
    KVT::Testing::RecordingNotificationManager notifications;
};

TEST_F(NotificationProvider, TheControllerOffersItsNotificationsFromItsFirstUpdateUntilItGoes) {
    auto logic = std::make_unique<RummyGameLogic>(gm, table, nullptr);
    EXPECT_TRUE(notifications.providers.empty());
    logic->DoFirstUpdate();
    logic->DoFirstUpdate();
    ASSERT_EQ(notifications.providers.size(), 1u);
    EXPECT_EQ(notifications.providers.front(), logic.get());
    // A Rummy game in progress asks for no notification of its own.
    EXPECT_TRUE(notifications.providers.front()->GetLocalNotificationsToSchedule().empty());
    logic.reset();
    EXPECT_TRUE(notifications.providers.empty());
}

}  // namespace
