/*
 * Runs the deal replayer against fakes for the game, the replay controls and their UI manager,
 * with time advanced by hand in frames of 0.1 s. ReplaySolution hands the deal to the fake host,
 * which counts as dealing until the test clears its flag; DoUpdate then waits according to the
 * speed and passes a move to the host. The host keeps the move's completion, and CompleteMove runs
 * it when the test chooses, which is how late completions after a stop, a skip or a new replay are
 * produced. The callback's flag tells a stopped replay (true) from one that reached its end
 * (false).
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/data/KVTDealBase.h"
#include "game/base/replay/KVTDealReplayer.h"
#include "game/base/replay/KVTIDealReplayerHost.h"
#include "game/base/replay/KVTIReplayController.h"
#include "game/base/replay/KVTIReplayUIManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTDealBase;
using KVT::Common::KVTDealReplayer;
using KVT::Common::KVTMoveData;
using KVT::Common::KVTTimeVals;
using Button = KVT::UI::KVTReplayElements::ButtonType;
using State = KVTDealReplayer::ReplayState;
using Speed = KVTDealReplayer::ReplaySpeed;

// A deal reduced to its list of moves. It has no deck, so a replayer that began to read the deck
// would get null here.
class SolutionDeal : public KVTDealBase {
public:
    explicit SolutionDeal(std::vector<KVTMoveData> moves)
        : KVTDealBase(Type::Winning, KVT::System::DateTime(2024, 5, 1)),
          solution(std::move(moves)) {}
    std::string GetAnalyticsNameForLayout() const override { return "test"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return nullptr; }
    std::vector<KVTMoveData> GetSolutionMoves() const override { return solution; }
    std::int32_t GetNumSolutionMoves() const override {
        return static_cast<std::int32_t>(solution.size());
    }
    std::vector<KVTMoveData> solution;
};

// The game logic as the replayer sees it: moves are kept with their
// completions, which the test runs when it wants the move to have played out.
class FakeHost : public KVT::Common::KVTIDealReplayerHost {
public:
    bool IsGameStateNormal() const override { return !dealing; }
    void SetLastKnownEntryPoint(std::string entryPoint) override {
        this->entryPoint = std::move(entryPoint);
    }
    void DealGame(std::shared_ptr<KVTDealBase> deal, bool isReplay) override {
        // The raw pointer is kept only to compare identity and does not keep the deal alive.
        dealt.push_back({deal.get(), isReplay});
        // From here IsGameStateNormal is false until a test clears the flag, which stands for the
        // deal animation.
        dealing = true;
    }
    void ShowSpecialEventPlayfieldUI(bool show) override { specialEventUI.push_back(show); }
    void HandleMoveMade(const KVTMoveData& move, const OnMoveAttempted& onPerformed) override {
        moves.push_back(move);
        // Stored and not called, so the move stays in play until CompleteMove.
        pending.push_back(onPerformed);
    }
    // Runs the completion of the oldest move still playing out.
    void CompleteMove() {
        // A failed assertion returns from this function only; the calling test carries on.
        ASSERT_FALSE(pending.empty());
        // The callback leaves the queue before it runs, because a completion may lead to another
        // HandleMoveMade, which appends to the same vector.
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback();
    }

    bool dealing = false;
    std::string entryPoint;
    std::vector<std::pair<const KVTDealBase*, bool>> dealt;
    std::vector<bool> specialEventUI;
    std::vector<KVTMoveData> moves;
    std::vector<OnMoveAttempted> pending;
};

class FakeControls : public KVT::UI::KVTIReplayController {
public:
    void SetButtonAction(Button button, std::function<void()> action) override {
        // Keyed by button, so a second replay replaces the actions bound by the first.
        actions[button] = std::move(action);
    }
    // Records which button was highlighted and runs no action; Press does that.
    void SelectButton(Button button) override { selected.push_back(button); }
    // at() throws for a button with no action, so pressing before a replay has bound the controls
    // fails the test.
    void Press(Button button) { actions.at(button)(); }
    std::map<Button, std::function<void()>> actions;
    std::vector<Button> selected;
};

// The fixture never hands this object to the replayer, which finds it through the static
// instance() of the interface. It only has to exist while the replay runs.
class FakeReplayUI : public KVT::UI::KVTIReplayUIManager {
public:
    KVT::UI::KVTIReplayController* ShowReplayControls() override {
        ++shown;
        return &controls;
    }
    void HideReplayControls() override { ++hidden; }
    void ShowHUD(bool show) override { hud.push_back(show); }
    void FadeTableauBackgrounds(bool show) override { fades.push_back(show); }
    FakeControls controls;
    int shown = 0;
    int hidden = 0;
    std::vector<bool> hud;
    std::vector<bool> fades;
};

KVTMoveData Move(int from, int to) {
    return KVTMoveData(from, to, 1, 0.0f, -1, false);
}

class DealReplayerTest : public ::testing::Test {
protected:
    // Members are already built when this body runs, and still alive in the destructor's body, so
    // the shared pointer never refers to a dead recorder. Without the reset, the next test would
    // inherit it.
    DealReplayerTest() { KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics); }
    ~DealReplayerTest() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }

    // Starts a replay of `count` moves and lets the deal animation finish.
    void Start(int count, Speed speed) {
        std::vector<KVTMoveData> solution;
        for (int i = 0; i < count; ++i) solution.push_back(Move(i, i + 1));
        deal = std::make_shared<SolutionDeal>(solution);
        replayer.ReplaySolution(
            deal, [this](bool stopped) { completions.push_back(stopped); }, speed);
        // Must come after ReplaySolution, since dealing sets the flag again.
        host.dealing = false;
        // This frame only notices that the deal is over; none of it counts towards the wait for
        // the first move.
        replayer.DoUpdate(Frame());
        ASSERT_EQ(replayer.state(), State::WaitingForTimer);
    }
    static KVTTimeVals Frame() { return KVTTimeVals(0.1f, 0.1f); }
    // Frames of 0.1 s until a new move is handed over; the frame count.
    int FramesUntilNextMove() {
        const std::size_t before = host.moves.size();
        for (int frame = 1; frame <= 100; ++frame) {
            replayer.DoUpdate(Frame());
            if (host.moves.size() > before) return frame;
        }
        return -1;
    }

    KVT::Platform::RecordingAnalyticsManager analytics;
    FakeReplayUI ui;
    FakeHost host;
    // Declared after the host it refers to, so it is destroyed first.
    KVTDealReplayer replayer{host};
    std::shared_ptr<SolutionDeal> deal;
    std::vector<bool> completions;
};

// Does not use Start, because the state before the deal has finished is checked too.
TEST_F(DealReplayerTest, ReplaysTheSolutionMoveByMoveAndEndsNaturally) {
    auto solution = std::vector<KVTMoveData>{Move(0, 3), Move(1, 4), Move(2, 5)};
    deal = std::make_shared<SolutionDeal>(solution);
    replayer.ReplaySolution(
        deal, [this](bool stopped) { completions.push_back(stopped); }, Speed::Normal);

    // Set-up: controls bound with the starting speed selected, HUD hidden,
    // the deal dealt again as a replay from its entry point, the event logged.
    EXPECT_EQ(replayer.state(), State::WaitingForDeal);
    EXPECT_TRUE(replayer.IsActive());
    EXPECT_EQ(ui.shown, 1);
    EXPECT_EQ(ui.controls.actions.size(), 5u);
    EXPECT_EQ(ui.controls.selected, std::vector<Button>{Button::Play});
    EXPECT_EQ(ui.hud, std::vector<bool>{false});
    EXPECT_EQ(ui.fades, std::vector<bool>{true});
    EXPECT_EQ(host.entryPoint, "ShowMeHowToWin");
    ASSERT_EQ(host.dealt.size(), 1u);
    EXPECT_EQ(host.dealt[0].first, deal.get());
    EXPECT_TRUE(host.dealt[0].second);
    EXPECT_EQ(host.specialEventUI, std::vector<bool>{false});
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "SMHTW");
    EXPECT_EQ(analytics.events[0].services, KVT::Platform::AnalyticsServices::FlurryAndTD);
    EXPECT_TRUE(analytics.events[0].parameters.empty());

    // Nothing moves while the deal animation runs.
    for (int i = 0; i < 30; ++i) replayer.DoUpdate(Frame());
    EXPECT_EQ(replayer.state(), State::WaitingForDeal);
    EXPECT_TRUE(host.moves.empty());
    host.dealing = false;
    replayer.DoUpdate(Frame());
    EXPECT_EQ(replayer.state(), State::WaitingForTimer);

    for (std::size_t i = 0; i < solution.size(); ++i) {
        // Ten frames of 0.1 s make the 1.0 s wait of normal speed. The wait begins afresh after
        // each completion, so the count is the same for every move.
        EXPECT_EQ(FramesUntilNextMove(), 10) << "move " << i;
        EXPECT_EQ(replayer.state(), State::WaitingForMove);
        // No second move while the first plays out.
        for (int f = 0; f < 20; ++f) replayer.DoUpdate(Frame());
        EXPECT_EQ(host.moves.size(), i + 1);
        EXPECT_TRUE(completions.empty());
        host.CompleteMove();
    }
    EXPECT_EQ(host.moves, solution);
    // The last completion ends the replay at once; no further frame is needed for the callback or
    // for hiding the controls.
    EXPECT_EQ(replayer.state(), State::WaitingToEnd);
    EXPECT_TRUE(replayer.IsDoneReplayingMoves());
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(ui.hidden, 1);
}

TEST_F(DealReplayerTest, WaitBeforeEachMoveFollowsTheSpeed) {
    struct Case {
        Speed speed;
        int frames;
        Button selected;
    };
    // The three replays share one replayer, so this also shows that a finished replay can be
    // followed by another without EndReplay. Triple speed waits 0.25 s: two frames reach 0.2 s, so
    // the third one moves.
    for (const Case& c :
         {Case{Speed::Normal, 10, Button::Play}, Case{Speed::Double, 5, Button::DoubleSpeed},
          Case{Speed::Triple, 3, Button::TripleSpeed}}) {
        // The record grows over the replays, so it is emptied before each one.
        ui.controls.selected.clear();
        Start(2, c.speed);
        EXPECT_EQ(ui.controls.selected, std::vector<Button>{c.selected});
        EXPECT_EQ(FramesUntilNextMove(), c.frames);
        host.CompleteMove();
        EXPECT_EQ(FramesUntilNextMove(), c.frames);
        host.CompleteMove();
        host.pending.clear();
    }
}

TEST_F(DealReplayerTest, SpeedButtonsChangeTheWaitUnderWay) {
    Start(3, Speed::Normal);
    for (int i = 0; i < 4; ++i) replayer.DoUpdate(Frame());
    // 0.4 s waited: switching to triple speed (0.25 s) moves on the next frame.
    ui.controls.Press(Button::TripleSpeed);
    EXPECT_EQ(replayer.speed(), Speed::Triple);
    // The time already waited is kept when the speed changes: 0.4 + 0.1 is past 0.25. A restarted
    // wait would take 3 frames.
    EXPECT_EQ(FramesUntilNextMove(), 1);
}

TEST_F(DealReplayerTest, PauseTwiceStepsOneMoveAndStaysPaused) {
    Start(3, Speed::Normal);
    ui.controls.Press(Button::Pause);
    EXPECT_TRUE(replayer.paused());
    for (int i = 0; i < 30; ++i) replayer.DoUpdate(Frame());
    EXPECT_TRUE(host.moves.empty());

    ui.controls.Press(Button::Pause);  // one step at once
    EXPECT_EQ(host.moves.size(), 1u);
    EXPECT_TRUE(replayer.paused());
    ui.controls.Press(Button::Pause);  // the step is still playing out: nothing
    EXPECT_EQ(host.moves.size(), 1u);
    host.CompleteMove();
    // The completed step goes back to the timer state, but the timer stands still while paused, as
    // the next 30 frames show.
    EXPECT_EQ(replayer.state(), State::WaitingForTimer);
    for (int i = 0; i < 30; ++i) replayer.DoUpdate(Frame());
    EXPECT_EQ(host.moves.size(), 1u);
    ui.controls.Press(Button::Pause);  // next step
    EXPECT_EQ(host.moves.size(), 2u);

    host.CompleteMove();
    ui.controls.Press(Button::Play);
    EXPECT_FALSE(replayer.paused());
    EXPECT_EQ(replayer.speed(), Speed::Normal);
    // The frames spent in pause did not count, so the full 1.0 s is still to come.
    EXPECT_EQ(FramesUntilNextMove(), 10);
}

TEST_F(DealReplayerTest, StepWaitsForTheDealToFinish) {
    deal = std::make_shared<SolutionDeal>(std::vector<KVTMoveData>{Move(0, 1)});
    // A null callback is accepted.
    replayer.ReplaySolution(deal, nullptr, Speed::Double);
    replayer.PauseReplay();
    // The first call pauses and the second asks for a step, which is refused while the deal is
    // still running.
    replayer.PauseReplay();
    EXPECT_TRUE(host.moves.empty());
    EXPECT_EQ(replayer.state(), State::WaitingForDeal);
}

TEST_F(DealReplayerTest, StopReportsStoppedOnceAndIgnoresTheLateMoveCompletion) {
    Start(2, Speed::Double);
    // Used for its effect only: it leaves one move in play, so that its completion can arrive
    // after the stop.
    FramesUntilNextMove();
    ui.controls.Press(Button::Stop);
    EXPECT_EQ(replayer.state(), State::WaitingToEnd);
    EXPECT_TRUE(replayer.paused());
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(ui.hidden, 1);

    // The move that was playing out finishes after the stop.
    host.CompleteMove();
    EXPECT_EQ(replayer.state(), State::WaitingToEnd);
    // On a paused replay this call would normally play one move; after a stop it must not.
    replayer.PauseReplay();
    EXPECT_EQ(host.moves.size(), 1u);
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(DealReplayerTest, SkipMovesOnAndALateCompletionRestartsTheWait) {
    Start(3, Speed::Triple);
    FramesUntilNextMove();
    replayer.SkipToNextMove();
    // Skipping goes back to waiting without the move's completion, which is still held by the
    // host.
    EXPECT_EQ(replayer.state(), State::WaitingForTimer);
    replayer.DoUpdate(Frame());
    replayer.DoUpdate(Frame());
    host.CompleteMove();  // the skipped move's own completion
    EXPECT_EQ(replayer.state(), State::WaitingForTimer);
    // The late completion discards the 0.2 s already waited. Had it been kept, one more frame
    // would reach 0.3 s and the answer would be 1, not 3.
    EXPECT_EQ(FramesUntilNextMove(), 3);
    EXPECT_EQ(host.moves.size(), 2u);
    // The second move is in play here, so the first skip takes effect and the next one finds
    // nothing to skip. The third move remains, so no end is reported.
    replayer.SkipToNextMove();
    replayer.SkipToNextMove();  // no move playing: nothing
    EXPECT_EQ(host.moves.size(), 2u);
    EXPECT_TRUE(completions.empty());
}

TEST_F(DealReplayerTest, EndReplayResetsWithoutCallbackAndDropsOldCompletions) {
    Start(2, Speed::Triple);
    // Moves the speed away from the reset value, so that the check for double speed after
    // EndReplay means something.
    replayer.ResumeAtNormalSpeed();
    FramesUntilNextMove();
    replayer.EndReplay();
    EXPECT_EQ(replayer.state(), State::Stopped);
    EXPECT_FALSE(replayer.IsActive());
    EXPECT_EQ(replayer.speed(), Speed::Double);
    EXPECT_EQ(replayer.nextMoveIndex(), 0);
    EXPECT_EQ(replayer.dealBeingReplayedBase(), nullptr);
    // Unlike StopReplay, this neither calls back nor hides the controls; whoever calls it has to
    // do without both.
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(ui.hidden, 0);

    // A new replay waits for its deal; the old move's completion leaves it so.
    auto next = std::make_shared<SolutionDeal>(std::vector<KVTMoveData>{Move(7, 8)});
    replayer.ReplaySolution(next, nullptr, Speed::Double);
    host.CompleteMove();
    EXPECT_EQ(replayer.state(), State::WaitingForDeal);
    // The one move recorded belongs to the first replay; the old completion did not push the new
    // one past its deal.
    EXPECT_EQ(host.moves.size(), 1u);
}

TEST_F(DealReplayerTest, SolutionWithoutMovesWaitsUntilStopped) {
    // With no moves, no completion ever comes, and it is a completion that ends a replay. The
    // timer state lasts until someone stops it.
    Start(0, Speed::Triple);
    for (int i = 0; i < 50; ++i) replayer.DoUpdate(Frame());
    EXPECT_EQ(replayer.state(), State::WaitingForTimer);
    EXPECT_TRUE(host.moves.empty());
    replayer.StopReplay();
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST(DealReplayerAloneTest, RunsWithoutUIManagerOrAnalytics) {
    // The test is only valid while no UI manager exists, which is also why it does not use the
    // fixture.
    ASSERT_EQ(KVT::UI::KVTIReplayUIManager::instance(), nullptr);
    FakeHost host;
    KVTDealReplayer replayer(host);
    std::vector<bool> completions;
    replayer.ReplaySolution(
        std::make_shared<SolutionDeal>(std::vector<KVTMoveData>{Move(0, 1)}),
        [&](bool stopped) { completions.push_back(stopped); }, Speed::Triple);
    host.dealing = false;
    // One frame to leave the deal and three for the 0.25 s wait of triple speed.
    for (int i = 0; i < 4; ++i) replayer.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    ASSERT_EQ(host.moves.size(), 1u);
    host.CompleteMove();
    EXPECT_EQ(completions, std::vector<bool>{false});
}

}  // namespace
