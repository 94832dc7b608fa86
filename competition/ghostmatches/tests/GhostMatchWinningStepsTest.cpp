// The winning steps of a ghost match on the game logic's test game: the won
// animation placed over the playfield, the XP of the game logic's result in
// the bonus header and the progression steps, and a losing user's steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "competition/ghostmatches/tests/GhostMatchTestKind.h"
#include "engine/core/Object.h"
#include "foundations/tests/StorageTestSupport.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTCardStack.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Multiplayer::Testing {
namespace {

using Exp = Common::KVTGameWonExpResult;

struct WinningSteps : StorageTest::StorageEnvironment {
    Timer::KVTTimerManager timers;
    GameLogicTest::TestGame game;
    GameLogicTest::TestGameManager gm;
    TestReplayer replayer;
    WinningSteps() : gm(folder) {
        gm.logic = &game;
        replayer.InitializeReplayer(&game, {}, nullptr, nullptr);
        replayer.wonAnimation = std::make_shared<Common::KVTIWinningAnimation>(2.0f);
    }
};

TEST_F(WinningSteps, AWinnerGetsTheAnimationOverThePlayfieldAndTheGamesXP) {
    struct Case {
        std::vector<Exp::Bonus> bonuses;
        std::int32_t total;
        bool bonusHeader;
    };
    const Case cases[] = {
        {{}, 100, false},
        {{{Exp::BonusType::FlatBonus, 5}}, 105, false},  // the flat bonus is no priority bonus
        {{{Exp::BonusType::FirstWinOfTheDay, 50}}, 150, true},
    };
    replayer.playerScore = 5;
    for (const auto& c : cases) {
        game.gameWonFeatureResults().expResult = Exp(100, c.bonuses);
        EXPECT_EQ(replayer.GetTotalXPApplied(), c.total);
        EXPECT_EQ(replayer.GetBonusXPHeader().empty(), !c.bonusHeader);
    }
    // The playfield offers two piles to the animation as its foundations.
    auto& first = game.world.CreateObject("Pile1").Add<Common::KVTCardStack>();
    auto& second = game.world.CreateObject("Pile2").Add<Common::KVTCardStack>();
    game.playfield.winningAnimationPiles = {&first, &second};
    const auto steps = replayer.GetMultiplayerWinningSequences();
    const auto& placed = replayer.wonAnimation->placement;
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->foundations, (std::vector<Common::KVTCardStack*>{&first, &second}));
    EXPECT_EQ(placed->deck, game.playfield.deck());
    EXPECT_EQ(placed->winningRect.width, game.playfield.GetWinningRect().width);
    EXPECT_EQ(placed->currentCardRect.height, game.playfield.GetCurrentCardRect().height);
    // The won animation is one of the steps.
    EXPECT_NE(std::find(steps.begin(), steps.end(), replayer.wonAnimation), steps.end());
}

// A match begins without the animation the table's last deal prepared.
TEST_F(WinningSteps, AMatchForgetsTheCollectionsCachedAnimation) {
    Common::KVTWinningAnimations& collection = game.UseCollection();
    game.CacheWinningAnimation();
    ASSERT_NE(collection.cachedAnimation, nullptr);
    replayer.PrepareForMultiplayerMatch(&game);
    EXPECT_EQ(collection.cachedAnimation, nullptr);
    EXPECT_EQ(collection.cachedAnimationName, "");
}

TEST_F(WinningSteps, ALosingUserGetsNoAnimationAndNoXP) {
    replayer.opponentScore = 5;
    game.gameWonFeatureResults().expResult.reset();
    EXPECT_EQ(replayer.GetTotalXPApplied(), 0);
    EXPECT_EQ(replayer.GetBonusXPHeader(), "");
    EXPECT_TRUE(replayer.GetMultiplayerWinningSequences().empty());
    EXPECT_FALSE(replayer.wonAnimation->placement.has_value());
}

}  // namespace
}  // namespace KVT::Multiplayer::Testing
