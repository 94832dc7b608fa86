// The game results' sounds, trophies, special-opponent bar and points tally:
// the placement sound follows the result (and stops with the screen), a won
// online game shows the online trophy, a beaten special opponent's bar is
// drawn before the win and fills up to it, and Next after a leagues game
// flies the points tally badge before the end-game flow finishes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/leagues/screens/TBXSpecialOpponentProgressionContentView.h"
#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"
#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyGameResultsElements2Players.h"
#include "game/results/RummyGameResultsElements34Players.h"
#include "game/results/RummyResultsScreenHost.h"
#include "game/results/RummyResultsSound.h"
#include "game/results/TBXILeaguesPointsTallyBadge.h"
#include "game/results/tests/ResultsRenderSupport.h"
#include "game/results/tests/ScreensWorld.h"

namespace ResultsTest {
namespace {

using namespace Rummy::Results;

// The defaulted equality lets the tests compare a recorded sound, or a whole vector of them, with
// an expected value in one EXPECT_EQ, so a wrong hook and a wrong index both fail the same check.
struct Played {
    std::string hook;
    int index;
    bool operator==(const Played&) const = default;
};

// One results screen shown for a set of seats, with its sounds and end-of-flow callbacks counted
// instead of acted on. The callbacks capture this, so a FlowRun has to stay where it was
// constructed: a copy or a move would leave them writing to the old object.
struct FlowRun {
    RenderFixture fx{1280, 720};
    RummyGameResultsController* screen = nullptr;
    std::vector<Played> sounds;
    int completions = 0, finished = 0;

    // Everything the screen reports through is set before ShowView, because showing the screen
    // already plays a sound: the placement test finds one recorded without stepping a single
    // frame. A hook set after ShowView would miss it.
    FlowRun(const std::vector<RummySeatScore>& seats, const RummyGameResultsLeagues& leagues,
            bool online = false) {
        RummyGameResultsContent content = BuildGameResults(seats, 5, 250);
        content.leagues = leagues;
        content.isOnlineGame = online;
        screen = RummyGameResultsController::Create(*fx.ui, fx.world, "results/RummyGameResults",
                                                    content);
        // A failed Create leaves screen null and ends the setup here. Shown() dereferences screen
        // without a check, so a test asserts that screen is not null before it goes further.
        if (!screen) return;
        // The hook is copied into a string because a string_view does not own its characters. The
        // default RummyResultsSound handed back stands for a sound that is not playing, so the
        // screen has something to keep although no audio manager exists in these runs.
        screen->playSound = [this](std::string_view hook, int index) {
            sounds.push_back({std::string(hook), index});
            return RummyResultsSound{};
        };
        screen->SetDisplayContext(true, false);
        screen->SetOnAnimationCompleteAction([this] { ++completions; });
        screen->onEndGameFlowFinished = [this] { ++finished; };
        fx.ui->ShowView(screen);
    }
    RummyGameResultsElements* Shown() const { return screen->currentlyDisplayedElement; }
    // Looks for the sound anywhere in the record, for tests where the placement sound has already
    // been recorded ahead of the one they are after.
    bool Heard(const std::string& hook, int index) const {
        for (const auto& s : sounds)
            if (s == Played{hook, index}) return true;
        return false;
    }
};

// The third field marks the person, the fourth is the last round's score and the fifth the total.
// In kWon the person's 262 beats 188; in kLost the person's 120 loses to 260, which puts the
// person in the second box.
const std::vector<RummySeatScore> kWon{{0, 0, true, 40, 262}, {1, 1, false, 0, 188}};
const std::vector<RummySeatScore> kLost{{0, 0, true, 0, 120}, {1, 1, false, 30, 260}};

// A leagues game in which seat 1 is the special opponent. The points texts are indexed by
// placement, not by seat, so a two-seat game uses just "+12" and "0". No specialOpponentId is set
// here: tests that need the progression bar tied to a leagues model set it themselves.
RummyGameResultsLeagues SpecialOpponent(bool beaten) {
    RummyGameResultsLeagues l;
    l.awardsLeaguesPoints = l.isLeaguesGame = true;
    l.placementPointsTexts = {"+12", "0", "-5", "-9"};
    l.specialOpponentSeat = 1;
    l.didBeatSpecialOpponent = beaten;
    l.specialOpponentName = "Duchess";
    l.hasSpecialOpponentProgress = true;
    l.specialOpponentProgress = {3, 5};
    return l;
}

// An ordinary game plays the placement hook with the person's zero-based place as its index, 0 for
// first and 1 for second. Against the special opponent a hook of its own is played with
// kSingleSound in place of an index.
TEST(GameResultsFlows, ThePlacementSoundFollowsTheResult) {
    struct Case {
        const char* name;
        std::vector<RummySeatScore> seats;
        bool special;
        std::string hook;
        int index;
    };
    const Case cases[] = {
        {"won", kWon, false, "finalResultsPlacementSounds", 0},
        {"lost", kLost, false, "finalResultsPlacementSounds", 1},
        {"beat the special opponent", kWon, true, "gameResultsWonAgainstSpecialOpponentShown",
         RummyResultsSounds::kSingleSound},
        {"lost to the special opponent", kLost, true, "gameResultsLostToSpecialOpponentShown",
         RummyResultsSounds::kSingleSound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outcome is derived from the totals, so the leagues data cannot contradict the
        // scores: 262 > 188 gives a beaten opponent, 120 > 260 a lost game.
        const bool won = c.seats[0].totalScore > c.seats[1].totalScore;
        FlowRun run(c.seats, c.special ? SpecialOpponent(won) : RummyGameResultsLeagues{});
        ASSERT_NE(run.screen, nullptr);
        // Exactly one sound also shows that the special opponent's hook replaces the placement
        // sound and is not played on top of it.
        ASSERT_EQ(run.sounds.size(), 1u);
        EXPECT_EQ(run.sounds[0], (Played{c.hook, c.index}));
    }
    {
        // A rematch after losing to the special opponent has its own sound.
        RummyGameResultsLeagues rematch = SpecialOpponent(false);
        // Eligibility has to be in the content before the screen is built. The onRematch action,
        // by contrast, can be set once the screen is up, since it is looked up when the button is
        // pressed.
        rematch.rematchEligible = true;
        FlowRun lost(kLost, rematch);
        int rematches = 0;
        lost.screen->onRematch = [&] { ++rematches; };
        lost.Shown()->rematchButton->onClick.Invoke();
        EXPECT_EQ(rematches, 1);
        EXPECT_TRUE(lost.Heard("gameResultsLostToSpecialOpponentRematched",
                               RummyResultsSounds::kSingleSound));
    }
    // The leagues points of a leagues deal sound when they show.
    FlowRun leagues(kWon, SpecialOpponent(true));
    // 42 steps of 0.05 s make 2.1 s, which is past the 0.2 s the screen takes to come in and the
    // 1.5 s wait before the points.
    leagues.fx.Steps(42, 0.05f);
    EXPECT_TRUE(leagues.Heard("resultsScreenPointsSound", RummyResultsSounds::kSingleSound));
}

// The totals rank as 260, 200, 150 and 90, so the person's 150 is third and the expected index is
// 2. Unlike the two-seat layout, this one is still silent when it is shown; the sound has come
// after 14 steps, or 0.7 s.
TEST(GameResultsFlows, FourSeatsPlayThePlacementOfThePersonAfterThePodiumDelay) {
    FlowRun run(
        {{0, 0, true, 0, 150}, {1, 1, false, 0, 260}, {2, 2, false, 0, 200}, {3, 3, false, 0, 90}},
        {});
    ASSERT_NE(run.screen, nullptr);
    EXPECT_TRUE(run.sounds.empty()) << "nothing before the podium rises";
    run.fx.Steps(14, 0.05f);
    EXPECT_EQ(run.sounds, (std::vector<Played>{{"finalResultsPlacementSounds", 2}}));
}

TEST(GameResultsFlows, AWonOnlineGameShowsTheOnlineTrophy) {
    // The same won game is shown twice, and the online flag alone decides which picture is
    // expected. The names are read from the layout's own fields, so the test holds whatever
    // pictures the template assigns.
    for (const bool online : {false, true}) {
        FlowRun run(kWon, {}, online);
        ASSERT_NE(run.screen, nullptr);
        auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
        ASSERT_NE(el, nullptr);
        const std::string& expected = online ? el->firstPlaceOnlineTrophy : el->firstPlaceTrophy;
        const std::string& other = online ? el->firstPlaceTrophy : el->firstPlaceOnlineTrophy;
        const auto& resources = el->GetWorld().GetResources();
        const auto picture = resources.FindLoaded<Engine::Texture>(expected);
        ASSERT_TRUE(picture) << "the trophy picture did not load";
        const auto shown = el->pageTwoTrophyImage->GetSprite();
        ASSERT_TRUE(shown);
        // Comparing the texture pointers shows that the sprite uses the very texture loaded under
        // the expected name, which a comparison of size or colour could not prove.
        EXPECT_EQ(shown->GetTexture().get(), picture.get());
        // The trophies not shown hold no memory.
        for (const std::string& unused : {other, el->secondPlaceTrophy})
            EXPECT_EQ(resources.ReferenceCount(unused), 0) << unused;
    }
}

// A lost game's silver trophy is drawn with the templates' plain lost-trophy
// material; a won game's keeps the default one.
TEST(GameResultsFlows, ALostGamesTrophyTakesTheLostTrophyMaterial) {
    // Both outcomes run through the same layout, so a lost-trophy material applied regardless of
    // the result would fail the won case.
    for (const bool won : {true, false}) {
        FlowRun run(won ? kWon : kLost, {});
        ASSERT_NE(run.screen, nullptr);
        auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
        ASSERT_NE(el, nullptr);
        const auto& material = el->pageTwoTrophyImage->GetMaterial();
        if (won) {
            // A null material is how the image says that it draws with its default one.
            EXPECT_EQ(material, nullptr);
            continue;
        }
        ASSERT_NE(material, nullptr) << "the lost-trophy material did not load";
        // The image has to point at the layout's own material, not at a copy. The shader name and
        // the colour below then check what that material holds.
        EXPECT_EQ(material.get(), el->pageTwoTrophyDefaultFastMaterial.get());
        EXPECT_EQ(material->ShaderName(), "UI/Default_Fast");
        EXPECT_LT(material->MainColor().r, 1.0f) << "duller than the won trophy";
        const auto shown = el->pageTwoTrophyImage->GetSprite();
        const auto& resources = el->GetWorld().GetResources();
        const auto silver = resources.FindLoaded<Engine::Texture>(el->secondPlaceTrophy);
        ASSERT_TRUE(shown && silver);
        EXPECT_EQ(shown->GetTexture().get(), silver.get());
        EXPECT_EQ(resources.ReferenceCount(el->firstPlaceTrophy), 0) << "the gold one stays out";
    }
}

// A leagues model with the special opponent "Duchess" (participant 100001)
// met, three presents at 1, 3 and 5 wins, and `wins` won against it.
struct DuchessMet : SpecialOpponentTest::SpecialOpponentFixture {
    // Uses a gtest fixture as an ordinary helper object. The runner never drives it, so the
    // constructor does the preparation itself, and the empty TestBody below exists because gtest
    // declares that method pure virtual. The opponent goes into the configuration before Make(),
    // and the hub is opened before the active progress archive is fetched and changed.
    explicit DuchessMet(int wins) {
        auto duchess = SpecialOpponentTest::Opponent(100001, 3, 2026, "Duchess");
        duchess->specialOpponentRewards = {SpecialOpponentTest::Boost(1),
                                           SpecialOpponentTest::Boost(3),
                                           SpecialOpponentTest::Boost(5)};
        config->specialOpponentConfigurations = {duchess};
        Make();
        // An EXPECT and not an ASSERT, because gtest's fatal assertions return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(OpenHub());
        auto& archive = *special().GetActiveSpecialOpponentProgressArchive();
        archive.totalWins = wins;
        // With 3 wins the count is 1: the present at one win has been handed out, while the one at
        // three wins is still owed. That leaves the results screen a present to open during its
        // fill.
        archive.totalConsumablesGranted = wins >= 3 ? 1 : 0;  // the first present is open
    }
    void TestBody() override {}
};

// The model already counts the win just played, so with 3 wins the bar has to start from where 2
// wins would put it and then move to 3. The model is declared before the screens that use it, so
// it is also destroyed after them.
TEST(GameResultsFlows, ABeatenSpecialOpponentsBarFillsFromBeforeTheWin) {
    DuchessMet model(3);
    RummyGameResultsLeagues leagues = SpecialOpponent(true);
    // Ties the results to the opponent that DuchessMet configured under the same number.
    leagues.specialOpponentId = 100001;
    FlowRun run(kWon, leagues);
    ASSERT_NE(run.screen, nullptr);
    auto* widget =
        dynamic_cast<TBX::Leagues::SpecialOpponent::TBXSpecialOpponentProgressionContentView*>(
            run.Shown()->specialOpponentProgressionWidget.Get());
    ASSERT_NE(widget, nullptr);
    auto& bar = *widget->progressionBar;
    EXPECT_TRUE(widget->GetObject().IsActiveSelf());
    EXPECT_TRUE(widget->godraysImage->IsActiveSelf());
    ASSERT_EQ(bar.Presents().size(), 3u);
    // The three presents divide the bar into thirds. Two wins fill the first third, reached at one
    // win, and half of the next, which spans wins 1 to 3: 1/3 + 1/6 = 0.5.
    EXPECT_NEAR(bar.barFill(), 1.0f / 3.0f + 1.0f / 6.0f, 1e-4f) << "drawn before this win";
    EXPECT_FALSE(bar.Presents()[1]->unlocked);
    // 2.3 s is enough for the points to show but not for the fill to end. The completion action is
    // therefore still held back, which proves that it waits for the bar and not merely for the
    // points.
    run.fx.Steps(46, 0.05f);  // the screen, the points delay and the points
    EXPECT_EQ(run.completions, 0) << "the bar is still filling";
    EXPECT_TRUE(bar.isAnimatingProgress());
    run.fx.Steps(40, 0.05f);
    EXPECT_EQ(run.completions, 1);
    // Three wins reach the second of three presents, so the fill ends at 2/3. Its present is now
    // unlocked, where it was locked before the fill.
    EXPECT_NEAR(bar.barFill(), 2.0f / 3.0f, 1e-4f);
    EXPECT_TRUE(bar.Presents()[1]->unlocked) << "the present of the third win opened";
    EXPECT_EQ(model.ui().calls.back(), "XPBoost(intro)") << "its reward was offered";
    run.fx.Render();
    run.fx.Save("game_results_2_seats_special_opponent");

    // A lost game shows the bar as it stands, without rays or a fill.
    RummyGameResultsLeagues lostLeagues = SpecialOpponent(false);
    lostLeagues.specialOpponentId = 100001;
    // The model still stands at 3 wins. No frame is stepped for this screen, so finding the bar at
    // 2/3 shows that it was drawn there directly and not filled up to it.
    FlowRun lost(kLost, lostLeagues);
    auto* shown =
        dynamic_cast<TBX::Leagues::SpecialOpponent::TBXSpecialOpponentProgressionContentView*>(
            lost.Shown()->specialOpponentProgressionWidget.Get());
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->godraysImage->IsActiveSelf());
    EXPECT_NEAR(shown->progressionBar->barFill(), 2.0f / 3.0f, 1e-4f);
    // No special opponent: no bar.
    FlowRun plain(kWon, {});
    EXPECT_FALSE(plain.Shown()->specialOpponentProgressionWidget->GetObject().IsActiveSelf());
}

// The leagues' tally badge as the results see it: its flight's start noted.
struct RecordingTallyBadge : Engine::Component, TBXILeaguesPointsTallyBadge {
    // Keeps the image the flight would start from, without animating anything, so the test can
    // check which box's badge was handed over.
    void InitiateBadgeTransitionWithOriginImage(const Engine::UI::Image* from) override {
        origin = from;
        ++flights;
    }
    void SetPointsTallyBadgePoints(std::int32_t value) override { points = value; }
    void ForceBadgeToTop() override { ++raised; }
    // The test works out its wait from this value, so the delay before the flow finishes can be
    // checked against a known length.
    float InitialStepTime() const override { return 0.65f; }
    // The badge is both the interface and the component, so it can be added to an object in the
    // world and still answer for itself here.
    Engine::Component& BadgeComponent() override { return *this; }
    const Engine::UI::Image* origin = nullptr;
    int flights = 0, raised = 0;
    std::int32_t points = 0;
};

TEST(GameResultsFlows, NextAfterALeaguesGameSendsTheTallyBadgeThenFinishesAfterItsFirstStep) {
    RummyGameResultsLeagues leagues = SpecialOpponent(true);
    // A seat of -1 matches no player, which turns the helper's special opponent game into a plain
    // leagues game. The change of 12 set below is the figure the badge must receive.
    leagues.specialOpponentSeat = -1;
    leagues.humanPointsChange = 12;
    FlowRun run(kWon, leagues);
    ASSERT_NE(run.screen, nullptr);
    Engine::Object& object =
        run.fx.world.CreateObject("PointsTally", run.fx.ui->uiRoot->GetObject());
    auto& badge = object.Add<RecordingTallyBadge>();
    run.screen->leaguesPointsTallyBadge = [&badge] { return &badge; };
    auto* el = dynamic_cast<RummyGameResultsElements2Players*>(run.Shown());
    ASSERT_NE(el, nullptr);
    // Fetched before the press so that it can be compared with the image the badge is given. The
    // person won, so it is the badge of the first box.
    Engine::UI::Image* origin = el->LeaguesPointsBadgeToAnimate();
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin, el->pageTwoBoxes[0]->leaguesPointsBadge.Get()) << "the person came first";
    el->nextButton->onClick.Invoke();
    EXPECT_EQ(badge.flights, 1);
    EXPECT_EQ(badge.origin, origin);
    EXPECT_EQ(badge.points, 12);
    EXPECT_EQ(run.finished, 0) << "not before the badge's first step";
    // 0.65 / 0.05 is 13, or 12 if float rounding falls just short before the cast truncates. The
    // two extra steps bring the wait to at least 14 steps, or 0.7 s, past the badge's first step
    // either way.
    run.fx.Steps(static_cast<int>(badge.InitialStepTime() / 0.05f) + 2, 0.05f);
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(badge.raised, 1) << "drawn above what the flow shows next";
}

// With no badge to wait for, the press must not hold up the flow: it finishes within the click,
// with no frame stepped in between.
TEST(GameResultsFlows, ABadgeDestroyedBeforeTheFlightLetsTheFlowGoOnAtOnce) {
    RummyGameResultsLeagues leagues = SpecialOpponent(true);
    leagues.specialOpponentSeat = -1;
    FlowRun run(kLost, leagues);
    ASSERT_NE(run.screen, nullptr);
    Engine::Object& object =
        run.fx.world.CreateObject("PointsTally", run.fx.ui->uiRoot->GetObject());
    // Kept as a handle and not as a reference, because the badge's object is destroyed further
    // down. Get() then gives null, where a reference would dangle.
    Engine::Handle<RecordingTallyBadge> badge(&object.Add<RecordingTallyBadge>());
    // The lookup finds none once the badge is gone.
    run.screen->leaguesPointsTallyBadge = [badge]() -> TBXILeaguesPointsTallyBadge* {
        return badge.Get();
    };
    run.fx.world.DestroyNow(object);
    run.Shown()->nextButton->onClick.Invoke();
    EXPECT_EQ(run.finished, 1);
}

// The results' sound player finds hooks in the game's set and the leagues'
// and plays the entry at an index; a kept sound that has ended never stops
// the sound that took its pooled request.
TEST(ResultsSounds, PlaysByNameAndIndexAndAKeptSoundStopsOnlyItself) {
    using Engine::Audio::SilentAudioBackend;
    auto silent = std::make_unique<SilentAudioBackend>();
    // Ownership of the backend moves into the audio manager below, so this plain pointer is what
    // the test inspects it through. It stays valid as long as audio lives.
    SilentAudioBackend* backend = silent.get();
    auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
    std::string error;
    ASSERT_TRUE(hooks->LoadFile(std::string(RUMMY_SOURCE_DIR) + "/assets/audio/hooks.json", error))
        << error;
    Rummy::Audio::RummyAudioManager audio(std::move(silent), std::move(hooks));
    const std::string sfx = std::string(RUMMY_SOURCE_DIR) + "/assets/audio/sfx/";
    // Gives the clip a length of half a second, so that the ten updates of 0.1 s further down
    // carry it past its end.
    backend->SetClipSeconds(sfx + "chime_2.wav", 0.5);

    // Play takes no manager, yet its sounds arrive at the backend owned by audio, so the manager
    // has to exist before the first call. Index 1 picks chime_2.wav from the hook's entries.
    RummyResultsSound placement = RummyResultsSounds::Play("finalResultsPlacementSounds", 1);
    ASSERT_EQ(backend->Played().size(), 1u);
    EXPECT_EQ(backend->Played().back().path, sfx + "chime_2.wav");
    EXPECT_TRUE(placement.playing());
    RummyResultsSounds::Play("resultsScreenPointsSound");
    EXPECT_EQ(backend->Played().size(), 2u) << "a leagues hook";
    // An unknown hook is ignored: the count of played sounds stays at 2 and nothing fails.
    RummyResultsSounds::Play("noSuchHook");
    EXPECT_EQ(backend->Played().size(), 2u);

    for (int i = 0; i < 10; ++i) audio.DoUpdate({0.1f, 0.1f});
    EXPECT_FALSE(placement.playing()) << "forgotten when it ended";
    RummyResultsSound next = RummyResultsSounds::Play("finalResultsPlacementSounds", 0);
    const auto voice = backend->Played().back().voice;
    // The kept sound ended before the next one began, so stopping it now must do nothing. If it
    // still held on to its old request, it would cut off the newer sound.
    placement.Stop();
    EXPECT_TRUE(backend->IsPlaying(voice)) << "the later sound plays on";
    next.Stop();
    EXPECT_FALSE(next.playing());
}

}  // namespace
}  // namespace ResultsTest

namespace ResultsTest {
namespace {

// Close leaves the table with its HUD and without the XP bar; it deals
// nothing.
TEST(GameResultsFlows, CloseDismissesTheResultsHidesTheXPBarAndShowsTheHUD) {
    // Runs the screen through its host, so the calls that reach the UI manager on closing can be
    // checked along with the actions.
    ScreensWorld world(1280, 720);
    KVT::Testing::RecordingUIManager recorder;
    Rummy::Results::RummyResultsScreenHost host(world.ui(), world.world());
    int newGames = 0;
    Rummy::Results::RummyResultsScreenHost::GameResultsActions actions;
    actions.onNewGame = [&] { ++newGames; };
    host.ShowGameResults(Rummy::Results::BuildGameResults(kLost, 5, 250), std::move(actions), true,
                         false);
    ASSERT_TRUE(world.GameResultsShown(host));
    world.Step(3.0f);
    auto* screen = host.gameResultsScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->currentlyDisplayedElement, nullptr);
    // Drops what was recorded while the screen was being shown, so the comparison below covers the
    // closing alone, including its order: first the XP bar is hidden, then the HUD is shown.
    recorder.calls.clear();
    screen->currentlyDisplayedElement->CloseGameResultsScreen();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"HideProgressionView", "ShowHUD"}));
    EXPECT_EQ(newGames, 0);
}

}  // namespace
}  // namespace ResultsTest

namespace ResultsTest {
namespace {

// The podium's end leads to the after-game prompts only at the end of a game
// just played: not for a game that ended before the app was last closed, and
// not for results opened outside the end of the game's flow.
TEST(GameResultsFlows, ThePodiumLeadsToTheAfterGamePromptsOnlyInTheEndGameFlowNotAtLaunch) {
    struct Case {
        bool inEndGameFlow, shownAtLaunch;
        int prompts;
    };
    // The prompts need both conditions, being in the end-game flow and not being shown at launch.
    // The second case differs from the first in the launch flag alone, so that flag is enough to
    // hold them back.
    for (const Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.inEndGameFlow) + " " + std::to_string(c.shownAtLaunch));
        ScreensWorld world(1280, 720);
        KVT::Testing::RecordingUIManager recorder;
        Rummy::Results::RummyResultsScreenHost host(world.ui(), world.world());
        int prompts = 0;
        Rummy::Results::RummyResultsScreenHost::GameResultsActions actions;
        actions.onAnimationComplete = [&] { ++prompts; };
        host.ShowGameResults(Rummy::Results::BuildGameResults(kLost, 5, 250), std::move(actions),
                             c.inEndGameFlow, c.shownAtLaunch);
        ASSERT_TRUE(world.GameResultsShown(host));
        // Twenty seconds is far longer than the animations take, so a count of 0 means that the
        // prompts were held back and not merely late. A count of 1 means that they did not repeat.
        for (int i = 0; i < 20; ++i) world.Step(1.0f);
        EXPECT_EQ(prompts, c.prompts);
        ASSERT_NE(host.gameResultsScreen(), nullptr);
    }
}

}  // namespace
}  // namespace ResultsTest
