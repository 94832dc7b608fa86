// The tournament's views as they animate on the shipped templates: the VS
// view's intro, skip and outro, the winner and loser banner, the bracket's
// entrance and idle states, both orientations of the screen and of the VS
// view, the tooltip, the retry after a lost tournament and the leagues mini
// panel between the bracket's steps.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "competition/dynamicevents/tournament/TBXTimedTourneyBannerView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyVSView.h"
#include "competition/dynamicevents/tournament/TBXToastManager.h"
#include "competition/dynamicevents/tournament/tests/TimedTourneyScreenFixture.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "content/localization/LocString.h"
#include "engine/core/ObjectTemplate.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

using Layout = KVT::UI::KVTLayout;

// The seconds from now until each callback of a VS showing ran.
struct VSTimes {
    // A value of -1 means the callback has not run. The loop in the skip test runs on while done
    // is below 0, and a callback that never comes fails the time checks, as -1 is far from each
    // expected time.
    float idle = -1, done = -1;
};

// Runs the view twice on a clock kept by the test. Both callbacks capture t by reference, so each
// stamps the loop's time at the moment it runs.
TEST(TimedTourneyAnimations, TheVSViewHoldsItsIntroAndASkipCutsItShortThroughIdle) {
    struct Case {
        float skipAt;  // below 0: no skip
        // Watched, the outro ends at 1.0 + 0.4 = 1.4. Skipped at 0.3, Idle ends at 0.3 + 0.6 = 0.9
        // and the outro at 0.9 + 0.4 = 1.3. The idle callback thus marks the start of the outro in
        // both cases.
        float idleAt, doneAt;
    };
    // Intro 1 s then Outro 0.4 s; a skip plays Idle (0.6 s) before the Outro.
    for (const Case c : {Case{-1, 1.0f, 1.4f}, Case{0.3f, 0.9f, 1.3f}}) {
        SCOPED_TRACE(c.skipAt < 0 ? "watched" : "skipped");
        TourneyScreen fx;
        auto tmpl = fx.world.GetResources().Load<Engine::ObjectTemplate>(
            "tournament/TBXTimedTourneyVSView");
        ASSERT_NE(tmpl, nullptr);
        auto* view = fx.world.Instantiate(*tmpl, &fx.ui->GetUiRoot()->GetObject())
                         ->Find<TBXTimedTourneyVSView>();
        ASSERT_NE(view, nullptr);
        fx.Step();  // started: the skip button listens
        VSTimes at;
        float t = 0;
        view->ShowPlayfieldState([&] { at.idle = t; }, [&] { at.done = t; });
        EXPECT_EQ(TourneyScreen::StateOf(view->animator), "Intro");
        // The time is added after the Step, so a callback inside a Step is stamped with the time
        // before it; the 0.11 tolerance of the checks leaves room for that. The bound of 3 seconds
        // ends the loop when the done callback never runs.
        for (; t < 3 && at.done < 0; t += 0.05f) {
            // Adding 0.05f again and again may not give exactly 0.3f, so the skip time is matched
            // within 0.01. That window is narrower than a step, so the click happens once.
            if (c.skipAt >= 0 && std::abs(t - c.skipAt) < 0.01f) {
                // The two checks after the click run before the next Step: the button must go dead
                // and the state must change inside the click itself, so a second click cannot cut
                // in.
                view->skipButton->onClick.Invoke();
                EXPECT_FALSE(view->skipButton->IsInteractable());
                EXPECT_EQ(TourneyScreen::StateOf(view->animator), "Idle");
            }
            fx.Step();
        }
        EXPECT_NEAR(at.idle, c.idleAt, 0.11f);
        EXPECT_NEAR(at.done, c.doneAt, 0.11f);
        EXPECT_FALSE(view->skipButton->IsInteractable()) << "no skip once the intro is over";
    }
}

// Clears the banners while the intro still runs, then goes on stepping well past the time the
// callback would have come. A callback that outlived its view would raise the count.
TEST(TimedTourneyAnimations, AVSViewDestroyedDuringItsIntroCallsNothing) {
    TourneyScreen fx;
    SuspendingGame game;
    TourneyDeal deal;
    game.deal = &deal;
    int calls = 0;
    fx.tourney.manager->ShowVSBanner([&] { ++calls; });
    fx.Steps(5);
    // Five steps of 0.05 s are 0.25 s, inside the intro of 1 s, so the view still has its callback
    // pending here.
    fx.tourney.manager->ClearAllBanners(true);
    fx.Steps(40);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fx.world.FindComponent<TBXTimedTourneyVSView>(true), nullptr);
}

TEST(TimedTourneyAnimations, TheBannerPlaysItsIntroBeforeItCompletes) {
    using State = TBXTimedTourneyBannerView::State;
    // Each outcome of a tournament has its own intro clip, and both must last equally long before
    // the completion runs.
    for (const auto& [state, clip] :
         {std::pair{State::Winner, "Winner Intro"}, std::pair{State::Loser, "Lose Intro"}}) {
        SCOPED_TRACE(clip);
        TourneyScreen fx;
        int completions = 0;
        fx.tourney.manager->ShowEventBanner(state, [&] { ++completions; });
        auto* banner = fx.world.FindComponent<TBXTimedTourneyBannerView>(true);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(TourneyScreen::StateOf(banner->animator), clip);
        // StepUntil returns the seconds it stepped, so the length of the intro is measured from
        // the call that showed the banner.
        const float took = fx.StepUntil([&] { return completions > 0; });
        EXPECT_NEAR(took, 1.6f, 0.11f) << "the intro's length";
        EXPECT_EQ(completions, 1);
        // The visible flag is read two steps after the completion, which leaves the banner time to
        // go away once its callback has run.
        fx.Steps(2);
        EXPECT_FALSE(fx.tourney.manager->IsAnyBannerVisible());
    }
}

// No toast shows while a tournament banner is on the screen; before and
// after it the framework's rule holds.
TEST(TimedTourneyAnimations, ToastsWaitWhileATournamentBannerShows) {
    TourneyScreen fx;
    TBX::UI::TBXToastManager toasts(*fx.ui);
    // This first check shows that nothing else holds toasts back in the fixture, so the later
    // refusal can be put down to the banner.
    EXPECT_TRUE(toasts.CanShowToast());
    int completions = 0;
    fx.tourney.manager->ShowEventBanner(TBXTimedTourneyBannerView::State::Winner,
                                        [&] { ++completions; });
    // Asserted before the toast check: without a visible banner the refusal below would prove
    // nothing about it.
    ASSERT_TRUE(fx.tourney.manager->IsAnyBannerVisible());
    EXPECT_FALSE(toasts.CanShowToast());
    fx.StepUntil([&] { return completions > 0; });
    fx.Steps(2);
    ASSERT_FALSE(fx.tourney.manager->IsAnyBannerVisible());
    EXPECT_TRUE(toasts.CanShowToast());
}

TEST(TimedTourneyAnimations, TheEntranceWaitsForItsClipAndEachResultEndsInItsIdle) {
    {
        TourneyScreen fx;
        fx.Open();
        auto& bracket = fx.TheBracket();
        EXPECT_EQ(TourneyScreen::StateOf(bracket.animator), "Enter");
        // The paths start filling once "Enter" is over and the first delay passed.
        const float filled = fx.StepUntil([&] { return fx.NodeAt(0).GetFill() > 0.0f; });
        // The clip's 1.2 s is written out, while the delay is read from the bracket, so changing
        // that delay in the template does not break the check.
        EXPECT_NEAR(filled, 1.2f + bracket.enterPathDelayStart, 0.11f);
        ASSERT_TRUE(fx.SettleAnimations());
        EXPECT_EQ(TourneyScreen::StateOf(bracket.animator), "Idle");
        EXPECT_EQ(TourneyScreen::StateOf(fx.NodeAt(0).animator), "Idle Active");
    }

    struct Case {
        const char* name;
        std::vector<bool> results;
        // Null stands for a lost tournament, whose idle is worked out from the archive below.
        const char* idle;
    };
    for (const Case& c : {Case{"qualifier won", {true}, "Finals Match Idle"},
                          Case{"qualifier lost", {false}, nullptr},
                          Case{"champion", {true, true}, "Idle Winner"}}) {
        SCOPED_TRACE(c.name);
        TourneyScreen game;
        game.PlayGames(c.results);
        game.Open("Game Flow");
        ASSERT_TRUE(game.SettleAnimations());
        const auto& archive = game.archive();
        // A lost qualifier ends the tournament after one completed stage, and 1 < 2 picks "Lose
        // Qualifiers".
        const std::string idle =
            c.idle ? c.idle
                   : (archive.numberOfStagesCompleted < 2 ? "Lose Qualifiers" : "Lose Finals");
        EXPECT_EQ(TourneyScreen::StateOf(game.TheBracket().animator), idle);
        // One more second of steps shows that the bracket rests in this state and does not merely
        // pass through it.
        game.Steps(20);
        EXPECT_EQ(TourneyScreen::StateOf(game.TheBracket().animator), idle) << "an idle stays";
    }
}

TEST(TimedTourneyAnimations, TheChampionsWinnerMomentLastsItsClip) {
    TourneyScreen fx;
    // Set before the games and the opening, so that the flow that plays the win already finds
    // double points on.
    fx.tourney.manager->doublePoints = true;
    fx.PlayGames({true, true});
    fx.Open("Game Flow");
    // The sound marks the start of the measured time: the animator must be in "Winner" as soon as
    // it has played, and the done button's return marks the end.
    fx.StepUntil([&] { return fx.Played("hubOnPlayerFinalReachNext"); });
    EXPECT_EQ(TourneyScreen::StateOf(fx.TheBracket().animator), "Winner");
    const float took =
        fx.StepUntil([&] { return fx.Element()->doneButton->GetObject().IsActiveSelf(); });
    EXPECT_NEAR(took, 2.2f, 0.11f) << "the buttons come back when the winner's clip is over";
    EXPECT_TRUE(fx.Played("hubDoubleLeaguesAnimation")) << "during the clip";
}

// The world rectangle of a view's rect.
std::array<float, 4> Box(const Engine::Object& object) {
    // Corners 0 and 2 lie opposite each other, so the array reads left, bottom, right, top.
    // Inside, Overlap and the tooltip's position checks index it in that order.
    const auto corners = Engine::UI::RectTransform::Of(object)->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
// Half a unit of slack on each side absorbs rounding in the layout: with an outer left edge at 0,
// an inner one at -0.4 passes and one at -0.6 does not.
bool Inside(const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
    return inner[0] >= outer[0] - 0.5f && inner[1] >= outer[1] - 0.5f &&
           inner[2] <= outer[2] + 0.5f && inner[3] <= outer[3] + 0.5f;
}
// The comparisons are strict, so boxes that merely share an edge do not overlap: for spans 0 to
// 100 and 100 to 200, 100 < 100 is false.
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// Checks geometry rather than timing: the parts must lie on the canvas, and some of them must also
// stay clear of the bracket. The VS view is then shown in the same world, so both pick their
// layout from one screen size.
TEST(TimedTourneyAnimations, BothOrientationsLayTheScreenAndTheVSViewOut) {
    struct Case {
        int width, height;
        Layout::LayoutOrientations orientation;
        const char* shot;
    };
    for (const Case c : {Case{1080, 1920, Layout::LayoutOrientations::Portrait, "portrait"},
                         Case{1920, 1080, Layout::LayoutOrientations::Landscape, "landscape"}}) {
        SCOPED_TRACE(c.shot);
        TourneyScreen fx(c.width, c.height);
        fx.PlayGames({true});
        fx.tournament()->isViewingCompletionOfEventThisSession = false;
        fx.Open();
        ASSERT_TRUE(fx.SettleAnimations());
        auto* element = fx.Element();
        EXPECT_EQ(element->layoutType().orientation, c.orientation);
        // Brings the rectangles up to date before they are measured; without it Box could read
        // positions from before the last layout change.
        Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
        const auto screen = Box(*fx.canvasObject);
        const auto bracket = Box(element->bracketView->GetObject());
        for (const Engine::Object* part :
             {&element->bracketView->GetObject(), &element->playButton->GetObject(),
              &element->replayButton->GetObject(), &element->statsButton->GetObject(),
              &element->tooltipButton->GetObject(), &element->closeButton->GetObject(),
              &element->timerLabel->GetObject(), &element->trophyRectTransform->GetObject()})
            EXPECT_TRUE(Inside(Box(*part), screen)) << part->Name() << " on screen";
        // Only these four are held to the stricter rule. The replay and close buttons and the
        // trophy need only be on the screen.
        for (const Engine::Object* button :
             {&element->playButton->GetObject(), &element->statsButton->GetObject(),
              &element->tooltipButton->GetObject(), &element->timerLabel->GetObject()})
            EXPECT_FALSE(Overlap(Box(*button), bracket)) << button->Name() << " off the bracket";
        fx.Render(std::string("tournament_screen_") + c.shot);

        // The table's VS view of the same orientation, at the end of its intro.
        SuspendingGame game;
        TourneyDeal deal;
        game.deal = &deal;
        // The tournament screen has to be gone before the VS banner comes, so that the second
        // picture and its checks concern the VS view alone.
        fx.Screen()->DismissImmediately();
        fx.Steps(2);
        fx.tourney.manager->ShowVSBanner(nullptr);
        auto* vs = fx.world.FindComponent<TBXTimedTourneyVSView>(true);
        ASSERT_NE(vs, nullptr);
        EXPECT_EQ(vs->layoutType().orientation, c.orientation);
        // 19 steps of 0.05 s are 0.95 s, just short of the intro's 1 s: the view has reached its
        // final place and the outro has not begun.
        fx.Steps(19);
        Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
        EXPECT_TRUE(Inside(Box(vs->GetObject()), screen));
        fx.Render(std::string("tournament_vs_final_") + c.shot);
    }
}

// Cuts a running replay by a change of orientation. The rule is that neither layout carries the
// replay on: both jump to the state the archive gives.
TEST(TimedTourneyAnimations, TurningTheDeviceMidReplayShowsTheOtherLayoutAtItsCurrentState) {
    TourneyScreen fx;
    fx.PlayGames({true});
    fx.Open("Game Flow");
    // Waiting for this sound makes sure that the replay is under way, with later steps still to
    // come, when the screen turns.
    fx.StepUntil([&] { return fx.Played("hubOnPlayerQualifierWin"); });
    // Kept before the turn, because Element() gives the other layout afterwards and the hidden one
    // has to be checked too.
    auto* portrait = fx.Element();
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.Steps(3);
    auto* landscape = fx.Element();
    ASSERT_NE(landscape, portrait);
    EXPECT_EQ(landscape->layoutType().orientation, Layout::LayoutOrientations::Landscape);
    // Both layouts stopped their replay and show where the tournament stands;
    // the shown one idles as the final's bracket.
    for (auto* element : {portrait, landscape}) {
        // An empty timer list means that no later step of the replay is still scheduled on this
        // layout.
        EXPECT_TRUE(element->activeTimers.empty());
        EXPECT_FLOAT_EQ(element->bracketView->nodeViews[0]->GetFill(), 0.6f);
    }
    EXPECT_EQ(TourneyScreen::StateOf(landscape->bracketView->animator), "Finals Match Idle");
    // Forgets the sounds from before the turn. The 200 steps that follow, about 10 s, give a
    // surviving chain ample time to play its next sound.
    fx.audio.played.clear();
    fx.Steps(200);
    EXPECT_FALSE(fx.Played("hubOnPlayerQualifierReachNext")) << "the cut chain stays cut";
    EXPECT_TRUE(landscape->playButton->GetObject().IsActiveSelf());
}

TEST(TimedTourneyAnimations, TheTooltipButtonShowsTheTournamentsTooltipOnce) {
    for (const auto& size : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(size.first);
        TourneyScreen fx(size.first, size.second);
        // The shell's view stack, above which the tooltip lifts itself.
        KVT::UI::KVTShellWidgetsHost shellWidgets;
        // Declared after fx, the host is destroyed before the UI it points at.
        shellWidgets.viewStack = fx.ui.get();
        fx.Open();
        ASSERT_TRUE(fx.SettleAnimations());
        auto* element = fx.Element();
        auto* tip = element->tooltipView.Get();
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(element->sharedTooltipDimmer.Get(), nullptr);
        // Emptied so that the comparison with a one-element list below sees the tooltip's sound
        // and none from the opening of the screen.
        fx.audio.played.clear();
        element->tooltipButton->onClick.Invoke();
        fx.Steps(6);
        EXPECT_TRUE(fx.ui->IsViewDisplayed(tip));
        EXPECT_EQ(tip->label->GetText(),
                  KVT::Content::LocString(KVT::Content::LocKey::TBX::TBX_TTO_TOOLTIP_TEXT).Get());
        EXPECT_FALSE(tip->rewardIcon->GetObject().IsActiveSelf()) << "no image";
        EXPECT_TRUE(element->sharedTooltipDimmer->GetObject().IsActiveInHierarchy());
        EXPECT_EQ(fx.audio.played, std::vector<std::string>{"tooltipShown"});
        Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
        EXPECT_TRUE(Inside(Box(tip->GetObject()), Box(*fx.canvasObject))) << "kept on screen";
        // Just above its button, which a copy keeps bright above the dimmer.
        const auto bubble = Box(tip->GetObject());
        const auto button = Box(element->tooltipButton->GetObject());
        // The bubble's bottom may lie up to 60 units from the button's top. Sideways the next
        // check asks only that the two spans meet, not that the bubble is centred.
        EXPECT_NEAR(bubble[1], button[3], 60.0f) << "its bottom edge by the button's top";
        EXPECT_TRUE(bubble[0] <= button[2] && button[0] <= bubble[2]) << "over the button";
        ASSERT_NE(tip->aboveDimmerCopyButton(), nullptr);
        EXPECT_TRUE(tip->aboveDimmerCopyButton()->GetObject().IsActiveInHierarchy());
        fx.Render(size.first < size.second ? "tournament_tooltip_portrait"
                                           : "tournament_tooltip_landscape");
        // The tooltip is still displayed here, so this click must leave the sound count at 1.
        element->tooltipButton->onClick.Invoke();
        EXPECT_EQ(fx.audio.played.size(), 1u) << "a shown tooltip is not shown again";

        // Stopping the screen's animations takes it away at once.
        element->ClearAndSuspendAllAnimations();
        // Read without a Step in between, which is what proves that the tooltip does not fade out
        // first.
        EXPECT_FALSE(fx.ui->IsViewDisplayed(tip));
        element->tooltipButton->onClick.Invoke();
        fx.Steps(6);
        EXPECT_TRUE(fx.ui->IsViewDisplayed(tip)) << "and it can be shown again";
    }
}

TEST(TimedTourneyAnimations, RetryingALostTournamentStartsItAgainAndRewritesTheCountdown) {
    TourneyScreen fx;
    // Allows the rewarded retry; it is set before the screen opens because the screen decides then
    // which button to show.
    fx.tourney.manager->rvReplay = true;
    fx.PlayGames({false});
    fx.tournament()->isViewingCompletionOfEventThisSession = false;
    fx.Open();
    ASSERT_TRUE(fx.SettleAnimations());
    auto* element = fx.Element();
    ASSERT_TRUE(element->replayButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(element->playButton->GetObject().IsActiveSelf());
    // A marker text the countdown would not write itself, so its disappearance proves that the
    // label was written again.
    element->timerLabel->SetText("stale");
    fx.audio.played.clear();
    element->replayButton->onClick.Invoke();
    EXPECT_TRUE(fx.Played("hubRvReplayButton"));
    // Without an ad manager the retry is granted at once; the screen follows
    // a moment later.
    EXPECT_FALSE(fx.archive().IsCompleted());
    EXPECT_EQ(fx.archive().numberOfRetries, 1);
    fx.Steps(3);
    // Fetched again rather than reusing the earlier pointer, since the screen has been refreshed
    // in the meantime.
    element = fx.Element();
    EXPECT_NE(element->timerLabel->GetText(), "stale") << "the countdown is written again";
    ASSERT_TRUE(fx.SettleAnimations());
    EXPECT_TRUE(element->playButton->GetObject().IsActiveSelf()) << "a game can be played";
    EXPECT_FALSE(element->replayButton->GetObject().IsActiveSelf());

    // Not eligible (retries used up, or none allowed): the button does nothing.
    fx.tourney.manager->rvReplay = false;
    // The granted click above played a sound, so an empty list after this call shows that it
    // stopped before doing even that. The method is called directly because the button is hidden
    // by now.
    fx.audio.played.clear();
    element->OnClickReplay();
    EXPECT_TRUE(fx.audio.played.empty());
}

// The leagues screens with a mini hub in their table, and a tournament
// screen layout on its own to run the mini-panel step.
struct MiniPanel : LeaguesScreensTest::ScreensFixture {
    TBXTimedTourneyScreenElement* element = nullptr;
    MiniPanel() {
        // The leagues fixture is the base here, so the tournament's types are registered before
        // one of them is added to an object.
        RegisterTimedTourneyTypes(world);
        std::string text;
        EXPECT_TRUE(world.GetResources().ReadBytes("shell/directories/rummy.json", text));
        auto doc = nlohmann::json::parse(text)["subDefinitions"]["leaguesDefinitions"];
        // Only the parsed copy is changed before the table loads it; the definitions file on disk
        // stays as it is.
        doc["_miniLeaguesHubAsset"] = "leagues/screens/TBXLeaguesHub";
        EXPECT_TRUE(table.Load(doc, "rummy.json"));
        auto& object = world.CreateObject("TournamentLayout", *canvasObject);
        object.Add<Engine::UI::RectTransform>();
        element = &object.Add<TBXTimedTourneyScreenElement>();
        // The element is added bare, not made from a template, so the test gives it the delay it
        // measures later.
        element->delayAfterMiniLeaguesPanel = 0.5f;
    }
};

// Follows the step from its start delay through the panel to the wait after it. The calls list
// records the order of the two callbacks and t their times.
TEST(TimedTourneyAnimations, TheLeaguesMiniPanelOpensAfterItsDelayAndTheFlowGoesOnAfterIt) {
    MiniPanel fx;
    fx.FinishGame(1);  // points to show
    ASSERT_TRUE(fx.screens->CanShowMiniPanelHub());
    std::vector<std::string> calls;
    float t = 0;
    float closedAt = -1, doneAt = -1;
    fx.element->PlayLeaguesMiniHubAnimationFlow(
        [&] {
            calls.push_back("done");
            doneAt = t;
        },
        1.0f, true,
        [&] {
            calls.push_back("closing");
            closedAt = t;
        });
    EXPECT_FALSE(fx.screens->IsShowingMiniLeagueHub()) << "not before its delay";
    bool shown = false;
    for (; t < 30 && doneAt < 0; t += 0.05f) {
        fx.Step();
        // The panel's controller is updated by hand with the same 0.05 s that the loop adds to t.
        if (auto* mini = fx.screens->currentLeaguesMiniPanelController.Get())
            mini->DoUpdate({0.05f, 0.05f});
        // The shown flag lets this run once, at the first step that finds the panel open;
        // dismissing it here is what lets the flow go on to its closing callback.
        if (!shown && fx.screens->IsShowingMiniLeagueHub()) {
            shown = true;
            EXPECT_NEAR(t, 1.0f, 0.11f) << "shown after its delay";
            // The panel's own animations end at once here.
            fx.screens->CallDismissalOfMiniPanelHubUI();
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(calls, (std::vector<std::string>{"closing", "done"}));
    // The 0.5 is the delay the fixture set on the element, counted from the closing callback.
    EXPECT_NEAR(doneAt - closedAt, 0.5f, 0.11f) << "the flow waits after the panel";

    // Without points to show the step is skipped at once.
    MiniPanel none;
    int completions = 0;
    none.element->PlayLeaguesMiniHubAnimationFlow([&] { ++completions; }, 1.0f, false, nullptr);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
