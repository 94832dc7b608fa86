// What the leagues add to the game results: a lost leagues game offered a
// rematch trades Next for Rematch (the back button carries Next), a deal
// awarding leagues points shows each placement's points after the trophy, a
// beaten special opponent names the header, and the points texts carry
// their sign.
#include <gtest/gtest.h>

#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyGameResultsElements2Players.h"
#include "game/results/RummyGameResultsElements34Players.h"
#include "game/results/tests/ResultsRenderSupport.h"

namespace ResultsTest {
namespace {

using namespace Rummy::Results;

struct LeaguesRun {
    RenderFixture fx{1280, 720};
    RummyGameResultsController* screen = nullptr;
    int completions = 0, finished = 0, rematches = 0;

    explicit LeaguesRun(const std::vector<RummySeatScore>& seats,
                        const RummyGameResultsLeagues& leagues) {
        RummyGameResultsContent content = BuildGameResults(seats, 5, 250);
        content.leagues = leagues;
        screen = RummyGameResultsController::Create(*fx.ui, fx.world, "results/RummyGameResults",
                                                    content);
        if (!screen) return;
        screen->SetDisplayContext(true, false);
        screen->SetOnAnimationCompleteAction([this] { ++completions; });
        screen->onEndGameFlowFinished = [this] { ++finished; };
        screen->onRematch = [this] { ++rematches; };
        fx.ui->ShowView(screen);
    }
    RummyGameResultsElements* Shown() const { return screen->currentlyDisplayedElement; }
};

RummyGameResultsLeagues LeaguesGame() {
    RummyGameResultsLeagues l;
    l.awardsLeaguesPoints = l.isLeaguesGame = true;
    l.placementPointsTexts = {LeaguesPointsText(12), LeaguesPointsText(0), LeaguesPointsText(-5),
                              LeaguesPointsText(-9)};
    return l;
}

TEST(GameResultsLeagues, PointsTextsCarryTheirSign) {
    EXPECT_EQ(LeaguesPointsText(12), "+12");
    EXPECT_EQ(LeaguesPointsText(1), "+1");
    EXPECT_EQ(LeaguesPointsText(0), "0");
    EXPECT_EQ(LeaguesPointsText(-5), "-5");
}

TEST(GameResultsLeagues, ALostGameOfferedARematchTradesNextForRematch) {
    RummyGameResultsLeagues leagues = LeaguesGame();
    leagues.rematchEligible = true;
    leagues.rematchNeedsVideo = true;
    LeaguesRun run({{0, 0, true, 0, 120}, {1, 1, false, 30, 260}}, leagues);
    ASSERT_NE(run.screen, nullptr);
    RummyGameResultsElements* el = run.Shown();
    EXPECT_TRUE(el->willOfferRematch);
    EXPECT_FALSE(el->nextButton->GetObject().IsActiveSelf());
    ASSERT_TRUE(el->rematchButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(el->rematchSubtitleLabel->GetObject().IsActiveSelf());
    EXPECT_EQ(el->rematchSubtitleLabel->GetText(), "Same opponents, new deal");
    EXPECT_EQ(el->backButton->label->GetText(), "Next");

    el->rematchButton->onClick.Invoke();
    EXPECT_EQ(run.rematches, 1);
    el->backButton->onClick.Invoke();  // the back button performs Next
    EXPECT_EQ(run.finished, 1);
    el->rematchButton->onClick.Invoke();
    EXPECT_EQ(run.rematches, 1) << "no rematch after Next";

    // Without the offer (or outside the end-game flow) Next reads "Next" for a
    // leagues deal and the back button is hidden.
    LeaguesRun plain({{0, 0, true, 0, 120}, {1, 1, false, 30, 260}}, LeaguesGame());
    RummyGameResultsElements* p = plain.Shown();
    EXPECT_FALSE(p->rematchButton->GetObject().IsActiveSelf());
    EXPECT_EQ(p->nextButton->label->GetText(), "Next");
    EXPECT_FALSE(p->backButton->GetObject().IsActiveSelf());
}

TEST(GameResultsLeagues, PlacementPointsShowAfterTheTrophyThenTheAnimationsFinish) {
    RummyGameResultsLeagues leagues = LeaguesGame();
    leagues.specialOpponentSeat = 1;
    leagues.didBeatSpecialOpponent = true;
    leagues.specialOpponentName = "Duchess";
    LeaguesRun run({{0, 0, true, 40, 262}, {1, 1, false, 0, 188}}, leagues);
    ASSERT_NE(run.screen, nullptr);
    auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
    ASSERT_NE(el, nullptr);
    EXPECT_EQ(el->headerLabel->GetText(), "You Beat the Special Guest!");
    EXPECT_FALSE(el->podiumContainer->IsActiveSelf())
        << "the special opponent's game has no trophy";
    RummyScoreBox* first = el->pageTwoBoxes[0].Get();
    RummyScoreBox* second = el->pageTwoBoxes[1].Get();
    EXPECT_EQ(first->leaguesPointsLabel->GetText(), "+12");
    EXPECT_EQ(second->leaguesPointsLabel->GetText(), "0");
    EXPECT_FALSE(first->leaguesPointsContainer->IsActiveSelf());

    run.fx.Steps(10, 0.05f);  // the screen comes in (0.2 s)
    EXPECT_FALSE(first->leaguesPointsContainer->IsActiveSelf());
    EXPECT_EQ(run.completions, 0);
    run.fx.Steps(32, 0.05f);  // then 1.5 s before the points
    EXPECT_TRUE(first->leaguesPointsContainer->IsActiveInHierarchy());
    EXPECT_TRUE(second->leaguesPointsContainer->IsActiveInHierarchy());
    run.fx.Steps(2, 0.05f);
    EXPECT_EQ(run.completions, 1);
    run.fx.Render();
    run.fx.Save("game_results_2_seats_leagues_points");
    EXPECT_TRUE(run.fx.ShowsText(*first->leaguesPointsLabel, "+12"));
}

TEST(GameResultsLeagues, AWorldCupGameShowsTheBadgeOnTheFirstBoxOnly) {
    RummyGameResultsLeagues leagues = LeaguesGame();
    leagues.isWorldCupGame = true;
    LeaguesRun run({{0, 0, true, 40, 262}, {1, 1, false, 0, 188}}, leagues);
    ASSERT_NE(run.screen, nullptr);
    auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
    ASSERT_NE(el, nullptr);
    EXPECT_TRUE(el->pageTwoBoxes[0]->leaguesPointsBadge->GetObject().IsActiveSelf());
    EXPECT_FALSE(el->pageTwoBoxes[1]->leaguesPointsBadge->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace ResultsTest
