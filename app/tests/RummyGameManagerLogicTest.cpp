// The Rummy game manager over a real controller: the world-cup campaign
// links, the rate prompt's flag after a completed game, and clearing the
// current deal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/GameManagerFixture.h"
#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/tests/ControllerTableStandIn.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelPlayerScore.h"

namespace {

using KVT::Common::KVTLinkManager;
using KVT::Common::KVTMessageBoxConfig;
using Rummy::Controller::RummyGameLogic;

class GameManagerWithLogic : public AppTest::GameManagerFixture {
protected:
    void SetUp() override {
        Start("rummy-logic-test");
        Rummy::Bots::RummyBotAssetReader reader(ControllerTest::BotAssets());
        manager->bots = reader.LoadDefinitions();
        logic = std::make_unique<RummyGameLogic>(*manager, standIn.table, nullptr);
        manager->gameLogic = logic.get();
        manager->promptServices.showMessageBox = [this](KVTMessageBoxConfig box) {
            boxes.push_back(std::move(box));
        };
    }
    void TearDown() override {
        manager->gameLogic = nullptr;
        logic.reset();
        GameManagerFixture::TearDown();
    }
    // A pending link of the campaign key "c".
    static KVTLinkManager::PendingLink Link(const std::string& campaign, bool deferred) {
        KVTLinkManager::PendingLink link;
        link.handledKey = "c";
        link.queryParameters["c"] = campaign;
        link.deeplinkOpenType = deferred ? KVTLinkManager::DeeplinkOpenType::InstallReferrer
                                         : KVTLinkManager::DeeplinkOpenType::None;
        return link;
    }

    ControllerTest::StandInTable standIn;
    std::unique_ptr<RummyGameLogic> logic;
    std::vector<KVTMessageBoxConfig> boxes;
};

TEST_F(GameManagerWithLogic, WorldCupLinksCountWhenDirectOrBeforeTheTutorialWasDismissed) {
    struct Case {
        const char* campaign;
        bool deferred;
        bool tutorialDismissed;
        int players;
        const char* rewritten;
        bool willStart;
    };
    const Case cases[] = {
        {"WorldCup2026", false, true, 2, "worldcup", true},
        {"worldcup", true, false, 2, "worldcup", true},
        // A deferred link after the tutorial was dismissed is only marked.
        {"worldcup", true, true, 2, "worldcup-excluded", false},
        // Counted, but the flow needs a two-player game.
        {"worldcup", false, false, 3, "worldcup", false},
        {"worldcup", false, false, 4, "worldcup", false},
        // Another campaign is left as it came.
        {"spring", false, false, 2, "spring", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.campaign) + (c.deferred ? " deferred" : " direct") +
                     " players " + std::to_string(c.players));
        logic->willStartWorldCupFlow = false;
        logic->hasCompletedWorldCupFlow = false;
        logic->hasStartupFtueBeenDismissed = c.tutorialDismissed;
        manager->settings.numberOfPlayersSetting = c.players;
        auto link = Link(c.campaign, c.deferred);
        // Waiting for the first update: the tutorial check starts the flow.
        manager->AttemptHandleLink(link, KVTLinkManager::DoFirstUpdateFinished);
        EXPECT_EQ(link.queryParameters["c"], c.rewritten);
        EXPECT_EQ(logic->willStartWorldCupFlow, c.willStart);
    }
    // A player who completed the flow keeps the link as it came.
    logic->willStartWorldCupFlow = false;
    logic->hasCompletedWorldCupFlow = true;
    auto link = Link("WorldCup", false);
    manager->AttemptHandleLink(link, KVTLinkManager::DoFirstUpdateFinished);
    EXPECT_EQ(link.queryParameters["c"], "WorldCup");
    EXPECT_FALSE(logic->willStartWorldCupFlow);
}

TEST_F(GameManagerWithLogic, AGameThePersonFinishedFirstLetsTheRatePromptShowUnlessDriven) {
    manager->settings.numberOfPlayersSetting = 2;
    logic->DoFirstUpdate();
    logic->DealNewGame();
    const auto& players = logic->GetPlayers();
    ASSERT_EQ(players.size(), 2u);
    manager->appRater.SetupWithListOfPromptDays(0, 14, {0});
    manager->appRater.Reset(KVT::Common::KVTDateTime::Now().AddDays(-1));
    // The game's totals as its last round left them.
    auto finish = [&](int person, int opponent) {
        logic->activeGameModel().GetPlayerScore(0).totalScore = person;
        logic->activeGameModel().GetPlayerScore(1).totalScore = opponent;
    };

    finish(40, 120);
    EXPECT_FALSE(manager->AttemptToShowAppRater()) << "the person came second";
    EXPECT_FALSE(manager->canShowAppRaterAfterGameWon);
    finish(150, 120);
    manager->PrepareAppRater();
    EXPECT_TRUE(manager->canShowAppRaterAfterGameWon);
    // The test driver's game asks nobody.
    manager->isDrivenGame = true;
    EXPECT_FALSE(manager->AttemptToShowAppRater());
    EXPECT_TRUE(boxes.empty());
    manager->isDrivenGame = false;
    EXPECT_TRUE(manager->AttemptToShowAppRater());
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(GameManagerWithLogic, GoingToTheBackgroundStopsTheGameplayTimerAndSendsQueuedEvents) {
    using States = KVT::Timer::KVTTimerBase::States;
    logic->DoFirstUpdate();
    logic->DealNewGame();
    auto* state = logic->logicStateBase();
    ASSERT_TRUE(state && state->gameplayTimer);
    auto& timer = *state->gameplayTimer;
    timer.SetTimerState(States::Running);
    timer.SetTime(10.4f);
    std::vector<std::string> order;
    manager->SetAction("KVTAnalyticsManager.OnPause", [&] {
        order.push_back("analytics pause");
        EXPECT_EQ(timer.currentState(), States::Running);
    });
    manager->SetAction("KVTAnalyticsManager.SendQueuedEvents", [&] {
        order.push_back("send queued");
        EXPECT_EQ(timer.currentState(), States::Paused) << "the timer stops before the events go";
    });
    manager->OnPause(true);
    EXPECT_EQ(order, (std::vector<std::string>{"analytics pause", "send queued"}));
    EXPECT_EQ(timer.currentState(), States::Paused);
    // A repeated notice does nothing.
    manager->OnPause(true);
    EXPECT_EQ(order.size(), 2u);
    // Coming back counts the part-second the timer had begun as a whole one.
    manager->OnPause(false);
    EXPECT_FLOAT_EQ(timer.time(), 11.0f);
}

// With back-button undo on, letting the back key go undoes one move and ends
// the hold-undo; without the setting nothing is undone.
TEST_F(GameManagerWithLogic, WithBackButtonUndoTheBackKeysReleaseUndoesOnce) {
    struct CountingLogic : RummyGameLogic {
        using RummyGameLogic::RummyGameLogic;
        void PerformUndo() override { ++undos; }
        int undos = 0;
    };
    for (const bool undoSetting : {true, false}) {
        SCOPED_TRACE(undoSetting ? "back-button undo on" : "off");
        CountingLogic counting(*manager, standIn.table, nullptr);
        manager->gameLogic = &counting;
        bool down = false, held = false;
        manager->backKeyWentDown = [&] { return down; };
        manager->backKeyHeld = [&] { return held; };
        manager->Frame(0.016f);  // the first update loads the settings
        manager->userSettings.backButtonUndo = undoSetting;
        down = held = true;
        manager->Frame(0.016f);
        down = false;
        manager->Frame(0.016f);
        EXPECT_EQ(counting.undos, 0);  // not while the key is held
        held = false;
        manager->Frame(0.016f);
        manager->Frame(0.016f);
        EXPECT_EQ(counting.undos, undoSetting ? 1 : 0);
        EXPECT_FALSE(counting.IsPerformingChainUndo());
        manager->backKeyWentDown = nullptr;
        manager->backKeyHeld = nullptr;
        manager->gameLogic = logic.get();
    }
}

TEST_F(GameManagerWithLogic, AnAccountSwitchLeavesNoCurrentDeal) {
    logic->DoFirstUpdate();
    logic->DealNewGame();
    auto* state = logic->playerLogicStateBase();
    ASSERT_TRUE(state && state->currDealBase());
    manager->ResetPlayerAccountData();
    EXPECT_EQ(state->currDealBase(), nullptr);
}

TEST_F(GameManagerWithLogic, ClearingTheDealZeroesTheHeaderThenReadiesATournamentGame) {
    std::vector<std::string> order;
    manager->SetAction("KVTInGameHUD.ResetHeaderValues", [&order] { order.push_back("header"); });
    logic->DoFirstUpdate();
    logic->DealNewGame();
    // Without timed tournaments the header is reset and nothing else is asked.
    manager->ClearCurrDeal();
    EXPECT_EQ(order, std::vector<std::string>{"header"});
    EXPECT_FALSE(logic->IsGameInProgress());

    // A registered tournament kind readies the look of a tournament game.
    struct Tourneys : TBX::DynamicEvent::TimedTourney::Testing::TestTourneyManager {
        explicit Tourneys(std::vector<std::string>& o)
            : TestTourneyManager(TBX::DynamicEvent::TimedTourney::Testing::MakeTourneySchedule()),
              order(o) {}
        void PrepareCustomizationForTournamentGameIfNeeded() override {
            order.push_back("tournament");
        }
        std::vector<std::string>& order;
    };
    TBX::DynamicEvent::Testing::TestCollection events;
    events.Register(std::make_shared<Tourneys>(order));
    order.clear();
    manager->ClearCurrDeal();
    EXPECT_EQ(order, (std::vector<std::string>{"header", "tournament"}));
}

}  // namespace
