// What the leagues add to the game results: a lost leagues game offered a
// rematch trades Next for Rematch (the back button carries Next), a deal
// awarding leagues points shows each placement's points after the trophy, a
// beaten special opponent names the header, and the points texts carry
// their sign.
#include <gtest/gtest.h>

#include "competition/leagues/screens/TBXLeaguesResultsHeaderContentView.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyGameResultsElements2Players.h"
#include "game/results/RummyGameResultsElements34Players.h"
#include "game/results/tests/ResultsRenderSupport.h"

namespace ResultsTest {
namespace {

using namespace Rummy::Results;

// A results screen in the end-game flow with the given leagues data, its callbacks counted. They
// capture this, so the object must not be copied or moved.
struct LeaguesRun {
    RenderFixture fx{1280, 720};
    RummyGameResultsController* screen = nullptr;
    int completions = 0, finished = 0, rematches = 0;

    explicit LeaguesRun(const std::vector<RummySeatScore>& seats,
                        const RummyGameResultsLeagues& leagues, float trophyClipLength = 0.0f) {
        RummyGameResultsContent content = BuildGameResults(seats, 5, 250);
        content.leagues = leagues;
        screen = RummyGameResultsController::Create(*fx.ui, fx.world, "results/RummyGameResults",
                                                    content);
        if (!screen) return;
        screen->SetDisplayContext(true, false);
        screen->SetOnAnimationCompleteAction([this] { ++completions; });
        screen->onEndGameFlowFinished = [this] { ++finished; };
        screen->onRematch = [this] { ++rematches; };
        // A positive length gives the two-player layouts a trophy clip, added before ShowView so
        // that it is there when the animations are set up. With the default of 0 the templates are
        // left as they are.
        if (trophyClipLength > 0.0f)
            for (RummyGameResultsElements* layout : screen->GetInstancedLayouts())
                if (auto* two = dynamic_cast<RummyGameResultsElements2Players*>(layout)) {
                    auto& clip = two->pageTwoTrophyImage->GetObject()
                                     .Add<Engine::Anim::ClipAnimationComponent>();
                    // The clip must wait for the results' own sequence to start it. Playing by
                    // itself, it would begin before the screen has come in and upset the timings
                    // the test relies on.
                    clip.playAutomatically = false;
                    auto reveal = std::make_shared<Engine::Anim::AnimationClip>("TrophyReveal");
                    // Nothing but a length is set on the clip, which is enough for a test of when
                    // it starts and ends.
                    reveal->SetLength(trophyClipLength);
                    clip.Player().SetDefaultClip(reveal);
                    two->trophyAnimation =
                        Engine::Handle<Engine::Anim::ClipAnimationComponent>(&clip);
                }
        fx.ui->ShowView(screen);
    }
    RummyGameResultsElements* Shown() const { return screen->currentlyDisplayedElement; }
};

// A leagues game with no special opponent and no rematch; tests switch on what they need. The
// points texts are listed by placement, from first to fourth.
RummyGameResultsLeagues LeaguesGame() {
    RummyGameResultsLeagues l;
    l.awardsLeaguesPoints = l.isLeaguesGame = true;
    l.placementPointsTexts = {LeaguesPointsText(12), LeaguesPointsText(0), LeaguesPointsText(-5),
                              LeaguesPointsText(-9)};
    return l;
}

// A gain gets an explicit plus, a loss keeps its minus, and zero has no sign.
TEST(GameResultsLeagues, PointsTextsCarryTheirSign) {
    EXPECT_EQ(LeaguesPointsText(12), "+12");
    EXPECT_EQ(LeaguesPointsText(1), "+1");
    EXPECT_EQ(LeaguesPointsText(0), "0");
    EXPECT_EQ(LeaguesPointsText(-5), "-5");
}

// The order of presses matters here. A rematch pressed first is counted and still lets Next finish
// the flow, while a rematch pressed after Next is ignored, so the count stays at 1.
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

// Follows the sequence by time: the screen comes in, a wait follows, the points show, and the
// completion action then runs once.
TEST(GameResultsLeagues, PlacementPointsShowAfterTheTrophyThenTheAnimationsFinish) {
    RummyGameResultsLeagues leagues = LeaguesGame();
    leagues.specialOpponentSeat = 1;
    leagues.didBeatSpecialOpponent = true;
    leagues.specialOpponentName = "Duchess";
    LeaguesRun run({{0, 0, true, 40, 262}, {1, 1, false, 0, 188}}, leagues);
    ASSERT_NE(run.screen, nullptr);
    auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
    ASSERT_NE(el, nullptr);
    // The special opponent's header content carries the title.
    ASSERT_NE(el->headerView.Get(), nullptr);
    auto* special =
        dynamic_cast<TBX::Leagues::SpecialOpponent::TBXSpecialOpponentResultsHeaderContentView*>(
            el->headerView->specialOpponentHeaderContent.Get());
    ASSERT_NE(special, nullptr);
    // The header has several contents and shows one at a time; here it must have chosen the
    // special opponent's.
    EXPECT_EQ(el->headerView->GetActiveContent(), &special->GetObject());
    EXPECT_EQ(special->headerLabel->GetText(), "You Beat the Special Guest!");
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
    // Together with the ten steps before, 42 steps make 2.1 s, past the 0.2 + 1.5 = 1.7 s at which
    // the points are due.
    run.fx.Steps(32, 0.05f);  // then 1.5 s before the points
    EXPECT_TRUE(first->leaguesPointsContainer->IsActiveInHierarchy());
    EXPECT_TRUE(second->leaguesPointsContainer->IsActiveInHierarchy());
    run.fx.Steps(2, 0.05f);
    EXPECT_EQ(run.completions, 1);
    run.fx.Render();
    run.fx.Save("game_results_2_seats_leagues_points");
    EXPECT_TRUE(run.fx.ShowsText(*first->leaguesPointsLabel, "+12"));
}

// A won game's trophy clip plays after the screen has come in and ends the
// animations; turning the page mid-clip ends it at once with its completion.
TEST(GameResultsLeagues, TheTrophyClipRevealsTheTrophyAndATurnEndsIt) {
    // Both passes start alike and split once the clip is running: one turns the page, the other
    // lets the clip play out. Each must complete once and leave no sequence behind.
    for (const bool turnEarly : {false, true}) {
        LeaguesRun run({{0, 0, true, 40, 262}, {1, 1, false, 0, 188}}, {}, 1.0f);
        ASSERT_NE(run.screen, nullptr);
        auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
        ASSERT_NE(el, nullptr);
        ASSERT_NE(el->sequenceTweener, nullptr);
        // 0.3 s puts the clip about 0.1 s into its one second, so the turn below falls in the
        // middle of it.
        run.fx.Steps(6, 0.05f);  // past the screen's 0.2 s: the clip runs
        EXPECT_TRUE(el->pageTwoTrophyImage->GetObject().IsActiveSelf());
        EXPECT_EQ(run.completions, 0);
        if (turnEarly) {
            run.screen->OnPageButtonDown(true, true);
            EXPECT_EQ(run.completions, 1) << "the clip's completion finishes at once";
        } else {
            // Brings the time to 1.5 s, past the 0.2 s entrance and the 1 s clip.
            run.fx.Steps(24, 0.05f);
            EXPECT_EQ(run.completions, 1);
        }
        // The finished sequence is cleared as well, so a null pointer here means that no animation
        // is pending.
        EXPECT_EQ(el->sequenceTweener, nullptr);
    }
}

// The badge belongs to the first box of the ranking. Both boxes are checked, because showing it on
// each would otherwise go unnoticed.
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
