// The hub's end-of-game animation on the tween clock: the timing of its
// steps, the points count, the rank slide, the finish that unblocks the
// back key, a promoted user's row that still reaches the panel, a rotation
// that jumps to the end, and the tally badge's flight.
#include <algorithm>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "competition/leagues/screens/TBXLeaguesHubLeaderboardListView.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesPointsTallyBadge.h"
#include "competition/leagues/screens/TBXLeaguesPromotionController.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "engine/ui/RectTransform.h"

namespace LeaguesScreensTest {
namespace {

using TBX::Leagues::TBXLeaguesHubElements;
using Conditions = TBX::Leagues::TBXLeaguesManager::LeaguesAnimationConditions;

TEST(LeaguesHubAnimation, ThePointsStepSpacingFollowsThePointsWithinItsBound) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI(false, false, false);
    TBXLeaguesHubElements& e = f.Shown();
    struct Case {
        int previous, current;
        float minimum, intended, expected;
    } cases[] = {
        {0, 0, 0.1f, 2.0f, 0.1f},       // unchanged points
        {0, 40, 0.1f, 2.0f, 0.1f},      // 2 / 40 * 0.5 = 0.025, raised to the minimum
        {0, 3, 0.1f, 2.0f, 0.1f},       // 0.33, bounded by 0.1
        {50, 10, 0.01f, 2.0f, 0.025f},  // losing 40 with a lower minimum
        {0, 100, 0.01f, 2.0f, 0.01f},
    };
    // The spacing is half the intended total shared over the points changed, gain or loss alike,
    // held between the minimum and 0.1. Going from 50 to 10 is 40 points, so 2 / 40 * 0.5 = 0.025
    // stands when the minimum is 0.01. A change of 100 gives 0.01, exactly on that minimum, and no
    // change at all gives 0.1.
    for (const auto& c : cases) {
        e.minimumPointsNumberLabelTravelDuration = c.minimum;
        e.intendedTotalPointsNumberLabelTravelDuration = c.intended;
        EXPECT_FLOAT_EQ(e.CalculatePointsTravelYDurationFromPoints(c.previous, c.current),
                        c.expected)
            << c.previous << " -> " << c.current;
    }
    // The delay between two points is twice the travel time, so the longest travel of 0.1 s gives
    // one point per 0.2 s, the pace the timed checks below count with.
    EXPECT_FLOAT_EQ(TBXLeaguesHubElements::CalculatePointsTravelYDelayFromDuration(0.1f), 0.2f);
}

struct AfterAGame : ScreensFixture {
    using ScreensFixture::ScreensFixture;
    // The results' flight starts, the result is applied, the hub opens in
    // its end-of-game mode and starts the animation.
    void EndGame(int placement) {
        // The result has to be applied before the end of the flow is reported, because the hub
        // that then opens animates from the previous points to the current ones. A test that must
        // change the participant in between makes these two calls itself.
        FinishGame(placement);
        leagues->OnEndGameFlowFinishedForLeaguesDeal();
    }
    // The panel and the row are looked up through Shown() at each call and not kept, so these
    // helpers need an open hub, and after a rotation they read whatever Shown() gives then.
    TBX::Leagues::TBXLeaguesHubNextGameView* Panel() { return Shown().GetLeaguesHubNextGameView(); }
    TBX::Leagues::TBXLeaguesHubLeaderboardLineItemView* User() {
        return Shown().leaderboard->GetLeaderboardPlayer();
    }
    // The height of the panel's contents in the panel (0 when in, below 0
    // while held out of view).
    float PanelContentY() {
        // Without a Content child or its RectTransform the result is 0, the same as for a panel
        // that is in. The checks for a height below -500 are therefore also what prove that the
        // content was found.
        auto* content = Panel()->GetObject().FindChild("Content");
        auto* rect = content ? content->Find<Engine::UI::RectTransform>() : nullptr;
        return rect ? rect->AnchoredPosition().y : 0.0f;
    }
};

TEST(LeaguesHubAnimation, ASecondPlaceCountsThePointsSlidesTheRowAndEndsWithTheReadyPanel) {
    AfterAGame f;
    f.EndGame(2);
    const auto* u = f.leagues->GetHumanPlayerParticipantData();
    ASSERT_GT(u->currentPoints, u->previousPoints);
    auto* hub = f.Hub();
    ASSERT_NE(hub, nullptr);
    // These checks run before any time has passed on the clock: the panel must be out of view from
    // the moment the hub opens, not only after the first step of the animation.
    EXPECT_TRUE(hub->isAnimationPlaying);
    EXPECT_TRUE(f.Panel()->IsWaiting());
    EXPECT_EQ(f.Panel()->StatusText(), "Waiting for players...");
    EXPECT_LT(f.PanelContentY(), -500.0f) << "held out of view while waiting";
    f.Run(0.5f);
    EXPECT_LT(f.PanelContentY(), -500.0f) << "held out of view while waiting";
    EXPECT_FALSE(f.Shown().buttonClose->GetObject().IsActiveSelf());
    // The return value is true here and again at the end of the test, when the key really closes
    // the hub. Only the check of f.Hub() after each press tells the two cases apart.
    EXPECT_TRUE(hub->HandleBackButtonPressed()) << "consumed";
    EXPECT_EQ(f.Hub(), hub) << "the back key does nothing while the animation plays";
    auto* user = f.User();
    EXPECT_EQ(user->pointsNumberLabel->GetText(), std::to_string(u->previousPoints));
    // Halfway through the count the label shows a value between the two.
    const float a = f.Shown().TallyBadgeArrivalTime();
    // Half a second has already run, so this brings the clock to 2.01 s after the badge's arrival:
    // ten steps of 0.2 s and a small margin. The label may then be 10 or 11 points up, depending
    // on whether the first point shows on arrival or one step later.
    f.Run(a + 0.2f * 10 + 0.01f - 0.5f);
    const int shownPoints = std::stoi(user->pointsNumberLabel->GetText());
    EXPECT_GE(shownPoints, u->previousPoints + 10);
    EXPECT_LE(shownPoints, u->previousPoints + 11);
    f.Render("hub_animation_portrait");
    ASSERT_TRUE(f.RunUntil([&] { return !hub->isAnimationPlaying; }, 60.0f));
    EXPECT_FALSE(f.Panel()->IsWaiting());
    EXPECT_EQ(f.Panel()->StatusText(), "Your next game is ready");
    EXPECT_FLOAT_EQ(f.PanelContentY(), 0.0f) << "slid in";
    EXPECT_TRUE(f.Shown().buttonClose->GetObject().IsActiveSelf());
    EXPECT_EQ(f.leagues->animationsFinished, 1);
    // Second place does not promote, so the queue is asked for once and with EndGameFlow alone; a
    // promotion puts DidPromote in front of it.
    ASSERT_EQ(f.leagues->queuedStepConditions.size(), 1u);
    EXPECT_EQ(f.leagues->queuedStepConditions[0], std::vector<Conditions>{Conditions::EndGameFlow});
    // The count runs on past the panel's slide-in (one point per 0.2 s).
    f.Run(15.0f);
    // The animation flag drops before the count is done, so the final figure can be compared only
    // after the extra run. At 0.2 s a point, 15 s leaves room for 75 more points.
    EXPECT_EQ(user->pointsNumberLabel->GetText(), std::to_string(u->currentPoints));
    auto* list = f.Shown().leaderboard.Get();
    EXPECT_FLOAT_EQ(user->GetItemViewPosition(),
                    list->GetLeaderboardParticipantHeight(*user, true, false, 0));
    f.Render("hub_panel_in_portrait");
    EXPECT_TRUE(hub->HandleBackButtonPressed());
    f.Run(1.0f);
    EXPECT_EQ(f.Hub(), nullptr);
}

// With the panel's ruleset editor open, the end of the animation leaves the
// close button hidden (the editor has its own way back).
TEST(LeaguesHubAnimation, AnOpenRulesetEditorKeepsTheCloseButtonHiddenAtTheEnd) {
    AfterAGame f;
    f.EndGame(2);
    auto* hub = f.Hub();
    ASSERT_NE(hub, nullptr);
    // The editor goes in while the animation still plays. The close button is hidden during that
    // time anyway, so what is tested is that the end step does not bring it back.
    FakeRulesetEditor::Into(*f.Panel(), true);
    ASSERT_TRUE(f.RunUntil([&] { return !hub->isAnimationPlaying; }, 60.0f));
    EXPECT_FALSE(f.Shown().buttonClose->GetObject().IsActiveSelf());
    EXPECT_FALSE(f.Panel()->IsWaiting()) << "the rest of the end runs";
}

// The points each row shows, from the top row down as the rows stand.
std::vector<int> ShownPointsTopDown(TBXLeaguesHubElements& e) {
    std::vector<const TBX::Leagues::TBXLeaguesHubLeaderboardLineItemView*> rows;
    for (const auto* row : e.leaderboard->GetAllLines())
        if (row->GetObject().IsActiveSelf() && row->pointsNumberLabel.Get()) rows.push_back(row);
    // Heights grow upwards, so the greatest position is the top row. The sort is stable, so rows
    // at the same height keep the order of the list.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->GetItemViewPosition() > b->GetItemViewPosition();
    });
    std::vector<int> points;
    // std::stoi throws on a text that does not start with a number, so every active row with a
    // points label must already have been filled in.
    for (const auto* row : rows) points.push_back(std::stoi(row->pointsNumberLabel->GetText()));
    return points;
}

// The rank numbers the rows show, from the top row down.
std::vector<int> ShownRanksTopDown(TBXLeaguesHubElements& e) {
    std::vector<const TBX::Leagues::TBXLeaguesHubLeaderboardLineItemView*> rows;
    for (const auto* row : e.leaderboard->GetAllLines())
        if (row->GetObject().IsActiveSelf() && row->rankNumberLabel.Get()) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->GetItemViewPosition() > b->GetItemViewPosition();
    });
    std::vector<int> ranks;
    for (const auto* row : rows) ranks.push_back(std::stoi(row->rankNumberLabel->GetText()));
    return ranks;
}

// While the person's points count up, at either orientation, the rows stand
// in the order of the points they show: the person's row passes a rival when
// its count passes the rival's points, never before, and ends at its rank.
TEST(LeaguesHubAnimation, WhileThePointsCountTheRowsStandInTheOrderOfThePointsTheyShow) {
    struct Size {
        int width, height;
        const char* name;
    };
    for (const Size size : {Size{720, 1280, "portrait"}, Size{1280, 720, "landscape"}}) {
        SCOPED_TRACE(size.name);
        AfterAGame f(size.width, size.height);
        f.EndGame(2);
        const auto* u = f.leagues->GetHumanPlayerParticipantData();
        ASSERT_GE(u->currentPoints - u->previousPoints, 40) << "a count that passes rivals";
        // A smaller rank number is a better place. Without a gain in rank the row would never pass
        // a rival, and the order check would hold without testing anything.
        ASSERT_LT(u->currentRankInTier, u->previousRankInTier);
        auto* user = f.User();
        bool shot = false;
        // This is both the stop condition and the check: RunUntil polls it, and each poll with no
        // row sliding compares the rows as they stand.
        const auto ordered = [&] {
            // A row passing another is between places while it slides.
            if (f.Shown().rowsFollowingCountSequence.isPlaying()) return false;
            const auto points = ShownPointsTopDown(f.Shown());
            const auto ranks = ShownRanksTopDown(f.Shown());
            // Read from the bottom up the points must not fall, so 90, 70, 70, 20 from the top is
            // in order and ties are allowed. The rank numbers must not fall from the top down.
            const bool inOrder = std::is_sorted(points.rbegin(), points.rend()) &&
                                 std::is_sorted(ranks.begin(), ranks.end());
            EXPECT_TRUE(inOrder) << "shown " << user->pointsNumberLabel->GetText();
            // The picture is taken once, at the first settled poll with 25 or more points counted.
            // The gain of at least 40 asserted above means the count gets that far.
            if (!shot && std::stoi(user->pointsNumberLabel->GetText()) >= u->previousPoints + 25) {
                f.Render(std::string("hub_count_rows_") + size.name);
                shot = true;
            }
            // A wrong order also ends the run, after EXPECT_TRUE has recorded the failure, so one
            // mistake is reported once and not at every later poll. Otherwise the run ends when
            // both the animation and the count are done.
            return !inOrder ||
                   (!f.Hub()->isAnimationPlaying &&
                    user->pointsNumberLabel->GetText() == std::to_string(u->currentPoints));
        };
        ASSERT_TRUE(f.RunUntil(ordered, 60.0f));
        EXPECT_TRUE(shot);
        auto* list = f.Shown().leaderboard.Get();
        f.Run(1.0f);
        EXPECT_FLOAT_EQ(user->GetItemViewPosition(),
                        list->GetLeaderboardParticipantHeight(*user, true, false, 0))
            << "at its rank";
    }
}

TEST(LeaguesHubAnimation, AUserRowThatHasJustBeenPromotedStillReachesThePanel) {
    AfterAGame f;
    f.FinishGame(2);
    // The flag has to be set after the result is applied and before the hub opens. The rank step
    // then skips the slide, and the flow must go on without waiting for a slide to complete.
    f.leagues->humanPlayerParticipantData->isPromoting = true;
    f.leagues->OnEndGameFlowFinishedForLeaguesDeal();
    auto* hub = f.Hub();
    ASSERT_TRUE(f.RunUntil([&] { return !hub->isAnimationPlaying; }, 60.0f))
        << "the badge clip chains to the rank step, which skips the move";
    EXPECT_FALSE(f.Panel()->IsWaiting());
    EXPECT_EQ(f.leagues->animationsFinished, 1);
}

TEST(LeaguesHubAnimation, EndingTheFadeAloneRunsTheFlowAfterItOnce) {
    AfterAGame f;
    f.EndGame(2);
    auto& e = f.Shown();
    // Ending the fade runs the steps after it inside the call, so the queue is filled without the
    // clock moving. The second call finds the fade already ended and must add nothing.
    e.CancelPointsDisappearGenericTweener();
    e.CancelPointsDisappearGenericTweener();
    EXPECT_EQ(f.leagues->queuedStepConditions.size(), 1u) << "the steps after the fade, once";
    // The badge ended at its end values without its completion: no rank step
    // starts the (already ended) fade again, and the hub still finishes.
    e.CancelPointsBadgeAnimationTweener();
    e.CancelPointsNumberedLabelTweenerSequence();
    ASSERT_TRUE(f.RunUntil([&] { return !f.Hub()->isAnimationPlaying; }, 30.0f));
    EXPECT_EQ(f.leagues->queuedStepConditions.size(), 1u);
    EXPECT_FALSE(f.Panel()->IsWaiting());
}

TEST(LeaguesHubAnimation, TheQueuedStepsHoldThePanelUntilTheyCallBack) {
    AfterAGame f;
    // Set before the hub opens, so that the continuation is kept in heldContinuation when the
    // animation reaches the queued steps, instead of being run.
    f.leagues->holdQueuedSteps = true;
    f.EndGame(3);
    auto* hub = f.Hub();
    ASSERT_TRUE(f.RunUntil([&] { return static_cast<bool>(f.leagues->heldContinuation); }, 60.0f));
    f.Run(3.0f);
    EXPECT_TRUE(f.Panel()->IsWaiting());
    EXPECT_TRUE(hub->isAnimationPlaying);
    // The continuation is moved into a local first, so the callable being run stays alive even if
    // the call changes heldContinuation.
    auto go = std::move(f.leagues->heldContinuation);
    go();
    ASSERT_TRUE(f.RunUntil([&] { return !hub->isAnimationPlaying; }, 10.0f));
    EXPECT_FALSE(f.Panel()->IsWaiting());
}

TEST(LeaguesHubAnimation, ARotationEndsTheAnimationAtItsFinalState) {
    AfterAGame f;
    f.EndGame(2);
    auto* hub = f.Hub();
    f.Run(1.0f);
    // Only the orientation of a copy of the current layout is changed and handed straight to the
    // hub, one second into the animation, while the count is still far from its end.
    KVT::UI::KVTLayout landscape = KVT::UI::KVTUIManagerBaseCore::currentLayout();
    landscape.orientation = KVT::UI::KVTLayout::LayoutOrientations::Landscape;
    hub->HandleScreenSizeChanged(landscape);
    f.Run(2.0f);
    EXPECT_FALSE(hub->isAnimationPlaying) << "the end is reported, the back key works";
    EXPECT_FALSE(f.Panel()->IsWaiting());
    const auto* u = f.leagues->GetHumanPlayerParticipantData();
    // Only 3 s have run, which at 0.2 s a point is 15 points at most, while a second place gains
    // at least 40 in the test of the row order. The final figure can be there only because the
    // animation jumped to its end.
    EXPECT_EQ(f.User()->pointsNumberLabel->GetText(), std::to_string(u->currentPoints));
}

TEST(LeaguesHubAnimation, ReachingTheThresholdPlaysThePromotionThenTheQueuedSteps) {
    AfterAGame f;
    f.EndGame(1);
    ASSERT_TRUE(f.leagues->GetHumanPlayerParticipantData()->ShouldPromote());
    auto* hub = f.Hub();
    TBX::Leagues::TBXLeaguesPromotionController* popup = nullptr;
    ASSERT_TRUE(f.RunUntil(
        [&] {
            // The cast gives null while the hub or another view is on top, so the run goes on
            // until the promotion popup is the top view, and popup then points to it.
            popup = dynamic_cast<TBX::Leagues::TBXLeaguesPromotionController*>(
                f.ui->GetTopDisplayedView());
            return popup != nullptr;
        },
        60.0f));
    EXPECT_TRUE(hub->isAnimationPlaying);
    // The tier has already been raised when the popup appears, so the popup names the new tier and
    // not the one just left.
    EXPECT_EQ(f.leagues->GetHumanPlayerCurrentLeagueTier(), 1);
    auto& shown = *popup->currentlyDisplayedElement;
    EXPECT_EQ(shown.leagueInfoLabel->GetText(), "Tier 1");
    f.Render("promotion_portrait");
    ASSERT_NE(popup->bgDim.Get(), nullptr);
    popup->bgDim->OnEventTriggerClicked();
    f.Run(0.5f);
    EXPECT_EQ(f.ui->GetTopDisplayedView(), popup) << "a tap on the dimmer leaves it open";
    // The button and the back key both ask the popup to go on. The single entry in
    // queuedStepConditions below shows that the second request does not run the continuation
    // again.
    shown.nextButton->onClick.Invoke();
    EXPECT_TRUE(popup->HandleBackButtonPressed());
    ASSERT_TRUE(f.RunUntil([&] { return !hub->isAnimationPlaying; }, 10.0f));
    ASSERT_EQ(f.leagues->queuedStepConditions.size(), 1u) << "the continuation ran once";
    EXPECT_EQ(f.leagues->queuedStepConditions[0],
              (std::vector<Conditions>{Conditions::DidPromote, Conditions::EndGameFlow}));
    // Closing the popup leads back to the same hub object; no second hub is opened for the rest of
    // the flow.
    EXPECT_EQ(f.Hub(), hub);
}

TEST(LeaguesTallyBadge, ShowsTheSignedPointsAndACancelDuringTheFlightCallsBackOnce) {
    EXPECT_EQ(TBX::Leagues::FormatSignedLeaguesPoints(12), "+12");
    EXPECT_EQ(TBX::Leagues::FormatSignedLeaguesPoints(-7), "-7");
    EXPECT_EQ(TBX::Leagues::FormatSignedLeaguesPoints(0), "0");
    ScreensFixture f;
    auto* badge = f.screens->leaguesPointsTallyBadge.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(badge->GetTotalAnimationTimeForTransition(), 1.75f);
    f.screens->ShowLeaguesHubUI(false, false, false);
    auto* origin = f.Shown().leaderboard->GetLeaderboardPlayer()->GetPointsReceivedBadgeImage();
    // The flight has a fixed order: the transition starts at an origin image, the points are set,
    // and only then is the badge sent off. The row's own badge image serves as both origin and
    // destination, since only the state is checked here.
    badge->InitiateBadgeTransitionWithOriginImage(origin);
    EXPECT_TRUE(badge->isTransitioning());
    EXPECT_TRUE(badge->GetObject().IsActiveSelf());
    badge->SetPointsTallyBadgePoints(30);
    EXPECT_EQ(badge->tallyBadgePoints->GetText(), "+30");
    badge->SetBadgeToTravelToDestination(origin);
    f.Run(0.3f);
    // At 0.3 s the badge is well short of the 1.75 s the whole transition takes, so the cancel
    // falls in the middle of the flight and has to clear the state and hide the badge by itself.
    badge->CancelTransitionAnimation();
    EXPECT_FALSE(badge->isTransitioning());
    EXPECT_FALSE(badge->GetObject().IsActiveSelf());
    // A travel step after the cancel is ignored.
    badge->SetBadgeToTravelToDestination(origin);
    EXPECT_FALSE(badge->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace LeaguesScreensTest
