// The game results drawn offscreen at 1280x720 and 720x1280 for two and
// four seats: page two with the trophy or the podium in the order of the
// totals, the scores shown in pixels, the animation's end running the
// completion action once, and page one's table of final scores.
#include <gtest/gtest.h>

#include <optional>

#include "game/controller/tests/RecordingOnlineSession.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyGameResultsElements2Players.h"
#include "game/results/RummyGameResultsElements34Players.h"
#include "game/results/tests/ResultsRenderSupport.h"
#include "online/manager/TBXOnlineResultsHeaderContentView.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"

namespace ResultsTest {
namespace {

using namespace Rummy::Results;

struct Case {
    const char* name;
    int width, height;
};

// A results screen at the size of the case, with no leagues data, so that the tests see the plain
// layouts. The 7 passed as the round number is what page one later shows as "Round 7" and "After 7
// rounds".
struct GameResultsRun {
    RenderFixture fx;
    RummyGameResultsController* screen = nullptr;
    int completions = 0;

    GameResultsRun(const Case& c, const std::vector<RummySeatScore>& seats)
        : fx(c.width, c.height) {
        screen = RummyGameResultsController::Create(*fx.ui, fx.world, "results/RummyGameResults",
                                                    BuildGameResults(seats, 7, 250));
        if (!screen) return;
        screen->SetDisplayContext(true, false);
        screen->SetOnAnimationCompleteAction([this] { ++completions; });
        fx.ui->ShowView(screen);
    }
    RummyGameResultsElements* Shown() const { return screen->currentlyDisplayedElement; }
};

// Mirrors the choice between the two templates: a screen wider than it is tall is expected to show
// the landscape one.
bool Landscape(const Case& c) {
    return c.width > c.height;
}

class GameResultsRender : public ::testing::TestWithParam<Case> {};

TEST_P(GameResultsRender, TwoSeatsTrophyAndBoxesInTotalOrder) {
    const Case c = GetParam();
    // The person won with 262 against 188.
    GameResultsRun run(c, {{0, 0, true, 40, 262}, {1, 1, false, 0, 188}});
    ASSERT_NE(run.screen, nullptr);
    auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
    ASSERT_NE(el, nullptr) << "the two-seat layout";
    // Two layouts are created, landscape and portrait, although one is displayed. The three- and
    // four-seat templates must not be created for a two-seat game.
    EXPECT_EQ(run.screen->GetInstancedLayouts().size(), 2u) << "only the two-seat templates";
    EXPECT_EQ(el->GetObject().Name(), Landscape(c) ? "Landscape2Players" : "Portrait2Players");
    // The trophy waits for the screen to come in, then the end runs once.
    run.fx.Steps(2, 0.05f);
    // After 0.1 s the screen is still coming in, so neither the trophy nor the completion may be
    // there yet. The 20 steps that follow bring the time to 1.1 s.
    EXPECT_FALSE(el->pageTwoTrophyImage->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(run.completions, 0);
    run.fx.Steps(20, 0.05f);
    EXPECT_TRUE(el->pageTwoTrophyImage->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(run.completions, 1);
    // The text and pixel checks below read the drawn picture, so they depend on this call coming
    // after the last step.
    run.fx.Render();
    run.fx.Save(std::string("game_results_2_seats_") + c.name);

    RummyScoreBox* first = el->pageTwoBoxes[0].Get();
    RummyScoreBox* second = el->pageTwoBoxes[1].Get();
    EXPECT_TRUE(run.fx.ShowsText(*first->totalScoreText, "262"));
    // The opposite check shows that ShowsText tells the scores apart, since a match on just any
    // text would make the line above worthless.
    EXPECT_FALSE(run.fx.ShowsText(*first->totalScoreText, "188"));
    EXPECT_TRUE(run.fx.ShowsText(*second->totalScoreText, "188"));
    EXPECT_TRUE(run.fx.ShowsText(*el->headerLabel, "Final Results"));
    // The winner's box (first) is haloed, the other not; the trophy is gold.
    EXPECT_TRUE(first->gleamEffectImage->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(second->gleamEffectImage->GetObject().IsActiveInHierarchy());
    // The rectangle is in screen pixels, so its centre can be sampled directly in the rendered
    // picture, whichever orientation is being drawn.
    const Engine::Rect trophy = run.fx.ScreenRect(el->pageTwoTrophyImage->GetObject());
    const auto gold =
        run.fx.Pixel(int(trophy.x + trophy.width / 2), int(trophy.y + trophy.height / 2));
    EXPECT_GT(gold.r, 240);
    EXPECT_NEAR(gold.g, 199, 4);
    // A trophy's shape, not a box: its rectangle's corners show the panel.
    for (const int dy : {3, int(trophy.height) - 4}) {
        // Samples 3 pixels in from the left edge, near the top and near the bottom. A picture
        // stretched into a filled gold rectangle would show gold at both points.
        const auto corner = run.fx.Pixel(int(trophy.x + 3), int(trophy.y) + dy);
        EXPECT_FALSE(corner.r > 200 && corner.g > 150 && corner.b < 100) << "corner at " << dy;
    }
    const Engine::Rect a = run.fx.ScreenRect(first->GetObject());
    const Engine::Rect b = run.fx.ScreenRect(second->GetObject());
    EXPECT_LT(a.x + a.width, b.x) << "first box on the left";

    // The header shows only the arrow that leads to the other page; its tap
    // turns the page and brings the arrow back.
    TBX::TBXResultsHeaderView* header = el->headerView.Get();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->HasArrowButtons());
    EXPECT_TRUE(header->leftArrowButton->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(header->rightArrowButton->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(run.fx.ShowsText(*header->headerLabel, "Final Results"));

    // Page one: both boxes with the last round and the total, two hidden.
    header->leftArrowButton->onClick.Invoke();
    EXPECT_FALSE(header->leftArrowButton->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(header->rightArrowButton->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(el->pageTwo->IsActiveSelf());
    EXPECT_TRUE(el->pageOneBoxes[0]->GetObject().IsActiveInHierarchy());
    // Page one has a box for every possible seat, so with two players the third must be hidden.
    EXPECT_FALSE(el->pageOneBoxes[2]->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(run.fx.ShowsText(*el->pageOneBoxes[0]->currentRoundScoreText, "+40"));
    EXPECT_TRUE(run.fx.ShowsText(*el->pageOneBoxes[1]->totalScoreText, "188"));
    EXPECT_TRUE(run.fx.ShowsText(*el->headerLabel, "Round 7"));
    // The subtitle under the title says something of its own.
    EXPECT_TRUE(run.fx.ShowsText(*el->pageOneRoundNumberLabel, "After 7 rounds"));
    // It is the subheader's row.
    EXPECT_EQ(el->pageOneSubheader.Get(),
              Engine::UI::RectTransform::Of(el->pageOneRoundNumberLabel->GetObject()));
    run.fx.Render();
    run.fx.Save(std::string("game_results_2_seats_page_one_") + c.name);
}

// The totals 251, 150, 90 and 90 come from seats 2, 0, 1 and 3. The person is second, which the
// zero-based placement gives as 1.
TEST_P(GameResultsRender, FourSeatsPodiumInTotalOrderAndTheFourthBelow) {
    const Case c = GetParam();
    // Seat 2 leads; seats 1 and 3 tie behind the person and stand Left, Right.
    GameResultsRun run(
        c,
        {{0, 0, true, 0, 150}, {1, 1, false, 0, 90}, {2, 2, false, 31, 251}, {3, 3, false, 0, 90}});
    ASSERT_NE(run.screen, nullptr);
    auto* el = dynamic_cast<RummyGameResultsElements34Players*>(run.Shown());
    ASSERT_NE(el, nullptr) << "the three- and four-seat layout";
    EXPECT_EQ(el->humanPlayerPlacement, 1);
    // At 0.5 s the completion must still be pending; the next 40 steps bring the time to 2.5 s, by
    // which it has run once.
    run.fx.Steps(10, 0.05f);
    EXPECT_EQ(run.completions, 0) << "the podium stands, then holds";
    run.fx.Steps(40, 0.05f);
    EXPECT_EQ(run.completions, 1);
    run.fx.Render();
    run.fx.Save(std::string("game_results_4_seats_") + c.name);

    const std::vector<std::string> podium{"251", "150", "90"};
    std::vector<Engine::Rect> places;
    for (int i = 0; i < 3; ++i) {
        Engine::UI::Label& text = *el->pTwoPodiumText[static_cast<std::size_t>(i)];
        EXPECT_TRUE(run.fx.ShowsText(text, podium[static_cast<std::size_t>(i)]))
            << c.name << " " << i;
        // The text's parent stands for the place on the podium, and its rectangle gives both the
        // position and the height compared below.
        places.push_back(run.fx.ScreenRect(*text.GetObject().Parent()));
    }
    EXPECT_FALSE(run.fx.ShowsText(*el->pTwoPodiumText[0], "150"));
    // First in the middle and highest, second on the left, third on the right.
    EXPECT_LT(places[1].x, places[0].x);
    EXPECT_GT(places[2].x, places[0].x);
    // The heights must fall from first to third, so podium places assigned in the wrong order fail
    // even when the texts are right.
    EXPECT_GT(places[0].height, places[1].height);
    EXPECT_GT(places[1].height, places[2].height);
    EXPECT_TRUE(el->pTwoEndingContainer->IsActiveInHierarchy());
    EXPECT_TRUE(run.fx.ShowsText(*el->pTwoEndingText, "4th: 90"));

    // Page one lists all four with their last round.
    run.screen->OnPageButtonDown(true, true);
    // The two tied seats both read 90, so these texts check that the tie is kept and sorted last,
    // not which of the two seats comes first.
    const std::vector<std::string> totals{"251", "150", "90", "90"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(run.fx.ShowsText(*el->pageOneBoxes[static_cast<std::size_t>(i)]->totalScoreText,
                                     totals[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(run.fx.ShowsText(*el->pageOneBoxes[0]->currentRoundScoreText, "+31"));
    EXPECT_EQ(el->pageOneSubheader.Get(),
              Engine::UI::RectTransform::Of(el->pageOneRoundNumberLabel->GetObject()));
    run.fx.Render();
    run.fx.Save(std::string("game_results_4_seats_page_one_") + c.name);
}

TEST_P(GameResultsRender, TheHeaderShowsTheOnlineContentOnlyWhileAnOnlineGameIsPlayed) {
    const Case c = GetParam();
    for (const bool online : {true, false}) {
        // The session must exist before the screen is built. Nothing in the content given to the
        // screen mentions online play, so the header can take its choice from the session alone.
        // Declared first, it also outlives the screen in each pass.
        std::optional<ControllerTest::RecordingOnlineSession> session;
        if (online) session.emplace();
        GameResultsRun run(c, {{0, 0, true, 40, 262}, {1, 1, false, 0, 188}});
        ASSERT_NE(run.screen, nullptr);
        TBX::TBXResultsHeaderView* header = run.Shown()->headerView.Get();
        ASSERT_NE(header, nullptr);
        ASSERT_TRUE(header->onlineHeaderContent) << "every game results template has the slot";
        auto* content = dynamic_cast<TBX::Online::TBXOnlineResultsHeaderContentView*>(
            header->onlineHeaderContent.Get());
        ASSERT_NE(content, nullptr);
        run.fx.Steps(22, 0.05f);
        run.fx.Render();
        // The online content is still present in the template but must be switched off, and the
        // active content falls back to the plain heading.
        if (!online) {
            EXPECT_FALSE(content->GetObject().IsActiveSelf()) << c.name;
            EXPECT_EQ(header->GetActiveContent(), &header->headerLabel->GetObject());
            EXPECT_TRUE(run.fx.ShowsText(*header->headerLabel, "Final Results"));
            continue;
        }
        run.fx.Save(std::string("game_results_online_header_") + c.name);
        EXPECT_EQ(header->GetActiveContent(), &content->GetObject()) << c.name;
        // The default content has to go off when the online one is chosen, or the two headings
        // would be drawn over each other.
        EXPECT_FALSE(header->defaultHeaderContent->IsActiveSelf());
        // The heading is the template's text key; the screen's title goes under it.
        EXPECT_EQ(content->headerLabel->GetText(), "Online Game");
        EXPECT_EQ(content->subHeaderLabel->GetText(), "Final Results");
        EXPECT_TRUE(content->headerLabel->GetObject().IsActiveInHierarchy());
        EXPECT_TRUE(run.fx.ShowsText(*content->subHeaderLabel, "Final Results"));
    }
}

// Runs each parameterised test once per orientation. The name becomes the end of the saved
// pictures' file names, so two cases sharing a name would overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(TwoOrientations, GameResultsRender,
                         ::testing::Values(Case{"landscape", 1280, 720},
                                           Case{"portrait", 720, 1280}));

// A turn at this point drops the completion action for good: 3 more seconds pass and the count is
// still 0. This differs from a turn during a running trophy clip, which completes at once.
TEST(GameResultsScreen, TurningToPageOneBeforeThePodiumRisesStopsItAndNextRunsOnce) {
    GameResultsRun run({"landscape", 1280, 720},
                       {{0, 0, true, 0, 60}, {1, 1, false, 0, 255}, {2, 2, false, 0, 20}});
    ASSERT_NE(run.screen, nullptr);
    auto* el = dynamic_cast<RummyGameResultsElements34Players*>(run.Shown());
    ASSERT_NE(el, nullptr);
    EXPECT_FALSE(el->pTwoEndingContainer->IsActiveInHierarchy()) << "three seats: no fourth";
    run.fx.Steps(4, 0.05f);
    run.screen->OnPageButtonDown(true, true);
    run.fx.Steps(60, 0.05f);
    EXPECT_EQ(run.completions, 0);
    int finished = 0;
    run.screen->onEndGameFlowFinished = [&] { ++finished; };
    // Two presses in a row must finish the flow once; a second finish would run whatever follows
    // the game twice.
    el->OnNextButtonPressed();
    el->OnNextButtonPressed();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(run.fx.analytics.events.size() > 0, true);
}

// The boxes are ordered by total, so the winner at 250 has the first box and the halo, and the
// person at 100 the second.
TEST(GameResultsScreen, ALostTwoSeatGameHasASilverTrophyAndOutsideTheFlowNextDealsANewGame) {
    GameResultsRun run({"landscape", 1280, 720}, {{0, 0, true, 0, 100}, {1, 1, false, 0, 250}});
    ASSERT_NE(run.screen, nullptr);
    auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
    ASSERT_NE(el, nullptr);
    EXPECT_FALSE(el->humanWon);
    EXPECT_FALSE(el->pageTwoGodRayGroup->IsActiveSelf());
    EXPECT_FALSE(el->pageTwoBoxes[1]->gleamEffectImage->GetObject().IsActiveSelf())
        << "the person's box is second and did not win";
    EXPECT_TRUE(el->pageTwoBoxes[0]->gleamEffectImage->GetObject().IsActiveSelf());
    const auto trophy = el->pageTwoTrophyImage->GetSprite();
    // The expected picture is looked up by the layout's own field, and the pointer comparison
    // below proves that the silver texture itself is on show.
    const auto silver =
        el->GetWorld().GetResources().FindLoaded<Engine::Texture>(el->secondPlaceTrophy);
    ASSERT_TRUE(trophy && silver) << "the silver trophy's picture";
    EXPECT_EQ(trophy->GetTexture().get(), silver.get());
    // Cleared after the screen is up, because it is the press of Next that reads it. Next then
    // closes the screen before it deals, and the recorded calls check that order.
    el->displayedInEndGameFlow = false;
    std::vector<std::string> calls;
    run.screen->onClose = [&] { calls.push_back("close"); };
    run.screen->onNewGame = [&] { calls.push_back("new game"); };
    el->OnNextButtonPressed();
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "new game"}));
}

}  // namespace
}  // namespace ResultsTest
