// A whole two-seat game through the controller with the screens shown by the
// UI manager: every round end shows the round results with the model's
// scores, Next on the screen deals the next round, and the game end shows
// the game results, whose Next deals a new game.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/RecordingOnlineSession.h"
#include "game/controller/tests/leagues/FakeRummyLeaguesManager.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/results/RummyResultsScreenHost.h"
#include "game/results/RummyResultsScreens.h"
#include "game/results/RummyRoundResultsController.h"
#include "game/results/tests/ScreensWorld.h"

namespace ResultsTest {
namespace {

using Rummy::Results::RummyResultsScreens;

// The banner's header for the round just scored: by the person's points at
// 15, 30 and 40; a computer player's win or a small one is a plain round end.
std::string ExpectedHeader(Rummy::Controller::RummyGameLogic& game) {
    if (game.IsGameCompleted()) return "Game Over";
    const auto result = game.activeGameModel().currentRound()->roundResult();
    if (result->didTie()) return "It's a Tie!";
    const int points = result->winner()->finalScore;
    if (result->winnerIndex != 0 || points < 15) return "Round Over";
    if (points < 30) return "Good Round!";
    if (points < 40) return "Great Round!";
    return "Excellent!";
}

class ScreensGame : public ControllerTest::ControllerFixture {
protected:
    std::unique_ptr<ScreensWorld> ui;
    std::unique_ptr<RummyResultsScreens> screens;
    void TearDown() override {
        if (logic) logic->SetResultsPresenter(nullptr);
        screens.reset();
        ui.reset();
        ControllerFixture::TearDown();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) ui->Step(0.05f);
    }
    // Plays the dealt game until the first round results show.
    void PlayToTheFirstRoundResults(Rummy::Controller::RummyGameLogic& game) {
        for (int frame = 0;
             frame < 200000 && screens->showing() == RummyResultsScreens::Showing::None; ++frame) {
            PlayPerson(game);
            if (HasFatalFailure()) return;
            ui->Step(0.02f);
            Frames(1);
        }
        ASSERT_EQ(screens->showing(), RummyResultsScreens::Showing::RoundResults);
    }
};

TEST_F(ScreensGame, RoundEndsShowTheirScreensAndNextLeadsOn) {
    ui = std::make_unique<ScreensWorld>(1280, 720);
    auto& game = MakeWholeGameLogic(2, 1, 5);
    screens = std::make_unique<RummyResultsScreens>(game);
    // Each seat's avatar picture reaches its score box.
    std::vector<std::shared_ptr<Engine::Texture>> pictures{std::make_shared<Engine::Texture>(4, 4),
                                                           std::make_shared<Engine::Texture>(4, 4)};
    screens->avatarPicture = [&](int seat) { return pictures.at(static_cast<std::size_t>(seat)); };
    screens->AttachScreens(ui->ui(), ui->world());
    auto scoringStage = ui->MakeScoringStage();
    screens->SetScoringStage(scoringStage.get());
    game.SetResultsPresenter(screens.get());
    game.DealNewGame();
    const auto& host = *screens->screenHost();
    int rounds = 0;
    std::vector<std::string> banners;
    std::vector<std::string> expectedBanners;
    bool bannerThisRound = false;
    std::vector<std::string> winnerScores;  // of the first round's presentation
    bool scoringSaved = false;
    for (int frame = 0; frame < 200000 && !ui->GameResultsShown(host); ++frame) {
        if (rounds == 0) {
            const ShownScoringView view = ui->ScoringView(*scoringStage);
            if (view.winnerShown &&
                (winnerScores.empty() || winnerScores.back() != view.winnerScore)) {
                winnerScores.push_back(view.winnerScore);
                if (!scoringSaved && view.winnerScore[0] == '+') {
                    ui->RenderAndSave("whole_game_scoring_view");
                    scoringSaved = true;
                }
            }
        }
        if (const ShownBanner banner = ui->Banner(host); banner.shown && !bannerThisRound) {
            // The banner comes first in the round end's steps.
            bannerThisRound = true;
            banners.push_back(banner.header);
            EXPECT_EQ(
                KVT::Common::SequenceKindOf(game.winningSequencesQueue().currWinningSequence()),
                KVT::Common::KVTWinningSequenceKind::Victory);
            expectedBanners.push_back(ExpectedHeader(game));
            if (rounds == 0) ui->RenderAndSave("whole_game_victory_banner");
        }
        if (screens->showing() == RummyResultsScreens::Showing::RoundResults) {
            ++rounds;
            bannerThisRound = false;
            Steps(30);  // the count-up
            const ShownRoundResults shown = ui->RoundResults(host);
            ASSERT_TRUE(shown.shown);
            EXPECT_EQ(shown.header, "Round " + std::to_string(rounds) + " Results");
            ASSERT_EQ(shown.totals.size(), 2u);
            for (std::size_t i = 0; i < 2; ++i) {
                const auto& box = screens->content().boxes[i];
                EXPECT_EQ(shown.totals[i], box.totalScoreText);
                EXPECT_EQ(shown.rounds[i], box.roundScoreText);
                EXPECT_EQ(box.totalScoreText,
                          std::to_string(game.GetPlayer(box.seat)->GetTotalScore()));
                EXPECT_EQ(box.avatar, pictures[static_cast<std::size_t>(box.seat)]);
            }
            if (rounds == 1) {
                ui->RenderAndSave("whole_game_round_results");
                // A seat's new picture reaches the shown boxes at once.
                pictures[0] = std::make_shared<Engine::Texture>(4, 4);
                screens->UpdateRoundResultsAvatars();
                const auto* element = host.roundResultsScreen()->currentlyDisplayedElement;
                ASSERT_NE(element, nullptr);
                for (std::size_t i = 0; i < 2; ++i) {
                    const int seat = element->finalScoreOrderedSeats[i];
                    const auto& shownSprite = element->scoreBoxes[i]->avatar->GetSprite();
                    ASSERT_TRUE(shownSprite.has_value());
                    EXPECT_EQ(shownSprite->GetTexture(), pictures[static_cast<std::size_t>(seat)]);
                    EXPECT_EQ(screens->content().boxes[i].avatar,
                              pictures[static_cast<std::size_t>(screens->content().boxes[i].seat)]);
                }
                // The winner's label went from the total before the round to
                // "+" and the round's points; the view is gone now.
                const auto& winnerBox = screens->content().boxes[0];
                ASSERT_GE(winnerScores.size(), 2u);
                EXPECT_EQ(winnerScores.front(), "0");
                EXPECT_EQ(winnerScores.back(), winnerBox.roundScoreText);
                EXPECT_FALSE(ui->ScoringView(*scoringStage).shown);
            }
            ui->PressRoundResultsNext(host);
            EXPECT_EQ(screens->showing(), RummyResultsScreens::Showing::None);
        }
        PlayPerson(game);
        if (HasFatalFailure()) return;
        ui->Step(0.02f);
        Frames(1);
    }
    ASSERT_TRUE(ui->GameResultsShown(host));
    EXPECT_EQ(banners, expectedBanners);
    ASSERT_EQ(banners.size(), static_cast<std::size_t>(rounds + 1));
    EXPECT_EQ(banners.back(), "Game Over");
    EXPECT_GE(rounds, 1);
    Steps(30);
    const auto& content = screens->gameContent();
    ASSERT_EQ(content.players.size(), 2u);
    for (const auto& player : content.players)
        EXPECT_EQ(player.avatar, pictures[static_cast<std::size_t>(player.seat)]);
    EXPECT_GE(content.players[0].totalScore, game.score()->pointThreshold);
    ui->RenderAndSave("whole_game_game_results");
    ui->PressGameResultsNext(host);
    EXPECT_FALSE(ui->GameResultsShown(host));
    EXPECT_EQ(screens->showing(), RummyResultsScreens::Showing::None);
    EXPECT_EQ(game.logicState()->currentRoundIndex, 1) << "a new game was dealt";
}

}  // namespace
}  // namespace ResultsTest

namespace ResultsTest {
namespace {

// While the round results cover the table, the table's plays wait for them
// to go; without a screen up they run at once.
TEST_F(ScreensGame, TheTablesPlaysWaitWhileTheRoundResultsCoverIt) {
    ui = std::make_unique<ScreensWorld>(1280, 720);
    auto& game = MakeWholeGameLogic(2, 1, 5);
    screens = std::make_unique<RummyResultsScreens>(game);
    EXPECT_FALSE(screens->IsNonDismissingViewDisplayed()) << "not attached";
    screens->AttachScreens(ui->ui(), ui->world());
    game.SetResultsPresenter(screens.get());
    EXPECT_FALSE(screens->IsNonDismissingViewDisplayed());
    game.DealNewGame();
    const auto& host = *screens->screenHost();
    PlayToTheFirstRoundResults(game);
    if (HasFatalFailure()) return;
    Steps(30);
    EXPECT_TRUE(screens->IsNonDismissingViewDisplayed());
    int ran = 0;
    game.AttemptViewBlockableCallback([&ran] { ++ran; });
    EXPECT_EQ(ran, 0);
    game.OnBlockingViewDismissed();
    EXPECT_EQ(ran, 1);
    ui->PressRoundResultsNext(host);
    Steps(30);
    EXPECT_FALSE(screens->IsNonDismissingViewDisplayed());
}

// A HUD that notes each stop of its running animations.
struct CancelNotingHUD : ControllerTest::QuietHUD {
    void CancelAllCurrentAnimations(bool isUndoCancel) override { cancels.push_back(isUndoCancel); }
    std::vector<bool> cancels;
};

// When the round results' count-up ends, its clean-up stops the HUD's
// running animations.
TEST_F(ScreensGame, TheCountUpsCleanUpStopsTheHUDsAnimations) {
    ui = std::make_unique<ScreensWorld>(1280, 720);
    CancelNotingHUD hud;
    auto& game = MakeWholeGameLogic(2, 1, 5, &hud);
    screens = std::make_unique<RummyResultsScreens>(game);
    screens->AttachScreens(ui->ui(), ui->world());
    game.SetResultsPresenter(screens.get());
    game.DealNewGame();
    PlayToTheFirstRoundResults(game);
    if (HasFatalFailure()) return;
    const auto* element = screens->screenHost()->roundResultsScreen()->currentlyDisplayedElement;
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(element->IsCountUpPlaying()) << "the round had a winner";
    const std::size_t before = hud.cancels.size();
    for (int i = 0; i < 400 && element->IsCountUpPlaying(); ++i) ui->Step(0.05f);
    ASSERT_FALSE(element->IsCountUpPlaying());
    ASSERT_EQ(hud.cancels.size(), before + 1);
    EXPECT_FALSE(hud.cancels.back()) << "not an undo's cancel";
    game.SetResultsPresenter(nullptr);
}

}  // namespace
}  // namespace ResultsTest

namespace ResultsTest {
namespace {

// A leagues double whose points for a player differ from every placement's
// (100 - 10 * placement), noting what it was asked.
class PointsLeagues : public LeaguesTest::FakeRummyLeaguesManager {
public:
    std::int32_t GetPointsForPlayer(int seat,
                                    const std::vector<std::int32_t>& totals) const override {
        askedSeat = seat;
        askedTotals = totals;
        return 37;
    }
    mutable int askedSeat = -1;
    mutable std::vector<std::int32_t> askedTotals;
};

// An online session that notes where the person started an online game from.
struct StartingOnline : ControllerTest::RecordingOnlineSession {
    void OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) override {
        locations.push_back(location);
    }
    std::vector<std::string> locations;
};

class ScreensGameEnd : public ScreensGame {
protected:
    // Plays the dealt game to its results, every round's Next pressed.
    void PlayToTheGameResults(Rummy::Controller::RummyGameLogic& game) {
        const auto& host = *screens->screenHost();
        for (int frame = 0; frame < 200000 && !ui->GameResultsShown(host); ++frame) {
            if (screens->showing() == RummyResultsScreens::Showing::RoundResults) {
                Steps(30);
                ui->PressRoundResultsNext(host);
            }
            PlayPerson(game);
            if (HasFatalFailure()) return;
            ui->Step(0.02f);
            Frames(1);
        }
        ASSERT_TRUE(ui->GameResultsShown(host));
        Steps(30);
    }
    Rummy::Controller::RummyGameLogic& Start() {
        ui = std::make_unique<ScreensWorld>(1280, 720);
        auto& game = MakeWholeGameLogic(2, 1, 5);
        screens = std::make_unique<RummyResultsScreens>(game);
        screens->AttachScreens(ui->ui(), ui->world());
        game.SetResultsPresenter(screens.get());
        return game;
    }
};

// A finished leagues game's points come from the leagues' rule for the
// person over the game's totals in seat order, not from a placement.
TEST_F(ScreensGameEnd, ALeaguesGamesPointsAreTheLeaguesPointsForThePerson) {
    PointsLeagues leagues;
    leagues.SetLadder(2);
    auto& game = Start();
    leagues.AttachGameLogic(game);
    game.DealNewLeaguesGame();
    ASSERT_TRUE(game.IsLeaguesDeal());
    PlayToTheGameResults(game);
    if (HasFatalFailure()) return;
    const auto& shown = screens->gameContent().leagues;
    EXPECT_TRUE(shown.awardsLeaguesPoints);
    EXPECT_TRUE(shown.isLeaguesGame);
    EXPECT_EQ(shown.humanPointsChange, 37);
    EXPECT_EQ(leagues.askedSeat, 0);
    EXPECT_EQ(leagues.askedTotals, (std::vector<std::int32_t>{game.GetPlayer(0)->GetTotalScore(),
                                                              game.GetPlayer(1)->GetTotalScore()}));
    leagues.SetLeaguesGameLogic(nullptr);
}

// Shown again after the game (the toolbar's score button) while an online
// game is played, Next closes the results and goes on online from the game
// results instead of dealing.
TEST_F(ScreensGameEnd, NextAfterTheGameGoesOnOnlineFromTheGameResults) {
    auto& game = Start();
    game.DealNewGame();
    PlayToTheGameResults(game);
    if (HasFatalFailure()) return;
    const auto& host = *screens->screenHost();
    screens->DismissGameResults();
    Steps(30);
    ASSERT_FALSE(ui->GameResultsShown(host));
    StartingOnline online;
    const int rounds = game.logicState()->currentRoundIndex;
    screens->ShowGameResults(false, false);
    Steps(30);
    ASSERT_TRUE(ui->GameResultsShown(host));
    ui->PressGameResultsNext(host);
    Steps(30);
    EXPECT_FALSE(ui->GameResultsShown(host));
    EXPECT_EQ(online.locations, std::vector<std::string>{"MPGameResults"});
    EXPECT_EQ(game.logicState()->currentRoundIndex, rounds) << "no new game is dealt";
}

}  // namespace
}  // namespace ResultsTest
