// The round's scoring presentation on a screen that keeps its orientation:
// locked when the presentation starts, given back to the person's setting
// when it ends; a flow told to skip the presentation never locks.
#include <gtest/gtest.h>

#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;

namespace {

class ScoringOrientation : public ControllerFixture {};

TEST_F(ScoringOrientation, TheScreenIsLockedOnlyWhileTheScoringPresentationRuns) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "presentation skipped" : "presentation played");
        gm.orientationCalls.clear();
        RummyGameLogic& game = MakeWholeGameLogic(2, 1, 41);
        FakeResults results(table->animations);
        game.SetResultsPresenter(&results);
        game.DealNewGame();
        game.willSkipEndGameScoringFlow = skip;
        game.ScoreRound();
        if (skip) {
            EXPECT_EQ(results.scoringPresentations, 0);
            EXPECT_FALSE(game.willSkipEndGameScoringFlow);  // once only
            EXPECT_EQ(gm.orientationCalls, std::vector<std::string>{"restore"});
        } else {
            EXPECT_EQ(results.scoringPresentations, 1);
            EXPECT_EQ(gm.orientationCalls, std::vector<std::string>{"lock"});
            table->animations.Advance();  // the presentation ends
            EXPECT_EQ(gm.orientationCalls, (std::vector<std::string>{"lock", "restore"}));
        }
        EXPECT_TRUE(game.gameWonPendingAnim);
        logic.reset();
    }
}

}  // namespace
