/*
 * Plays the game logic through whole app sessions and checks what lasts from one to the next. A
 * World stands for one app start: it loads the saved data, resumes a saved game and runs the first
 * update, after which the tests make moves and pass time in frames of 0.1 s. They then compare
 * stacks, move history, statistics, saved values and the order of analytics events. The fixture
 * supplies the folder, analytics and error log shared by the Worlds of a test, so a second World
 * on the same folder sees what the first one saved.
 */
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/tests/StorageTestSupport.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/recorders/RecordingUIManager.h"

using namespace GameLogicTest;

namespace {

class GameLogicFlow : public StorageTest::StorageEnvironment {
protected:
    // One app start: a fresh store manager, timers, game and game manager.
    struct World {
        // The order matters: the game is linked before the data is loaded, and a saved game can be
        // resumed only once its data is there.
        explicit World(const std::string& folder) : gm(folder) {
            gm.logic = &game;
            gm.LoadAllData();
            game.ResumeSavedGame();
            game.DoFirstUpdate();
        }
        // Timers advance before the game in each frame. Frames(25) passes 2.5 s, enough for the
        // deal animation's fail-safe to end the deal.
        void Frames(int n) {
            for (int i = 0; i < n; ++i) {
                timers.DoUpdate(KVTTimeVals(0.1f, 0.1f));
                game.DoUpdate(KVTTimeVals(0.1f, 0.1f));
            }
        }
        KVTStorageManager storage;
        KVT::Timer::KVTTimerManager timers;
        RecordingUIManager ui;
        TestGame game;
        // Declared last and so destroyed first, while the game it points to still exists.
        TestGameManager gm;
    };

    // Keeps the order and any repeats, so the tests can compare the full sequence of events.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events) names.push_back(e.name);
        return names;
    }
};

TEST_F(GameLogicFlow, DealMoveUndoSaveResumeAndWin) {
    // Lives outside the block so that the order can be compared after the restart.
    std::string order;
    {
        World w(folder);
        w.game.SetLastKnownEntryPoint("PlayMenu");
        w.game.DealGame(w.game.MakeDeal(42), false);
        EXPECT_EQ(w.game.gameState(), KVTGameLogic::State::Dealing);
        w.Frames(3);  // the animation starts on the next frame; the fail-safe ends the deal
        w.Frames(20);
        EXPECT_EQ(w.game.gameState(), KVTGameLogic::State::Normal);
        EXPECT_EQ(w.game.hints.autoHintsScheduled, 1);
        order = w.game.currDealBase()->GetEncodedDealOrder();
        EXPECT_EQ(w.game.currDealBase()->dealEntryPoint, "PlayMenu");

        // Stack 0 starts with 52 cards: 30 go to stack 1, the move of 99 is refused, 22 go to
        // stack 3, and the undo brings those 22 back, which leaves 22, 30, 0, 0.
        w.game.HandleMoveMade(KVTMoveData(0, 1, 30, 0, 0, false));
        w.game.HandleMoveMade(KVTMoveData(0, 2, 99, 0, 0, false));  // refused: too many cards
        w.game.HandleMoveMade(KVTMoveData(0, 3, 22, 0, 0, false));
        w.game.PerformUndo();
        EXPECT_EQ(w.game.stacks, (std::array<int, 4>{22, 30, 0, 0}));
        EXPECT_EQ(w.game.player.moveDataStack.size(), 1u);
        // The full history holds the two accepted moves and the undo itself, while the undo stack
        // above is back to one move. The refused move is in neither.
        EXPECT_EQ(w.game.player.totalMovesDataStack.size(), 3u);
        EXPECT_EQ(w.game.player.undosUsed, 1);
        ASSERT_TRUE(w.gm.SavePreferences(true, false, KVTGameManagerBase::CloudSaveType::DontSave));
    }
    ReopenEnginePrefs();
    World w(folder);  // a new start reads the files back
    ASSERT_NE(w.game.currDealBase(), nullptr);
    EXPECT_EQ(w.game.currDealBase()->GetEncodedDealOrder(), order);
    EXPECT_TRUE(w.game.IsGameInProgress());
    EXPECT_EQ(w.game.stacks, (std::array<int, 4>{22, 30, 0, 0}));
    EXPECT_EQ(w.game.player.moveDataStack.size(), 1u);
    EXPECT_EQ(w.game.player.undosUsed, 1);
    // Resuming the saved game does not count as starting another.
    EXPECT_EQ(w.game.stats.numGamesEverStarted, 1);

    // Drops the events logged so far, so the indexes below count from the winning moves.
    analytics->events.clear();
    w.game.HandleMoveMade(KVTMoveData(0, 3, 22, 0, 0, false));
    // With the 22 cards moved just before, these 30 bring stack 3 to 52 and win the game.
    w.game.HandleMoveMade(KVTMoveData(1, 3, 30, 0, 0, false));
    EXPECT_TRUE(w.game.IsWaitingOnAnimationForGameWon());
    w.Frames(6);
    EXPECT_EQ(w.game.gamesWonFlows, 1);
    EXPECT_EQ(w.game.steps,
              (std::vector<std::string>{"victory:NEW_BEST_ANIM_HEADER", "cards", "results"}));
    // The conversion events go to the conversion analytics, not the event log.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Game won", "Game won", "Games Won: 1"}));
    // The entry point and the undo were both recorded before the restart, so this also shows that
    // they were saved.
    EXPECT_EQ(analytics->events[1].parameters.at("deal_entry_point"), "PlayMenu");
    EXPECT_EQ(analytics->events[1].parameters.at("Undos"), "1");
    EXPECT_EQ(w.game.lastGameScoreInfo, "Won");
    EXPECT_FALSE(w.game.IsGameInProgress());
}

// One deal logs "Game dealt" twice, and only the first of the two moves logs "Game first move".
TEST_F(GameLogicFlow, DealAnalyticsAndFirstMoveInOrder) {
    World w(folder);
    w.game.DealGame(w.game.MakeDeal(1), false);
    w.game.HandleMoveMade(KVTMoveData(0, 1, 1, 0, 0, false));
    w.game.HandleMoveMade(KVTMoveData(0, 1, 1, 0, 0, false));
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"Game dealt", "Game dealt", "Game first move"}));
    EXPECT_EQ(analytics->events[0].parameters.at("parameter_random_seed"), "1");
    // Leaving a game with moves made counts it as lost.
    w.game.DealGame(w.game.MakeDeal(2), false);
    // Index 3 follows the three events above, so the loss is logged before anything about the new
    // deal.
    EXPECT_EQ(EventNames()[3], "Game lost");
    EXPECT_EQ(w.game.stats.numGamesLost, 1);
}

TEST_F(GameLogicFlow, SavingSettlesAPendingWinWithoutNestedSaves) {
    World w(folder);
    w.game.DealGame(w.game.MakeDeal(5), false);
    w.Frames(25);
    // All 52 cards go over in one move. No frames run afterwards, so the win is still waiting for
    // its animation when the save begins.
    w.game.HandleMoveMade(KVTMoveData(0, 3, 52, 0, 0, false));
    ASSERT_TRUE(w.game.IsWaitingOnAnimationForGameWon());
    // The won flow asks for a forced save of its own while this save runs.
    ASSERT_TRUE(w.gm.SavePreferences(true, false, KVTGameManagerBase::CloudSaveType::DontSave));
    EXPECT_EQ(w.game.gamesWonFlows, 1);
    EXPECT_EQ(w.gm.savesWritten, 2);  // the outer save, then the held-back one, never nested
    KVTIStorageReader& r = w.storage.GetAndReloadStorageReader(folder);
    EXPECT_EQ(r.GetString(KVTGameLogic::LAST_GAME_SCORE_INFO_KEY, std::string()), "Won");
    EXPECT_FALSE(r.HasKey(TestGame::STACKS_KEY));  // not saved as a game in progress
    EXPECT_EQ(r.GetInt(KVTStatisticsBase::GAMES_WON_KEY, 0), 1);
}

TEST_F(GameLogicFlow, ADamagedSavedDealIsNotResumedNorCountedAsALoss) {
    // A deal's values are stored under the prefix followed by the deal's own key, so the damage
    // below hits the current deal.
    const std::string orderKey = std::string(KVTGameLogic::CURR_DEAL_PREFIX_KEY) +
                                 std::string(KVTDealBase::CARD_ORDER_LIST_KEY);
    const std::string typeKey =
        std::string(KVTGameLogic::CURR_DEAL_PREFIX_KEY) + std::string(KVTDealBase::TYPE_KEY);
    using Damage = std::function<void(KVT::Common::KVTDictionaryStorage&)>;
    const std::vector<std::pair<const char*, Damage>> damages = {
        {"garbled order", [&](auto& s) { s.SetString(orderKey, std::string("14zz")); }},
        {"empty order", [&](auto& s) { s.SetString(orderKey, std::string()); }},
        {"no deal type", [&](auto& s) { s.SetInt(typeKey, 0); }},
    };
    for (const auto& [name, damage] : damages) {
        // Outlives the World that fills it, so the data can be damaged and then loaded by a new
        // game.
        KVT::Common::KVTDictionaryStorage store;
        {
            World w(folder);
            w.game.DealGame(w.game.MakeDeal(8), false);
            w.Frames(25);
            // A move has been made, so leaving this game in the normal way would count as a loss;
            // that gives the zero losses below their meaning.
            w.game.HandleMoveMade(KVTMoveData(0, 1, 3, 0, 0, false));
            w.game.SaveMyData(store);
        }
        damage(store);
        // Emptied here so that an error found below can only come from loading the damaged data.
        errors.clear();
        analytics->events.clear();
        KVT::Timer::KVTTimerManager timers;
        RecordingUIManager ui;
        TestGame game;
        TestGameManager gm(folder);
        gm.logic = &game;
        game.LoadMyData(store);
        EXPECT_FALSE(game.IsGameInProgress()) << name;
        ASSERT_FALSE(errors.empty()) << name;
        // Returns false because nothing was resumed, although a new deal was started.
        EXPECT_FALSE(game.ResumeSavedGameOrDealNext()) << name;
        EXPECT_EQ(game.nextGamesDealt, 1) << name << ": a new deal starts";
        EXPECT_TRUE(game.IsGameInProgress()) << name;
        EXPECT_EQ(game.stats.numGamesLost, 0) << name << ": never counted as lost";
        EXPECT_TRUE(std::none_of(analytics->events.begin(), analytics->events.end(),
                                 [](const auto& e) { return e.name == "Game lost"; }))
            << name;
    }
}

// No winning-deal, daily or event manager is created here, so each request has to end in an
// ordinary next game, not in no game at all.
TEST_F(GameLogicFlow, FeatureDealsWithoutTheirManagersDealTheNextGame) {
    World w(folder);
    using Entry = std::function<void(TestGame&)>;
    const std::vector<std::pair<const char*, Entry>> entries = {
        {"winning id", [](TestGame& g) { g.DealWinningGame(12, {}, false); }},
        {"daily", [](TestGame& g) { g.DealDailyChallenge(KVT::System::DateTime(2024, 1, 2), {}); }},
        {"weekly",
         [](TestGame& g) {
             g.DealGameForDealDescription({KVTDealBase::Type::WeeklyEvent, ""});
         }},
        {"holiday",
         [](TestGame& g) {
             g.DealGameForDealDescription({KVTDealBase::Type::HolidayEvent, ""});
         }},
        {"tutorial",
         [](TestGame& g) {
             g.DealGameForDealDescription({KVTDealBase::Type::Tutorial, ""});
         }},
    };
    for (const auto& [name, deal] : entries) {
        // All entries share one World, so the counter keeps growing and is read again before each
        // deal.
        int before = w.game.nextGamesDealt;
        deal(w.game);
        EXPECT_EQ(w.game.nextGamesDealt, before + 1) << name;
        EXPECT_TRUE(w.game.IsGameInProgress()) << name;
    }
}

TEST(GameLogicVisuals, RandomBackgroundNeverPicksThePhotoAndToleratesShortLists) {
    struct Case {
        int count;
        bool changes;
    };
    // The count includes the photo: 1 means only the photo, 2 leaves one background to pick and 5
    // leaves four.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{5, true}}) {
        TestGame game;
        auto start = std::make_shared<KVTBackgroundDefinition>();
        // Outside the ids given below, which run from 0 to 3 at most.
        start->_uniqueId = 99;
        game.currentBackground = start;
        for (int i = 0; i < c.count; ++i) {
            auto bg = std::make_shared<KVTBackgroundDefinition>();
            // A count of 5 gives the ids 0, 1, 2, 3 and -1.
            bg->_uniqueId = i + 1 == c.count ? -1 : i;  // the last entry is the photo
            game.backgroundDefinitions.push_back(bg);
        }
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            game.ChangeToRandomBackground(seed);
            ASSERT_NE(game.currentBackground, nullptr);
            EXPECT_GE(game.currentBackground->UniqueId(), 0) << c.count;
            // back() on an empty list is undefined, so an empty list is compared with null.
            EXPECT_NE(game.currentBackground, game.backgroundDefinitions.empty()
                                                  ? nullptr
                                                  : game.backgroundDefinitions.back());
        }
        EXPECT_EQ(game.currentBackground != start, c.changes) << c.count;
    }
}

}  // namespace
