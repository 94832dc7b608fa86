// The end of a round as the rest of the app sees it: the round's scoring
// presentation counts as part of the end sequence (the back key, the prompts
// and the streak wait for it) and a tap on the table ends it at once; the
// play button glows once a finished game's end steps are over; a level-up
// takes the progression bar down between rounds and leaves it up for the
// game's results.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/base/winning/KVTILevelUpSequence.h"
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

// A level-up step that keeps what the controller asks of it, from the
// level-up view's own start (the bar goes down as it closes).
class LevelUpStep : public KVT::Common::KVTTimedSequence, public KVT::Common::KVTILevelUpSequence {
public:
    LevelUpStep() : KVTTimedSequence(KVT::Common::KVTWinningSequenceKind::LevelUp, 0.0f) {}
    void SetHideProgressionUIAfterClose(bool hide) override { hideProgressionUIAfterClose = hide; }
    bool hideProgressionUIAfterClose = true;
};

// Every round's end brings a level.
class LevelEveryRound : public KVT::Testing::RecordingProgressionManager {
public:
    LevelEveryRound() { expPerWin = expPerLevel; }
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateLevelUpSequence(
        std::uint32_t, std::uint32_t) override {
        steps.push_back(std::make_shared<LevelUpStep>());
        return steps.back();
    }
    std::vector<std::shared_ptr<LevelUpStep>> steps;
};

class RoundEndLevelUps : public RoundEndSequence {
protected:
    LevelEveryRound progression;
    KVT::Testing::RecordingUIManager ui;
};

TEST_F(RoundEndLevelUps, TheBarGoesDownAfterARoundsLevelUpAndStaysForTheGamesResults) {
    FakeResults results(table->animations);
    RummyGameLogic& game = Start(results);
    PlayToTheGamesResults(game, results);
    ASSERT_EQ(results.gameResults, 1);
    const auto& steps = progression.steps;
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(results.roundResults + 1))
        << "a level-up at every round's end";
    ASSERT_GE(steps.size(), 2u) << "a round before the last";
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        EXPECT_TRUE(steps[i]->hideProgressionUIAfterClose) << "round " << i + 1;
    EXPECT_FALSE(steps.back()->hideProgressionUIAfterClose) << "the game's last round";
    game.SetResultsPresenter(nullptr);
}

}  // namespace
