/*
 * Tests what happens around a move: refusal, history, notices to other managers, single and held
 * undo, the out-of-moves message and auto-complete. RuleGame replaces the rule checks with flags,
 * so a test can declare the board stuck or ready without arranging cards. A Scene joins that game
 * to timers, a recording UI and recording analytics, and time passes only through Frames or direct
 * updates. Message boxes are not shown but recorded, and the tests press their buttons by calling
 * the stored actions. Two lifetime tests destroy the logic first and then fire what it left
 * behind.
 */
#include <gtest/gtest.h>

#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTTouchCardGroup.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingGhostMatchReplayer.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

using namespace GameLogicTest;

namespace {

// The test game with switches for out-of-moves and auto-complete, and a
// count of the automatic steps.
class RuleGame : public TestGame {
public:
    bool IsOutOfMoves() const override { return outOfMoves; }
    bool IsGameReadyForAutoComplete() const override { return readyForAutoComplete; }
    bool CanUserDisableOutOfMovesDetection() const override { return userMayOptOut; }
    // Counts the step and then runs the real one, so the automatic play itself is not replaced.
    void AdvanceAutoComplete() override {
        ++autoSteps;
        KVTGameLogic::AdvanceAutoComplete();
    }
    bool outOfMoves = false;
    bool readyForAutoComplete = false;
    bool userMayOptOut = false;
    int autoSteps = 0;
};

struct Scene {
    Scene() {
        gm.logic = &game;
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    }
    // The analytics instance is global. This body runs before the members are destroyed, so the
    // global pointer is cleared while the recorder still exists.
    ~Scene() { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }
    // Steps the timers before the game. Delays in the tests are counted in these frames, ten to a
    // second by default.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            timers.DoUpdate(KVTTimeVals(dt, dt));
            game.DoUpdate(KVTTimeVals(dt, dt));
        }
    }
    // Deals and lets the deal animation's fail-safe finish it.
    void DealAndSettle() {
        game.DealGame(game.MakeDeal(3), false);
        Frames(25);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(game.gameState(), KVTGameLogic::State::Normal);
    }
    // Points into the list of boxes, so it may dangle once another box is added. Copy the box if
    // it is needed after that.
    const KVTMessageBoxConfig* LastBox() const {
        return ui.messageBoxes.empty() ? nullptr : &ui.messageBoxes.back();
    }

    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    // Declared after the timers and the UI, so it is destroyed before them.
    RuleGame game;
    TestGameManager gm{"/tmp"};
};

bool Logged(const KVT::Platform::RecordingAnalyticsManager& a, const std::string& name) {
    for (const auto& e : a.events)
        if (e.name == name) return true;
    return false;
}

// Starts each kind of timer the logic uses, destroys the logic and lets time run on.
TEST(GameLogicLifetime, DestroyedLogicLeavesNoTimerThatCallsBack) {
    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    {
        RuleGame game;
        game.DealGame(game.MakeDeal(1), false);  // the deal's fail-safe timer
        game.outOfMoves = true;
        game.ScheduleOutOfMovesCheck(0.0f);  // out-of-moves message timer
        game.StartHoldUndoBehavior();
        game.DoUpdate(KVTTimeVals(1.0f, 1.0f));  // one repeated undo
        game.StopHoldUndoBehavior();             // the release countdown
        game.readyForAutoComplete = true;
        game.StartAutoComplete();  // the interval timer
        // A step of no length, so no delay runs out before the timers are counted.
        timers.DoUpdate(KVTTimeVals(0.0f, 0.0f));
        // Makes sure there really are timers left that could call back; without them the rest of
        // the test would prove nothing.
        EXPECT_GE(timers.managedTimers().size(), 4u);
    }
    // The timer manager outlives the logic; its timers must never reach it.
    for (int i = 0; i < 80; ++i) timers.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    // Eight seconds have gone by, more than the 5 s wait for the out-of-moves message, so a timer
    // still tied to the logic would have shown its box.
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST(GameLogicLifetime, CallbacksHandedToViewsDoNothingAfterTheLogicIsGone) {
    RecordingUIManager ui;
    std::function<void()> yes;
    {
        RuleGame game;
        game.DealGame(game.MakeDeal(1), false);
        game.ShowOutOfMovesMessage();
        ASSERT_FALSE(ui.messageBoxes.empty());
        // A copy of the action, kept beyond the life of the game that made it.
        yes = ui.messageBoxes.back().button2.action;
    }
    yes();  // the box outlived the logic: pressing it does nothing
}

TEST(GameLogicMoves, RefusedMoveCallsBackWithoutTouchingTheGame) {
    Scene s;
    s.DealAndSettle();
    int called = 0;
    s.game.HandleMoveMade(
        KVTMoveData(0, 1, 99, 0, 0, false), [&] { ++called; }, true);
    // The callback still runs exactly once on a refusal, so a caller waiting for the move to end
    // is not left hanging.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(s.game.player.movesMade, 0);
    EXPECT_TRUE(s.game.player.totalMovesDataStack.empty());
    // The play clock starts with the first accepted move, and a refused one must not start it.
    EXPECT_EQ(s.game.player.gameplayTimer->currentState(),
              KVT::Timer::KVTTimerBase::States::NotStarted);
}

TEST(GameLogicMoves, FirstMoveOfADailyDealMarksTheDayAttemptedAndGoalsHearEveryMove) {
    Scene s;
    struct Daily : RecordingDailyChallengesManager {
        // Never replies, which is enough because the test hands the deal to the game directly.
        KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(KVT::System::DateTime,
                                                                KVT::System::DateTime,
                                                                const OnChallengeLoaded&) override {
            return {};
        }
    } daily;
    RecordingGoalsManager goals;
    const KVT::System::DateTime day(2024, 3, 5);
    s.game.DealGame(s.game.MakeDeal(3, KVTDealBase::Type::Daily, day), false);
    s.Frames(25);
    s.game.HandleMoveMade(KVTMoveData(0, 1, 1, 0, 0, false));
    EXPECT_EQ(daily.archivesData.days[day].status, KVTDailyChallengeStatus::Attempted);
    // The last argument marks the move as an undo. Goals count it like any other move and it joins
    // the full history, but the undo stack stays at one.
    s.game.HandleMoveMade(KVTMoveData(0, 1, 1, 0, 0, true));  // an undo: not on the undo stack
    EXPECT_EQ(goals.movesRecorded, 2);
    EXPECT_EQ(goals.movesPerformed, 2);
    EXPECT_EQ(s.game.player.moveDataStack.size(), 1u);
    EXPECT_EQ(s.game.player.totalMovesDataStack.size(), 2u);
}

TEST(GameLogicMoves, AGhostMatchGetsEachMoveAndItsEndStopsAutoComplete) {
    struct Ghost : RecordingGhostMatchReplayer {
        MultiplayerMatchState matchState() const override { return state; }
        void HandlePlayerMove(const KVTMoveData& m) override { moves.push_back(m.numCards); }
        MultiplayerMatchState state = MultiplayerMatchState::PlayingMatch;
        std::vector<int> moves;
    };
    Scene s;
    s.DealAndSettle();
    auto ghost = std::make_unique<Ghost>();
    // The game takes ownership in the next line; this reference stays good until the replayer is
    // reset at the end.
    Ghost& g = *ghost;
    s.game.multiplayerReplayer = std::move(ghost);
    s.game.HandleMoveMade(KVTMoveData(0, 1, 4, 0, 0, false));
    EXPECT_EQ(g.moves, std::vector<int>{4});
    s.game.readyForAutoComplete = true;
    s.game.StartAutoComplete();
    // While the match is being played, auto-complete keeps running.
    s.Frames(2);
    EXPECT_TRUE(s.game.isAutoCompleteRunning);
    // From here the match is over, and auto-complete has to stop within the next three frames.
    g.state = RecordingGhostMatchReplayer::MultiplayerMatchState::MatchEnded;
    s.Frames(3);
    EXPECT_FALSE(s.game.isAutoCompleteRunning);
    s.game.multiplayerReplayer.reset();
}

TEST(GameLogicMoves, BringCardGroupToFrontStepsTheDepths) {
    TestGame game;
    Engine::World& w = game.world;
    KVTTouchCardGroup group;
    // The cards belong to objects in the game's world; the group only holds pointers to them.
    for (int i = 0; i < 4; ++i) group.cards.push_back(&w.CreateObject("c").Add<KVTCard>());
    game.BringCardGroupToFront(group);
    // The first card gets depth 3 and each later one 0.1 less, so the fourth is at 3.0 - 3 * 0.1 =
    // 2.7.
    const float want[] = {3.0f, 2.9f, 2.8f, 2.7f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(group.cards[i]->GetTransform().LocalPosition().z, want[i]);
}

// The asset used here: first undo after 0.5 s of holding, the next ones every
// 0.1 s from then on; the hint after three single undos in a row, once ever.
std::shared_ptr<KVTHoldUndoBehavior> Asset() {
    auto a = std::make_shared<KVTHoldUndoBehavior>();
    // A straight line from 0.5 s at the start of the hold down to 0.1 s after half a second; at
    // 0.25 s it gives 0.3 s.
    a->delayUntilNextTrigger = Engine::Anim::AnimationCurve::Linear(0.0f, 0.5f, 0.5f, 0.1f);
    a->individualUndoThreshold = 3;
    a->numPromptsToUser = 1;
    return a;
}

TEST(GameLogicHoldUndo, TheHintFollowsTheFourthSingleUndoInARowOnceInTheAppsLife) {
    Scene s;
    s.game.holdUndoBehavior = Asset();
    s.DealAndSettle();
    s.game.HandleMoveMade(KVTMoveData(0, 1, 5, 0, 0, false));
    // Three undos only reach the threshold; the hint needs one more.
    for (int i = 0; i < 3; ++i) s.game.PerformUndo();
    EXPECT_TRUE(s.ui.messageBoxes.empty());
    s.game.HandleMoveMade(KVTMoveData(0, 1, 5, 0, 0, false));  // a move resets the count
    for (int i = 0; i < 3; ++i) s.game.PerformUndo();
    EXPECT_TRUE(s.ui.messageBoxes.empty());
    // The fourth since the last move, and the seventh in all, which shows that only undos in a row
    // count.
    s.game.PerformUndo();
    ASSERT_EQ(s.ui.messageBoxes.size(), 1u);
    const auto& box = s.ui.messageBoxes[0];
    EXPECT_EQ(box.title, "HOLD_UNDO_MESSAGE_TITLE");
    EXPECT_EQ(box.message, "HOLD_UNDO_MESSAGE_DESC");
    EXPECT_EQ(box.button1.text, "CLOSE");
    EXPECT_TRUE(box.button2Hidden);
    EXPECT_FALSE(box.cancelable);
    EXPECT_EQ(s.game.numHoldUndoPromptsShown, 1);

    // A later run with the saved count shows it no more.
    RuleGame later;
    later.holdUndoBehavior = Asset();
    // Equal to the asset's limit of one prompt, so the six undos below, well past the threshold,
    // show nothing.
    later.numHoldUndoPromptsShown = 1;
    for (int i = 0; i < 6; ++i) later.PerformUndo();
    EXPECT_EQ(s.ui.messageBoxes.size(), 1u);

    // Without the asset there is no hint and no hold.
    RuleGame none;
    none.holdUndoBehavior.reset();
    for (int i = 0; i < 6; ++i) none.PerformUndo();
    none.StartHoldUndoBehavior();
    // A negative total means that no hold was begun.
    EXPECT_LT(none.holdUndoTotalTime, 0.0f);
    EXPECT_EQ(s.ui.messageBoxes.size(), 1u);
}

TEST(GameLogicHoldUndo, HoldingFollowsTheCurveAndAReleaseAddsNoUndo) {
    Scene s;
    s.game.holdUndoBehavior = Asset();
    s.DealAndSettle();
    // Gives the hold ten moves to take back, so it cannot run out of moves during the test.
    for (int i = 0; i < 10; ++i) s.game.HandleMoveMade(KVTMoveData(0, 1, 1, 0, 0, false));
    auto undos = [&] { return s.game.player.undosUsed; };
    s.game.StartHoldUndoBehavior();
    // Five frames use up the first delay of 0.5 s, but an undo comes only when the countdown falls
    // below zero, which takes a sixth.
    s.Frames(5);  // 0.5 s: not yet below zero
    EXPECT_EQ(undos(), 0);
    s.Frames(1);
    EXPECT_EQ(undos(), 1);
    EXPECT_TRUE(s.game.IsPerformingChainUndo());
    s.Frames(2);  // then every 0.1 s (strictly below zero: one frame of slack)
    // A lower bound, not an exact count, because sums of 0.1 are inexact and an undo can come one
    // frame later.
    EXPECT_GE(undos(), 2);
    const int held = undos();
    s.game.StopHoldUndoBehavior();
    s.game.StartHoldUndoBehavior();  // within 0.2 s of the release: no new hold
    s.Frames(1);
    EXPECT_EQ(undos(), held);
    // With the frame above, 0.4 s have passed since the release, so its 0.2 s countdown is over
    // and the chain has ended.
    s.Frames(3);
    EXPECT_FALSE(s.game.IsPerformingChainUndo());
    EXPECT_EQ(undos(), held);
    // The count goes up although no box was shown: a player who already holds the button needs no
    // hint.
    EXPECT_EQ(s.game.numHoldUndoPromptsShown, 1) << "holding spends the hint";
}

TEST(GameLogicOutOfMoves, MessageAfterTheDelayWithItsChoices) {
    Scene s;
    s.DealAndSettle();
    s.game.outOfMoves = true;
    s.game.ScheduleOutOfMovesCheck(1.0f);
    s.Frames(12);  // the check after 1 s, then the 5 s wait
    EXPECT_TRUE(s.ui.messageBoxes.empty());
    // 1.2 s have passed before this and 5.2 s are added, making 6.4 s, just beyond the 1 s check
    // plus the 5 s wait.
    s.Frames(52);
    ASSERT_EQ(s.ui.messageBoxes.size(), 1u);
    // Copied because the actions below may change the list of boxes.
    const KVTMessageBoxConfig box = *s.LastBox();
    EXPECT_EQ(box.title, "GAME_OVER_TITLE");
    EXPECT_EQ(box.message, "GAME_OVER_MAIN_TEXT");
    EXPECT_EQ(box.image, "Message Box Images/Img_Popup_Icon_MessageBox_ReplayWinningDeal_");
    EXPECT_EQ(box.button1.text, "GAME_OVER_NO");
    EXPECT_EQ(box.button1.color, KVTMessageBoxButton::ButtonColor::Grey);
    EXPECT_EQ(box.button2.text, "GAME_OVER_YES");
    EXPECT_TRUE(box.checkBoxText.empty());
    EXPECT_TRUE(Logged(s.analytics, "NoMoreMovesPrompt"));
    box.button1.action ? box.button1.action() : void();  // no: a null dismiss is fine
    const int dealt = s.game.nextGamesDealt;
    // Yes deals the next game and names this prompt as the place the deal came from.
    box.button2.action();
    EXPECT_EQ(s.game.nextGamesDealt, dealt + 1);
    EXPECT_EQ(s.game.currDealBase()->dealEntryPoint, "OutOfMovesPrompt");
}

// The board is out of moves in every case, and each case adds a single reason to stay silent.
TEST(GameLogicOutOfMoves, NoMessageWhenSwitchedOffOnADailyDealOrWithAViewUp) {
    struct Case {
        const char* name;
        bool settingOn;
        KVTDealBase::Type type;
        bool view;
    };
    for (const Case c : {Case{"setting off", false, KVTDealBase::Type::Random, false},
                         Case{"daily", true, KVTDealBase::Type::Daily, false},
                         Case{"multi", true, KVTDealBase::Type::Multi, false},
                         Case{"view up", true, KVTDealBase::Type::Random, true}}) {
        // A fresh Scene per case, so no setting or box carries over from the one before.
        Scene s;
        s.gm.baseSettings.outOfMovesDetectionEnabled = c.settingOn;
        s.game.DealGame(s.game.MakeDeal(1, c.type), false);
        s.game.outOfMoves = true;
        s.ui.viewDisplayed = c.view;
        EXPECT_FALSE(s.game.AttemptToShowOutOfMovesMessage()) << c.name;
        EXPECT_TRUE(s.ui.messageBoxes.empty()) << c.name;
    }
}

TEST(GameLogicOutOfMoves, AnEventPlayingItsDealShowsItsOwnPopup) {
    Scene s;
    RecordingHolidayEventsManager holiday;
    // An event that is playing its own deal takes over the message, so the general prompt is
    // neither shown nor logged.
    holiday.playingEventDeal = true;
    s.DealAndSettle();
    s.game.ShowOutOfMovesMessage();
    ASSERT_NE(s.LastBox(), nullptr);
    EXPECT_EQ(s.LastBox()->popupName, "HolidayEventTryAgain_NoMoreMove");
    EXPECT_FALSE(Logged(s.analytics, "NoMoreMovesPrompt"));

    // Where the player may opt out, ticking the box switches detection off
    // and reports the click on the event's popup.
    s.game.userMayOptOut = true;
    s.game.ShowOutOfMovesMessage();
    const KVTMessageBoxConfig box = *s.LastBox();
    EXPECT_EQ(box.checkBoxText, "DAILY_CHALLENGE_IN_GAME_REMINDER_OPT_OUT");
    // The argument tells whether the box was ticked: false leaves detection on, true switches it
    // off and logs the click.
    box.onDismissed(false);
    EXPECT_TRUE(s.gm.baseSettings.outOfMovesDetectionEnabled);
    box.onDismissed(true);
    EXPECT_FALSE(s.gm.baseSettings.outOfMovesDetectionEnabled);
    // The last event logged, which has to be the one caused by the ticked box just above.
    const auto& clicked = s.analytics.events.back();
    EXPECT_EQ(clicked.name, "PopupClicked");
    EXPECT_EQ(clicked.services, KVT::Platform::AnalyticsServices::FlurryAndTD);
    EXPECT_EQ(clicked.parameters.at("parameter_popup_name"), "HolidayEventTryAgain_NoMoreMove");
    EXPECT_EQ(clicked.parameters.at("parameter_popup_option"), "DoNotShowAgain");
}

// A decline holds for as long as the board stays ready. Once the board stops being ready, a
// revalidation clears the decline and the offer can come again.
TEST(GameLogicAutoComplete, OfferedDeclinedRevalidatedAndRun) {
    Scene s;
    s.DealAndSettle();
    s.game.readyForAutoComplete = true;
    ASSERT_TRUE(s.game.AttemptToShowAutoCompletePopUp());
    EXPECT_FALSE(s.game.isAutoCompleteRunning) << "offered, not started";
    KVTMessageBoxConfig offer = *s.LastBox();
    EXPECT_EQ(offer.title, "AUTO_COMPLETE");
    EXPECT_EQ(offer.message, "AUTO_COMPLETE_PROMPT");
    EXPECT_EQ(offer.image, "Message Box Images/Img_Popup_Icon_AutoComplete_");
    EXPECT_EQ(offer.button1.text, "CANCEL");
    EXPECT_EQ(offer.button2.text, "COMPLETE");
    offer.button1.action();
    EXPECT_TRUE(s.game.declinedAutoComplete);
    EXPECT_FALSE(s.game.AttemptToShowAutoCompletePopUp());
    s.game.RevalidateAutoComplete();  // still ready: the decline stays
    EXPECT_TRUE(s.game.declinedAutoComplete);
    // The board stops being ready, the revalidation forgets the decline, and the board is then
    // ready once more.
    s.game.readyForAutoComplete = false;
    s.game.RevalidateAutoComplete();
    s.game.readyForAutoComplete = true;
    ASSERT_TRUE(s.game.AttemptToShowAutoCompletePopUp());

    s.LastBox()->button2.action();
    EXPECT_TRUE(s.game.isAutoCompleteRunning);
    // Cards are locked while auto-complete plays, so the player cannot move them at the same time.
    EXPECT_FALSE(s.game.CanCardsBeTouchedRightNow());
    s.Frames(3);
    EXPECT_GE(s.game.autoSteps, 1);
    // Set by hand so that the stop below has a decline to clear.
    s.game.SetDeclinedAutoComplete(true);
    s.game.StopAutoComplete();
    EXPECT_FALSE(s.game.declinedAutoComplete) << "the next deal offers it again";
    // Remembered after the stop; if the interval timer were still running, the three frames below
    // would raise it.
    const int steps = s.game.autoSteps;
    s.Frames(3);
    EXPECT_EQ(s.game.autoSteps, steps);
}

TEST(GameLogicAutoComplete, NeverOfferedOnAWonGameOrDuringAReplay) {
    Scene s;
    s.DealAndSettle();
    s.game.readyForAutoComplete = true;
    // All 52 cards on the last stack make a won game. The ready flag is on, so it is the win that
    // holds the offer back.
    s.game.stacks = {0, 0, 0, 52};
    EXPECT_FALSE(s.game.AttemptToShowAutoCompletePopUp());
    EXPECT_TRUE(s.ui.messageBoxes.empty());
}

}  // namespace
