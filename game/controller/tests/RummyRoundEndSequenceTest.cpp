// The end of a round as the rest of the app sees it: the round's scoring
// presentation counts as part of the end sequence (the back key, the prompts
// and the streak wait for it) and a tap on the table ends it at once; the
// play button glows once a finished game's end steps are over.
#include <gtest/gtest.h>

#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;

namespace {

class RoundEndSequence : public ControllerFixture {
protected:
    RummyGameLogic& Start(FakeResults& results) {
        RummyGameLogic& game = MakeWholeGameLogic(2, 1, 21);
        game.SetResultsPresenter(&results);
        game.DealNewGame();
        return game;
    }
};

TEST_F(RoundEndSequence, TheScoringIsPartOfTheEndSequenceAndATapEndsItAtOnce) {
    FakeResults results(table->animations);
    RummyGameLogic& game = Start(results);
    ASSERT_TRUE(PlayUntilTheScoring(game));
    EXPECT_TRUE(game.IsDoingWinningSequence());
    EXPECT_FALSE(game.gameWonPendingAnim);
    // A tap on the table, as the table's touch input reports it.
    game.OnTouchStarted({});
    EXPECT_EQ(results.scoringEndedNow, 1);
    EXPECT_FALSE(game.isRunningRummyScoringFlow);
    EXPECT_TRUE(game.gameWonPendingAnim) << "the won flow runs on the next frame";
    // The won flow's steps, then the round's results.
    for (int f = 0; f < 2000 && results.roundResults + results.gameResults == 0; ++f) Frames(1);
    EXPECT_EQ(results.roundResults, 1);
    // A tap while the person plays ends nothing.
    game.DealNextRound();
    Frames(8);
    ASSERT_FALSE(game.isRunningRummyScoringFlow);
    game.OnTouchStarted({});
    EXPECT_EQ(results.scoringEndedNow, 1);
    EXPECT_FALSE(game.IsDoingWinningSequence());
    game.SetResultsPresenter(nullptr);
}

TEST_F(RoundEndSequence, ThePlayButtonGlowsOnlyOnceAFinishedGamesEndStepsAreOver) {
    FakeResults results(table->animations);
    RummyGameLogic& game = Start(results);
    Frames(8);
    EXPECT_FALSE(game.ShouldGlowPlayButton()) << "a game being played";
    ASSERT_TRUE(PlayUntilTheScoring(game));
    EXPECT_FALSE(game.ShouldGlowPlayButton()) << "a round being scored";
    PlayToTheGamesResults(game, results);
    ASSERT_EQ(results.gameResults, 1);
    EXPECT_TRUE(game.ShouldGlowPlayButton());
    // The game's results, shown as the end of its flow, not as at a start.
    EXPECT_EQ(results.gameResultsContexts, (std::vector<std::pair<bool, bool>>{{true, false}}));
    game.SetResultsPresenter(nullptr);
}

}  // namespace
