// The card-game layer of the controller in a game: the goals button that
// wiggles as a deal goes on while enough achievements wait to be claimed, and
// the controller among the notification manager's providers, and the deals a
// goal asks for that this game never deals, and the game as the card-game
// features see it through the controller's card-game interface.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/RecordingOnlineSession.h"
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

class CardGameLayer : public ControllerTest::ControllerFixture {
protected:
    KVT::Testing::RecordingNotificationManager notifications;
};

TEST_F(CardGameLayer, TheControllerOffersItsNotificationsFromItsFirstUpdateUntilItGoes) {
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

// A goal's online or tournament game never deals over the game on the table;
// with online play on, the online game is asked of the online manager.
TEST_F(CardGameLayer, AGoalsOnlineOrTournamentGameDealsNothingOverTheTable) {
    using Type = KVT::Common::KVTDealBase::Type;
    struct Case {
        Type type;
        bool online;
        std::vector<std::string> onlineStarts;
    };
    const Case cases[] = {{Type::OnlineGame, false, {}},
                          {Type::OnlineGame, true, {"MPGoal"}},
                          {Type::TimedTourneyGame, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.online ? " online" : ""));
        ControllerTest::RecordingOnlineSession online;
        online.available = c.online;
        online.playing = false;
        RummyGameLogic& game = MakeLogic(7);
        game.DealNewGame();
        const auto* dealt = game.currDeal();
        ASSERT_NE(dealt, nullptr);
        game.DealGameForDealDescription({c.type, ""});
        EXPECT_EQ(game.currDeal(), dealt);
        EXPECT_EQ(online.startLocations, c.onlineStarts);
        logic.reset();
    }
}

TEST_F(CardGameLayer, TheCardGameFeaturesSeeTheSeatsAndTheGameThroughTheController) {
    gm.settings.numberOfPlayersSetting = 3;
    ControllerTest::FakeResults results(table->animations);
    RummyGameLogic& game = MakeLogic(7);
    game.SetResultsPresenter(&results);
    const TBX::Common::TBXIGameLogic& features = game;
    EXPECT_EQ(features.GetCurrentDealBase(), nullptr);
    EXPECT_TRUE(features.GetCurrentDealPlayers().empty());
    game.DealNewGame();
    EXPECT_EQ(features.GetCurrentDealBase(), game.currDeal());
    const auto seats = features.GetCurrentDealPlayers();
    ASSERT_EQ(seats.size(), 3u);
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(seats[seat]->GetPlayerIndex(), seat);
        EXPECT_EQ(seats[seat]->IsHumanPlayer(), seat == 0);
        EXPECT_EQ(seats[seat]->GetUniqueID(), game.GetPlayer(seat)->bot->GetUniqueID());
        EXPECT_EQ(seats[seat]->GetTotalScore(), 0);
    }
    EXPECT_EQ(features.GetPlayerBotDefinition(), game.playerHintsDefinition);
    // The card-game layer's view of the player's state is the game's own.
    const TBX::Common::TBXGameLogic& layer = game;
    EXPECT_EQ(layer.GetTBXPlayerLogicStateBase(), game.logicState());
    EXPECT_FALSE(features.IsRoundResultsShowing());
    EXPECT_FALSE(features.IsGameResultsShowing());
    results.roundResultsShowing = true;
    EXPECT_TRUE(features.IsRoundResultsShowing());
    EXPECT_FALSE(features.IsGameResultsShowing());
    results.roundResultsShowing = false;
    results.gameResultsShowing = true;
    EXPECT_FALSE(features.IsRoundResultsShowing()) << "the game results are no round results";
    EXPECT_TRUE(features.IsGameResultsShowing());
    game.SetResultsPresenter(nullptr);
}

}  // namespace
