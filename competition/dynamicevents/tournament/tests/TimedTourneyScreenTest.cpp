// The tournament screen and its bracket on the shipped templates under
// assets/tournament: the path arithmetic, the join counter of parallel
// animations, the entrance of a fresh tournament, the replay of a won
// qualifier in and out of the game flow, a lost qualifier, a champion, a
// chain cut short, the countdown and the VS view over the table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "competition/dynamicevents/tournament/TBXTimedTourneyVSView.h"
#include "competition/dynamicevents/tournament/tests/TimedTourneyScreenFixture.h"
#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/assets/tests/TestImages.h"
#include "content/localization/LocString.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

// With s stages the bar is cut into 2s + 1 equal parts. Every match won gives two parts and a next
// match one more, so one win out of two with the final ahead is (2 * 1 + 1) / 5 = 0.6. A lost
// match changes this: with a next match to show the bar is empty, without one it keeps the single
// part for having entered.
TEST(TimedTourneyBracketViews, TheFillCountsEnteredWonAndNextMatchesInFifths) {
    struct Case {
        int won, completed, stages;
        bool next;
        float fill;
    };
    // The last two rows leave the two-stage bracket: zero stages must give 0 although a next match
    // is claimed, and three stages divide by seven, so one win with a next match is 3/7.
    const Case cases[] = {
        {0, 0, 2, true, 0.2f}, {1, 1, 2, true, 0.6f},        {2, 2, 2, false, 0.8f},
        {2, 2, 2, true, 1.0f}, {0, 1, 2, true, 0.0f},        {0, 1, 2, false, 0.2f},
        {0, 0, 0, true, 0.0f}, {1, 1, 3, true, 3.0f / 7.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Node::GetFillValueForStatus(c.won, c.completed, c.stages, c.next), c.fill)
            << c.won << "/" << c.completed << " of " << c.stages << (c.next ? " next" : "");
}

// The counter may complete when the last running animation reports back or when the completion is
// set after all of them have ended. Both orders are run here, since an animation can finish inside
// its own start.
TEST(TimedTourneyBracketViews, AJoinCounterCompletesOnceAfterItsLastAnimationOrItsCompletion) {
    int fired = 0;
    std::vector<Bracket::Action> pending;
    auto sequence = std::make_shared<Bracket::Sequencer>();
    // Both animations keep their done callback in pending instead of calling it, so the test
    // decides when each one ends.
    sequence->Add([&](Bracket::Action done) { pending.push_back(std::move(done)); });
    sequence->Add([&](Bracket::Action done) { pending.push_back(std::move(done)); });
    sequence->OnCompletion([&] { ++fired; });
    pending[0]();
    EXPECT_EQ(fired, 0);
    pending[1]();
    EXPECT_EQ(fired, 1);
    // Calling the same done twice must not count as another animation ending, or whatever follows
    // the join would run twice.
    pending[1]();
    EXPECT_EQ(fired, 1) << "a late call fires nothing";

    // The animation calls done inside Add, while no completion exists yet. OnCompletion therefore
    // has to notice by itself that nothing is running and fire at once, because no further done
    // will arrive.
    auto instant = std::make_shared<Bracket::Sequencer>();
    instant->Add([](Bracket::Action done) { done(); });
    EXPECT_EQ(fired, 1) << "nothing before the completion is set";
    instant->OnCompletion([&] { ++fired; });
    EXPECT_EQ(fired, 2);

    auto cleared = std::make_shared<Bracket::Sequencer>();
    cleared->Add([&](Bracket::Action done) { pending.push_back(std::move(done)); });
    cleared->OnCompletion([&] { ++fired; });
    cleared->Clear();
    // pending now holds three callbacks and the last is the one added to the cleared counter. It
    // is still callable after Clear, but fired has to stay at 2.
    pending.back()();
    EXPECT_EQ(fired, 2) << "a cleared counter forgets its completion";
}

TEST(TimedTourneyBracketViews, AFreshTournamentEntersFillingEveryNodeToItsFirstMatch) {
    TourneyScreen fx;
    fx.Open();
    ASSERT_NE(fx.Element(), nullptr);
    EXPECT_TRUE(fx.Screen()->isFirstHubOpen);
    // The front of the list is the first sound since opening, which tells the opening variants
    // apart whatever is played afterwards.
    EXPECT_EQ(fx.audio.played.front(), "hubShownWithEnterAnimation");
    // The nodes start at zero and, after the entrance clip, fill towards 1/5
    // one after the other.
    EXPECT_FLOAT_EQ(fx.NodeAt(0).GetFill(), 0.0f);
    // The check for the stagger needs a moment in the middle of the fill. A few steps after node 0
    // starts, node 3 must be behind it; had both started together, or both already reached 0.2,
    // the values would be equal and the strict comparison below would fail.
    fx.StepUntil([&] { return fx.NodeAt(0).GetFill() > 0.0f; });
    fx.Steps(4);
    EXPECT_LT(fx.NodeAt(3).GetFill(), fx.NodeAt(0).GetFill());
    EXPECT_FALSE(fx.Element()->playButton->GetObject().IsActiveSelf()) << "hidden while animating";
    ASSERT_TRUE(fx.SettleAnimations());
    // A fresh two-stage tournament has no win and a first match ahead: (2 * 0 + 1) / 5 = 0.2 for
    // all four nodes.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(fx.NodeAt(k).GetFill(), 0.2f) << k;
    EXPECT_TRUE(fx.NodeAt(0).HoldsAppUser());
    EXPECT_TRUE(fx.NodeAt(0).optionalIdleFx->IsActiveSelf()) << "the user's node glows";
    EXPECT_FALSE(fx.NodeAt(1).optionalIdleFx->IsActiveSelf());
    EXPECT_TRUE(fx.Element()->playButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(fx.Element()->doneButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(fx.Element()->debugNextDayButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(fx.TheBracket().finalView->GetObject().IsActiveSelf()) << "no champion yet";
    EXPECT_TRUE(fx.TheBracket().vsLabelsContainer->IsActiveSelf());
    fx.Render("tournament_screen_fresh");

    // A second opening plays no entrance.
    fx.Screen()->DismissImmediately();
    // Lets the dismissed screen go before another one is opened.
    fx.Steps(2);
    fx.Open();
    EXPECT_FALSE(fx.Screen()->isFirstHubOpen);
    // The front is read again, so this relies on the sounds of the first opening having been
    // dropped from the list by now.
    EXPECT_EQ(fx.audio.played.front(), "hubShownDefault");
}

// The same won qualifier is shown twice: straight after the game, with the banner, and later from
// the menu as a replay without it. Both must end on the same bracket.
TEST(TimedTourneyBracketViews, AWonQualifierReplaysInTheGameFlowWithItsBannerAndAdvance) {
    for (const bool inFlow : {true, false}) {
        SCOPED_TRACE(inFlow ? "in the game flow" : "out of the flow");
        TourneyScreen fx;
        fx.PlayGames({true});
        // This flag is what marks the result as just played. Clearing it before the screen opens
        // turns the same archive into a replay.
        if (!inFlow) fx.tournament()->isViewingCompletionOfEventThisSession = false;
        fx.Open(inFlow ? "Game Flow" : "Play Menu");
        auto* element = fx.Element();
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->isInFlowOfTournamentGameplay, inFlow);
        EXPECT_EQ(element->isInReplayAnimations, !inFlow);
        EXPECT_EQ(fx.audio.played.front(),
                  inFlow ? "hubOnImmediateQualifierWin" : "hubShownDefault");
        // Shown as before the qualifier: the user's node waits at 1/5.
        EXPECT_FLOAT_EQ(fx.NodeAt(0).GetFill(), 0.2f);
        // Samples the fill frame by frame and stops at the first value strictly between 0.2 and
        // 0.6. If the bar never moves, highest stays at 0.2 and the first check fails; if it jumps
        // straight to its end, highest is 0.6 and the second one fails.
        float highest = 0.0f;
        for (int i = 0; i < 200; ++i) {
            fx.Step();
            highest = std::max(highest, fx.NodeAt(0).GetFill());
            if (fx.NodeAt(0).GetFill() > 0.2f && fx.NodeAt(0).GetFill() < 0.6f) break;
        }
        EXPECT_GT(highest, 0.2f) << "the advance grows from 1/5";
        EXPECT_LT(highest, 0.6f);
        ASSERT_TRUE(fx.SettleAnimations());
        // One win and the final ahead: (2 * 1 + 1) / 5 = 0.6. The rival has completed one match
        // without a win, which gives an empty bar.
        EXPECT_FLOAT_EQ(fx.NodeAt(0).GetFill(), 0.6f) << "waiting for the final";
        EXPECT_FLOAT_EQ(fx.NodeAt(1).GetFill(), 0.0f) << "the beaten rival drained";
        // Compares with inFlow instead of expecting true, so one line demands the banner in the
        // first pass and its absence in the second. The steps below are required in both.
        EXPECT_EQ(fx.Played("hubOnBannerQualifierWin"), inFlow) << "no banner in a replay";
        for (const char* step : {"hubOnPlayerQualifierWin", "hubOnPlayerQualifierMoveUp",
                                 "hubOnPlayerQualifierReachNext"})
            EXPECT_TRUE(fx.Played(step)) << step;
        // In the flow it is the end of the animations that clears this flag, so that the next
        // opening counts as a replay; in the second pass it was false from the start.
        EXPECT_FALSE(fx.tournament()->isViewingCompletionOfEventThisSession);
        EXPECT_TRUE(element->playButton->GetObject().IsActiveSelf());
        if (inFlow) fx.Render("tournament_screen_qualifier_won");
    }
}

TEST(TimedTourneyBracketViews,
     ALostQualifierPlaysTheFinalAmongTheOthersWithoutBannerOrDoublePoints) {
    TourneyScreen fx;
    // Double points are switched on deliberately: without this, the checks below that a loser gets
    // neither the animation nor the badge would prove nothing.
    fx.tourney.manager->doublePoints = true;
    fx.PlayGames({false});
    ASSERT_TRUE(fx.archive().IsTournamentLoser());
    fx.Open("Game Flow");
    EXPECT_EQ(fx.audio.played.front(), "hubOnImmediateQualifierLoss");
    // Counted rather than searched for, so that a second report of the same finished tournament
    // would fail as well.
    EXPECT_EQ(std::count_if(fx.analytics.events.begin(), fx.analytics.events.end(),
                            [](const auto& e) { return e.name == "DailyTournamentComplete"; }),
              1);
    ASSERT_TRUE(fx.SettleAnimations());
    EXPECT_FALSE(fx.Played("hubOnBannerQualifierWin"));
    EXPECT_FALSE(fx.Played("hubOnBannerFinalWin"));
    EXPECT_TRUE(fx.Played("hubOnPlayerFinalWin")) << "the final among the other teams";
    EXPECT_TRUE(fx.Played("hubOnPodiumLoss"));
    EXPECT_FALSE(fx.Played("hubDoubleLeaguesAnimation"));
    EXPECT_FALSE(fx.Played("hubOnPlayerFinalReachNext"));
    auto& bracket = fx.TheBracket();
    EXPECT_TRUE(bracket.finalView->GetObject().IsActiveSelf());
    // Stage 1 is the final and its match 0 the one looked at. The winner is taken from the archive
    // and compared by pointer with the podium's team, so the bracket must show that very team and
    // not an equal copy.
    const auto champion = fx.archive().allStages[1][0].GetWinningTeams().at(0);
    EXPECT_EQ(bracket.podiumNode()->team, champion);
    EXPECT_FALSE(champion->HasAppUser());
    EXPECT_FALSE(bracket.vsLabelsContainer->IsActiveSelf()) << "no VS once the user is out";
    EXPECT_FALSE(bracket.tallyBadgeEffects[0]->IsActiveSelf()) << "no double points for a loser";
    EXPECT_TRUE(fx.Element()->doneButton->GetObject().IsActiveSelf());
    fx.Render("tournament_screen_lost");
}

TEST(TimedTourneyBracketViews, AChampionSeesTheOthersHiddenAndTheirTeamOnThePodium) {
    TourneyScreen fx;
    fx.tourney.manager->doublePoints = true;
    // Two wins, qualifier and final, make the user champion of the two-stage bracket.
    fx.PlayGames({true, true});
    ASSERT_TRUE(fx.archive().IsTournamentWinner());
    fx.Open("Game Flow");
    EXPECT_EQ(fx.audio.played.front(), "hubOnImmediateFinalWin");
    ASSERT_TRUE(fx.SettleAnimations());
    for (const char* step : {"hubOnBannerFinalWin", "hubOnPlayerFinalWin", "hubOnPlayerFinalMoveUp",
                             "hubOnPlayerFinalReachNext", "hubDoubleLeaguesAnimation"})
        EXPECT_TRUE(fx.Played(step)) << step;
    auto& bracket = fx.TheBracket();
    EXPECT_TRUE(bracket.podiumNode()->HoldsAppUser());
    EXPECT_FLOAT_EQ(bracket.podiumNode()->visibilityGroup->Alpha(), 1.0f);
    // The user's team is shown in one place: the podium node is fully opaque while its starting
    // node has faded out.
    EXPECT_FLOAT_EQ(fx.NodeAt(0).visibilityGroup->Alpha(), 0.0f) << "the user went up";
    // Starts at 1 because node 0 is the user's own; the rivals are checked by the alpha of their
    // paths.
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_FLOAT_EQ(fx.NodeAt(k).GetPathAlpha(), 0.0f) << "rival path " << k << " hidden";
    EXPECT_TRUE(bracket.tallyBadgeEffects[0]->IsActiveSelf());
    EXPECT_TRUE(fx.Element()->doneButton->GetObject().IsActiveSelf());
    fx.Render("tournament_screen_champion");
}

// Each step of the replay starts the next one from its completion. Stopping in the middle must
// drop those completions too, not just the running tweens, or the chain would carry on over a
// suspended screen.
TEST(TimedTourneyBracketViews, StoppingAChainCallsNoneOfItsLaterSteps) {
    TourneyScreen fx;
    fx.PlayGames({true});
    fx.Open("Game Flow");
    // Steps up to the sound of the move, the last point before the step whose absence is checked.
    // The bound of 400 ends the loop if the sound never comes, and the assertion after it reports
    // that.
    for (int i = 0; i < 400 && !fx.Played("hubOnPlayerQualifierMoveUp"); ++i) fx.Step();
    ASSERT_TRUE(fx.Played("hubOnPlayerQualifierMoveUp"));
    fx.Element()->ClearAndSuspendAllAnimations();
    EXPECT_TRUE(fx.TheBracket().activeTweens.empty());
    EXPECT_TRUE(fx.TheBracket().activeSequences.empty());
    // Long enough for a forgotten completion to show itself by playing the next sound.
    fx.Steps(300);
    EXPECT_FALSE(fx.Played("hubOnPlayerQualifierReachNext"));
    // Only a chain that runs to its end clears the flag, so after a stop the result still counts
    // as not yet viewed.
    EXPECT_TRUE(fx.tournament()->isViewingCompletionOfEventThisSession)
        << "the end of the animations never came";
}

TEST(TimedTourneyBracketViews, PlayStartsAGameAfterTheForfeitWarningAndCloseLeavesTheScreen) {
    TourneyScreen fx;
    int warnings = 0;
    // Stands in for the forfeit dialog and agrees at once; counting the calls shows whether play
    // went through the warning.
    fx.tourney.manager->screenAccess.attemptForfeitWarningBeforeAction =
        [&](std::function<void()> start) {
            ++warnings;
            start();
        };
    fx.Open();
    ASSERT_TRUE(fx.SettleAnimations());
    // Dropping the opening sounds lets the next comparison demand exactly one sound for the click.
    fx.audio.played.clear();
    fx.Element()->playButton->onClick.Invoke();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(fx.audio.played, std::vector<std::string>{"hubPlayQualifierButton"});
    // The cast holds because the test manager's CreateRunner makes this type. The pointer is kept,
    // so the same counter is read again after the second opening.
    const auto tournament = std::static_pointer_cast<TestTourneyInstance>(fx.tournament());
    EXPECT_EQ(tournament->started, 1);
    EXPECT_EQ(fx.archive().lastGameEntryPoint, "Play Menu");
    fx.Steps(30);
    EXPECT_EQ(fx.Screen(), nullptr) << "the screen closed for the game";

    // While the tournament game runs, play only closes the screen again.
    SuspendingGame game;
    // The game is passed to nothing: its existence is enough for the screen to find it. With a
    // tournament deal and inProgress set, the play button turns into resume.
    TourneyDeal deal;
    game.deal = &deal;
    game.inProgress = true;
    fx.Open();
    ASSERT_TRUE(fx.SettleAnimations());
    EXPECT_EQ(fx.Element()->playButton->label->GetText(),
              KVT::Content::LocString(KVT::Content::LocKey::KVT::RESUME).Get());
    fx.audio.played.clear();
    fx.Element()->playButton->onClick.Invoke();
    EXPECT_EQ(fx.audio.played, std::vector<std::string>{"hubDoneButton"});
    // Both counters still stand at 1: resuming neither starts another tournament game nor asks
    // about a forfeit.
    EXPECT_EQ(tournament->started, 1);
    EXPECT_EQ(warnings, 1);
    fx.Steps(30);
    EXPECT_EQ(fx.Screen(), nullptr);

    game.inProgress = false;
    // Taken back before the end of the test, as the deal is declared after the game and destroyed
    // before it.
    game.deal = nullptr;
    fx.Open();
    ASSERT_TRUE(fx.SettleAnimations());
    fx.audio.played.clear();
    fx.Element()->closeButton->onClick.Invoke();
    EXPECT_EQ(fx.audio.played, std::vector<std::string>{"hubXCloseButton"});
    fx.Steps(30);
    EXPECT_EQ(fx.Screen(), nullptr);
}

// The leagues avatars' textures go when the screen is closed or left for a
// game.
TEST(TimedTourneyBracketViews, TheLeaguesAvatarsAreReleasedWhenTheScreenGoes) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path root =
        fs::temp_directory_path() / ("tourney_avatar_bundles_" + std::to_string(::getpid()));
    KVT::Assets::TestImages::WritePng(
        root / "AssetBundles" / "Android" / "avatars_leagues_modern.bundle" / "img_avatar_005.png",
        4);
    // The streaming path is static and shared by the whole process, so the old one is remembered
    // and put back at the end.
    const fs::path previousRoot = KVT::Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(root);
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "play" : "close");
        TourneyScreen fx;
        fx.tourney.manager->screenAccess.attemptForfeitWarningBeforeAction =
            [](std::function<void()> start) { start(); };
        TBX::Assets::TBXAssetBundleAssetManager assets;
        assets.SetModernStyleSource([] { return true; });
        // Puts a texture into the cache before the screen opens. Without it the dictionary would
        // be empty from the start and the final check would pass for nothing.
        ASSERT_TRUE(assets.GetOrCreateSpriteById(5, "AVATAR_LEAGUES"));
        fx.Open();
        ASSERT_TRUE(fx.SettleAnimations());
        // Still loaded while the screen is open, so the emptiness later is due to the closing and
        // not to the opening.
        ASSERT_FALSE(assets.GetLoadedTextureAssetDictionary("AVATAR_LEAGUES")->empty());
        if (play)
            fx.Element()->playButton->onClick.Invoke();
        else
            fx.Element()->closeButton->onClick.Invoke();
        fx.Steps(30);
        EXPECT_EQ(fx.Screen(), nullptr);
        EXPECT_TRUE(assets.GetLoadedTextureAssetDictionary("AVATAR_LEAGUES")->empty());
    }
    KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(previousRoot);
    fs::remove_all(root);
}

TEST(TimedTourneyBracketViews, TheCountdownIsRewrittenOncePerMinute) {
    TourneyScreen fx;
    fx.Open();
    ASSERT_TRUE(fx.SettleAnimations());
    auto* timer = fx.Element()->timerLabel.Get();
    const std::string first = timer->GetText();
    EXPECT_FALSE(first.empty());
    auto& now = fx.tourney.events.serverTime.now;
    // Moves past a minute boundary the clock may be sitting on. With 11:00:00 left, 5 seconds lead
    // to 10:59:55 and 20 more to 10:59:35, the same minute; the last 60 reach 10:58:35 and force a
    // new text.
    now = now.AddSeconds(5);
    fx.Step();
    // A text the countdown never writes makes a rewrite visible even if it would produce the same
    // words again.
    timer->SetText("stale");
    now = now.AddSeconds(20);
    fx.Step();
    EXPECT_EQ(timer->GetText(), "stale") << "the same minute is not written again";
    now = now.AddSeconds(60);
    fx.Step();
    EXPECT_NE(timer->GetText(), "stale");
    EXPECT_NE(timer->GetText(), first);
}

TEST(TimedTourneyBracketViews, TheVSViewIntroducesTheMatchAndEndsWithItsCallbacks) {
    TourneyScreen fx;
    std::vector<std::string> calls;
    // No tournament game on the table: nothing is shown.
    fx.tourney.manager->ShowVSBanner([&] { calls.push_back("done"); });
    // The callback has already run when ShowVSBanner returns, so a caller waiting for it is not
    // held up.
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_FALSE(fx.tourney.manager->IsAnyBannerVisible());

    // A view shown without a focused tournament completes at once.
    auto tmpl =
        fx.world.GetResources().Load<Engine::ObjectTemplate>("tournament/TBXTimedTourneyVSView");
    ASSERT_NE(tmpl, nullptr);
    auto* object = fx.world.Instantiate(*tmpl, &fx.ui->GetUiRoot()->GetObject());
    auto* view = object->Find<TBXTimedTourneyVSView>();
    ASSERT_NE(view, nullptr);
    calls.clear();
    // After the reset there is no tournament in focus, though the view itself exists.
    fx.tourney.manager->Reset();
    view->ShowPlayfieldState([&] { calls.push_back("idle"); }, [&] { calls.push_back("done"); });
    // The order matters: idle is reported before done even when both come at once. The extra
    // parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(calls, (std::vector<std::string>{"idle", "done"}));
    // The test instantiated this view itself, so it also removes it.
    fx.world.DestroyNow(*object);
}

TEST(TimedTourneyBracketViews, OnATournamentTableTheVSViewNamesTheMatchAndItsTeams) {
    using LocTBX = KVT::Content::LocKey::TBX;
    for (const bool final : {false, true}) {
        SCOPED_TRACE(final ? "final" : "qualifier");
        TourneyScreen fx;
        SuspendingGame game;
        TourneyDeal deal;
        game.deal = &deal;
        // A won qualifier moves the tournament on to the final; without it the table belongs to
        // the qualifier.
        if (final) fx.tourney.manager->OnTimedTourneyGameCompleted(true);
        std::vector<std::string> calls;
        fx.tourney.manager->ShowVSBanner([&] { calls.push_back("done"); });
        auto* shown = fx.world.FindComponent<TBXTimedTourneyVSView>(true);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(calls.empty()) << "the intro plays first";
        EXPECT_TRUE(fx.tourney.manager->IsAnyBannerVisible());
        EXPECT_EQ(shown->titleLabel->GetText(),
                  KVT::Content::LocString(final ? LocTBX::TBX_TTO_TOURNAMENT_FINAL
                                                : LocTBX::TBX_TTO_TOURNAMENT_QUALIFIER)
                      .Get());
        EXPECT_TRUE(shown->subTitleLabel->GetObject().IsActiveSelf());
        // The two groups of objects exclude each other, so both are checked in both passes.
        EXPECT_EQ(shown->finalOnlyObjects[0]->IsActiveSelf(), final);
        EXPECT_EQ(shown->qualifierOnlyObjects[0]->IsActiveSelf(), !final);
        EXPECT_EQ(fx.audio.played.back(), final ? "vsFinal" : "vsQualifier");
        fx.Steps(19);
        if (!final) fx.Render("tournament_vs_qualifier");
        // The callback comes when the intro has played out, and at that moment no banner may count
        // as visible any more.
        fx.StepUntil([&] { return !calls.empty(); });
        EXPECT_EQ(calls, std::vector<std::string>{"done"});
        EXPECT_FALSE(fx.tourney.manager->IsAnyBannerVisible());
        // The view's object may outlive the callback briefly, so its removal is checked a little
        // later.
        fx.Steps(2);
        EXPECT_EQ(fx.world.FindComponent<TBXTimedTourneyVSView>(true), nullptr) << "destroyed";
    }
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
