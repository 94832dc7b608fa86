/*
 * Drives the hint manager through a small scripted game and checks its hint runs, automatic-hint
 * timer, ghost-card pool, tweens, card highlights and objective moves. A fixture owns the world,
 * timers, tweens, six cards and a fake host whose flags a test flips to change the game's state.
 * The manager under test supplies the game-specific half: it turns a move into a ghost, and it
 * records steps, clears, cancels and automatic hints for the assertions. Time passes only when a
 * test calls for an update, and a run moves on only when a test asks for the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTMeshComponents.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/hints/KVTHintCard.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/hints/KVTIDealObjectiveHolder.h"
#include "game/base/hints/KVTIHintHost.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "game/base/tests/RecordingCardLoader.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace {

using KVT::Common::KVTCard;
using KVT::Common::KVTMoveData;
using KVT::Common::KVTTimeVals;
using KVT::Hints::KVTHintCard;
using KVT::Hints::KVTHintManager;
using PlayStyle = KVTHintManager::PlayStyle;

// The defaults describe a game in which hints may show, so a test changes just the flag it is
// about. The getters read the fields at call time, so a change takes effect even after the manager
// has been built on this host.
class FakeHintHost : public KVT::Hints::KVTIHintHost {
public:
    bool IsGameStateNormal() const override { return normal; }
    bool IsGameInProgress() const override { return inProgress; }
    const KVT::Common::KVTDealBase* currentDeal() const override { return deal; }
    bool IsGameBeingReplayed() const override { return replayed; }
    bool IsAutoCompleteRunning() const override { return autoComplete; }
    bool IsAutoHintsSettingEnabled() const override { return autoHintsSetting; }
    Engine::Object* GetGameplayFolder() const override { return folder; }
    Engine::Rect GetCurrentCardRect() const override { return {0, 0, 2, 3}; }

    bool normal = true;
    bool inProgress = true;
    bool replayed = false;
    bool autoComplete = false;
    bool autoHintsSetting = true;
    Engine::Object* folder = nullptr;
    // Holds a borrowed pointer; the deal a test puts here has to outlive the calls that read it.
    const KVT::Common::KVTDealBase* deal = nullptr;
};

// A game's hints as the base sees them: each step shows a ghost of the card
// on the move's source pile gliding to its target pile; the test goes on to
// the next step with Next().
class TestHintManager : public KVTHintManager {
public:
    TestHintManager(FakeHintHost& host, const Engine::Material& material)
        : KVTHintManager(host, material) {}

    void DoFirstUpdate() override {}
    // Records the step before the bounds check, so a run over an empty list still leaves index 0
    // in shownSteps. A ghost is made only if the index is inside the list and the test has
    // supplied cards.
    void PerformSingleHint(const MoveList& moves, std::int32_t index) override {
        shownSteps.push_back(index);
        lastMoves = moves;
        if (index < static_cast<std::int32_t>(moves.size()) && cards != nullptr) {
            const KVTMoveData& move = moves[static_cast<std::size_t>(index)];
            // Pile numbers index straight into the card list, one card per pile, so a move from 2
            // to 3 takes Card2 and glides its ghost to where Card3 lies. A pile number past the
            // list would read out of bounds.
            KVTCard& card = *(*cards)[static_cast<std::size_t>(move.fromStackIdx)];
            KVTHintCard& ghost = FetchHintCard(card);
            Engine::Object& destination =
                (*cards)[static_cast<std::size_t>(move.toStackIdx)]->GetObject();
            // Pairs the real card with the object at the target. These are the two whose new
            // positions the ghost has to follow in the layout-change test.
            hintCardCounterparts.push_back({&card, &destination});
            MoveCardToDestination(0.5f, 0.0f, ghost, destination.GetTransform(), 0.0f);
            FadeCardIn(0.2f, {&ghost});
        }
    }
    // Needs at least one step already shown, since back() on an empty vector is undefined. After
    // steps 0, 1 and 2 it asks for index 3, which for three moves is past the end and finishes the
    // run.
    void Next() { DoSingleHint(lastMoves, shownSteps.back() + 1); }
    void ClearHints() override { ++cleared; }
    // The base call does the real cancelling and starts the next automatic-hint delay; this
    // override adds just the flag reset and the count. Without the base call, the tests that
    // expect a scheduled hint after a cancel would fail.
    void CancelHints() override {
        KVTHintManager::CancelHints();
        hintsActive = false;
        ++cancelled;
    }
    // At the fixture's 0.1 s a frame, this is 30 frames; the frame counts in the timer tests are
    // chosen around it.
    float GetAutoHintDelay() const override { return 3.0f; }
    void PerformAutoHint(const MoveList& moves) override { autoHintMoves.push_back(moves); }
    // Width and height get different factors, so a glow scaled with the two swapped would show up
    // in the pool test.
    Engine::Vector2 GetHintGlowScale() const override { return {1.1f, 1.2f}; }
    Engine::Rect GetCardRect(const KVTCard&) const override { return {0, 0, 2, 3}; }
    MoveList GetUsefulMovesList() override { return useful; }

    using KVTHintManager::hintCardCounterparts;

    MoveList useful;
    MoveList lastMoves;
    // Points at the fixture's list and is not owned. While it is null, steps are still recorded
    // but produce no ghosts.
    std::vector<KVTCard*>* cards = nullptr;
    std::vector<std::int32_t> shownSteps;
    std::vector<MoveList> autoHintMoves;
    int cleared = 0;
    int cancelled = 0;
};

// Moves built here differ just in their piles, so a comparison of two move lists comes down to
// which piles they name and in what order.
KVTMoveData Move(int from, int to) {
    return KVTMoveData(from, to, 1, 0.0f, -1, false);
}

class HintManagerTest : public ::testing::Test {
protected:
    HintManagerTest() {
        table = &world.CreateObject("Table");
        // Card i stands for pile i and lies at x = 10 * i, from 0 to 50, so a position tells which
        // card a ghost has reached. The names matter too: the tests look for objects named after
        // them, such as "Hint_Card1" and "Card0_Highlight".
        for (int i = 0; i < 6; ++i) {
            Engine::Object& o = world.CreateObject("Card" + std::to_string(i), *table);
            auto& card = o.Add<KVTCard>();
            card.SetCardGeometry(KVT::Common::KVTMeshComponents::CreateQuad(o, 1.0f, 1.0f));
            o.GetTransform().SetLocalPosition({10.0f * i, 0.0f, 0.0f});
            cards.push_back(&card);
        }
        hints.cards = &cards;
        // The three moves share no pile, so each step has its own source and target card.
        hints.useful = {Move(0, 1), Move(2, 3), Move(4, 5)};
        host.folder = &world.CreateObject("Gameplay");
    }

    // One frame of real and game time for the timers, the tweens and the hints.
    void Frame(float seconds = 0.1f) {
        // Real and game time advance equally here. A test that must tell them apart updates the
        // timers directly.
        const KVTTimeVals t(seconds, seconds);
        timers.DoUpdate(t);
        tweens.DoUpdate(t);
        hints.DoUpdate(t);
    }
    // Walks the tree under the table with an explicit stack. Ghosts share their card's parent, so
    // they are found here, and those waiting in the pool are counted as well, which lets a test
    // see how many were ever created.
    std::size_t CountObjectsNamed(const std::string& prefix) {
        std::size_t n = 0;
        std::vector<Engine::Object*> stack{table};
        while (!stack.empty()) {
            Engine::Object* o = stack.back();
            stack.pop_back();
            // A reverse search limited to position 0 can match only at the start of the name, so
            // this is a prefix test.
            if (o->Name().rfind(prefix, 0) == 0) ++n;
            for (Engine::Object& c : o->Children()) stack.push_back(&c);
        }
        return n;
    }

    // Declaration order matters. The hint manager takes references to the host and the material,
    // so both have to come before it; being last, it is destroyed first, while the timers, tweens,
    // cards and world still exist.
    Engine::World world;
    Engine::Object* table = nullptr;
    KVT::Timer::KVTTimerManager timers;
    KVT::UI::KVTTweenManager tweens;
    FakeHintHost host;
    Engine::Material glowMaterial{"Default", "Glow"};
    std::vector<KVTCard*> cards;
    TestHintManager hints{host, glowMaterial};
};

TEST_F(HintManagerTest, HintRunStepsThroughTheUsefulMovesThenFinishes) {
    int requested = 0;
    hints.onHintRequested += [&] { ++requested; };
    hints.PerformHints();
    EXPECT_TRUE(hints.IsHintRunActive());
    EXPECT_TRUE(hints.ShowingHints());
    EXPECT_EQ(hints.cleared, 1);
    EXPECT_EQ(hints.numTimesHintsRequested(), 1);
    EXPECT_EQ(requested, 1);

    // A second request during the run changes nothing.
    hints.PerformHints();
    EXPECT_EQ(hints.numTimesHintsRequested(), 1);
    EXPECT_EQ(hints.cleared, 1);

    hints.Next();
    hints.Next();
    EXPECT_EQ(hints.shownSteps, (std::vector<std::int32_t>{0, 1, 2}));
    // Each step shows one ghost: the previous step's ghost went back to the pool.
    EXPECT_EQ(hints.activeHints().size(), 1u);
    // One ghost in use and none pooled after three steps means the same ghost was handed back and
    // taken again, not that three were made.
    EXPECT_EQ(hints.pooledHintCardCount(), 0u);

    // The manager ends the run itself without passing the index on, so shownSteps stays at three
    // entries. Ending goes through CancelHints, hence the cancel count of 1 and the newly
    // scheduled automatic hint.
    hints.Next();  // index 3 of three moves
    EXPECT_EQ(hints.shownSteps.size(), 3u);
    EXPECT_FALSE(hints.IsHintRunActive());
    EXPECT_EQ(hints.cancelled, 1);
    EXPECT_TRUE(hints.activeHints().empty());
    EXPECT_EQ(hints.runningHintTweenCount(), 0u);
    EXPECT_TRUE(hints.IsAutoHintScheduled());

    // A run over no moves still reaches the game's step once, at index 0.
    hints.useful.clear();
    hints.shownSteps.clear();
    hints.PerformHints();
    // The manager hands over index 0 without checking the list's size, so a game's own
    // PerformSingleHint has to cope with an index that is out of range.
    EXPECT_EQ(hints.shownSteps, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(hints.numTimesHintsRequested(), 2);
}

TEST_F(HintManagerTest, HintsOnlyShowInANormalGameInProgress) {
    struct Case {
        const char* name;
        // A pointer to member lets each row name the one host flag it changes; the other flags
        // keep values that permit hints.
        bool FakeHintHost::*flag;
        bool value;
    };
    for (const Case& c : {Case{"dealing", &FakeHintHost::normal, false},
                          Case{"no game", &FakeHintHost::inProgress, false},
                          Case{"replay", &FakeHintHost::replayed, true},
                          Case{"auto-complete", &FakeHintHost::autoComplete, true}}) {
        // A new host and manager for each row keep one blocked state from leaking into the next.
        FakeHintHost blocked;
        blocked.*(c.flag) = c.value;
        TestHintManager manager(blocked, glowMaterial);
        manager.PerformHints();
        EXPECT_FALSE(manager.IsHintRunActive()) << c.name;
        EXPECT_EQ(manager.numTimesHintsRequested(), 0) << c.name;
        manager.ScheduleAutoHints();
        EXPECT_FALSE(manager.IsAutoHintScheduled()) << c.name;
    }
}

TEST_F(HintManagerTest, TouchCancelsTheHintTwoUpdatesLaterUnlessAHintIsRequested) {
    hints.PerformHints();
    hints.ScheduleCancelHints();
    Frame();
    // The first update after the request must leave the hint alone; the second cancels it, and the
    // third shows that the cancellation happens once.
    EXPECT_EQ(hints.cancelled, 0);
    Frame();
    EXPECT_EQ(hints.cancelled, 1);
    Frame();
    EXPECT_EQ(hints.cancelled, 1);

    hints.PerformHints();
    hints.ScheduleCancelHints();
    Frame();
    // The run started above is still active, so this request does not begin another one, yet it
    // still has to withdraw the pending cancellation.
    hints.PerformHints();  // a request in between drops the cancellation
    Frame();
    Frame();
    // The single cancel counted here is the one from the first half of the test.
    EXPECT_EQ(hints.cancelled, 1);
    EXPECT_TRUE(hints.IsHintRunActive());
}

TEST_F(HintManagerTest, AutomaticHintFiresAfterThePauseOfRealTime) {
    int triggered = 0;
    hints.onAutoHintTriggered += [&] { ++triggered; };
    hints.CancelHints();  // a finished or cancelled hint restarts the delay
    ASSERT_TRUE(hints.IsAutoHintScheduled());
    // Game time does not count; 29 frames of 0.1 s real time are not enough.
    for (int i = 0; i < 10; ++i) {
        // Ten seconds pass in the first argument, game time, and none in the second, real time.
        // That is well over the 3 s delay, so a timer running on game time would already have
        // fired.
        timers.DoUpdate(KVTTimeVals(1.0f, 0.0f));
    }
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(hints.autoHintMoves.empty());
    // 29 frames make 2.9 s, just short of the delay. Two more reach 3.1 s, so the result does not
    // hang on how thirty additions of 0.1 round.
    Frame();
    Frame();
    ASSERT_EQ(hints.autoHintMoves.size(), 1u);
    EXPECT_EQ(hints.autoHintMoves[0], hints.useful);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(hints.IsAutoHintScheduled());

    // Rescheduling replaces the pending timer: one hint per delay.
    hints.ScheduleAutoHints();
    // The first timer is 2 s old when it is replaced. Had it survived, it would fire 1 s into the
    // next 35 frames, with the new one following at 3 s, and the total would be 3 rather than 2.
    for (int i = 0; i < 20; ++i) Frame();
    hints.ScheduleAutoHints();
    for (int i = 0; i < 35; ++i) Frame();
    EXPECT_EQ(hints.autoHintMoves.size(), 2u);

    // A dropped countdown never fires (the idle-hints switch turned off).
    hints.ScheduleAutoHints();
    hints.CleanupAutoHintTimer();
    EXPECT_FALSE(hints.IsAutoHintScheduled());
    for (int i = 0; i < 35; ++i) Frame();
    EXPECT_EQ(hints.autoHintMoves.size(), 2u);
    hints.CleanupAutoHintTimer();  // nothing to drop
}

TEST_F(HintManagerTest, AutoHintSettingAndHighlightsHoldTheAutomaticHintBack) {
    hints.ScheduleAutoHints();
    // The setting is consulted when a hint is scheduled, not when the timer fires: the countdown
    // begun above still delivers its hint after the switch is off.
    host.autoHintsSetting = false;
    hints.CancelHints();  // schedules nothing new; the earlier timer stays
    for (int i = 0; i < 35; ++i) Frame();
    EXPECT_EQ(hints.autoHintMoves.size(), 1u);
    hints.CancelHints();
    EXPECT_FALSE(hints.IsAutoHintScheduled());

    host.autoHintsSetting = true;
    hints.ScheduleAutoHints();
    int triggered = 0;
    hints.onAutoHintTriggered += [&] { ++triggered; };
    hints.HighlightCards({&cards[0]->GetObject()}, 0.0f, PlayStyle::PingPong, false);
    // Highlighting cancels hints, which reschedules; the timer fires with a
    // card highlighted and does nothing.
    for (int i = 0; i < 35; ++i) Frame();
    EXPECT_EQ(hints.autoHintMoves.size(), 1u);
    EXPECT_EQ(triggered, 0);
    // The timer is used up even though it showed nothing, and no new one is started while the
    // highlight stays.
    EXPECT_FALSE(hints.IsAutoHintScheduled());
}

TEST_F(HintManagerTest, ADestroyedManagerIsNotCalledByItsTimerOrTweens) {
    {
        // By the closing brace this manager has asked for an automatic hint, a hint run and a
        // looping highlight, so its destructor has timers and tweens to detach from.
        TestHintManager gone(host, glowMaterial);
        gone.cards = &cards;
        gone.useful = hints.useful;
        gone.ScheduleAutoHints();
        gone.PerformHints();
        gone.HighlightCards({&cards[3]->GetObject()}, 0.5f, PlayStyle::Loop, false);
    }
    // Four seconds take the timers past the 3 s delay, so a callback left behind would run on the
    // destroyed manager. The fixture's own manager starts nothing here, so the tween count below
    // concerns just the destroyed one.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(HintManagerTest, GhostCardsComeFromThePoolAndThePoolNeverGrowsPastUse) {
    std::vector<KVTHintCard*> ghosts;
    for (int i = 0; i < 3; ++i) ghosts.push_back(&hints.FetchHintCard(*cards[i]));
    EXPECT_EQ(CountObjectsNamed("Hint_"), 3u);
    EXPECT_NE(ghosts[0], ghosts[1]);

    // Prepared as a copy of its card: name, place, glow just behind it.
    KVTHintCard& ghost = *ghosts[1];
    EXPECT_EQ(ghost.GetObject().Name(), "Hint_Card1");
    EXPECT_TRUE(ghost.GetObject().IsActiveSelf());
    EXPECT_EQ(ghost.GetObject().Parent(), cards[1]->GetObject().Parent());
    EXPECT_FLOAT_EQ(ghost.GetTransform().LocalPosition().x, 10.0f);
    EXPECT_EQ(ghost.GetRank(), cards[1]->GetRank());
    ASSERT_TRUE(ghost.hintGlow);
    const Engine::Transform& glow = ghost.hintGlow->GetTransform();
    EXPECT_EQ(ghost.hintGlow->GetObject().Name(), "HintGlow");
    EXPECT_EQ(ghost.hintGlow->GetObject().Parent(), &ghost.GetObject());
    EXPECT_FLOAT_EQ(glow.LocalPosition().z, 0.05f);
    // The card is 2 by 3, so the width is 2/3 of the height; times the glow factors 1.1 and 1.2
    // that gives 0.88, while the height is just 1.2.
    EXPECT_NEAR(glow.LocalScale().x, 2.0f / 3.0f * 1.1f * 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(glow.LocalScale().y, 1.2f);
    // The glow has its own copy of the material, not the caller's.
    EXPECT_NE(ghost.hintGlow->glowRenderer->SharedMaterial().get(), &glowMaterial);

    // Returns the three ghosts in use to the pool and deactivates them without destroying them, so
    // the pointers in ghosts stay valid for the checks that follow.
    hints.CleanupHintsObjects();
    EXPECT_EQ(hints.pooledHintCardCount(), 3u);
    for (KVTHintCard* g : ghosts) EXPECT_FALSE(g->GetObject().IsActiveSelf());
    KVTHintCard& again = hints.FetchHintCard(*cards[4]);
    // The pool works as a stack: ghosts go back in the order 0, 1, 2, and number 2 comes out
    // first. It is renamed and reactivated for Card4, so nothing of its former card may be relied
    // on.
    EXPECT_EQ(&again, ghosts[2]);  // the last returned
    EXPECT_EQ(again.GetObject().Name(), "Hint_Card4");
    EXPECT_TRUE(again.GetObject().IsActiveSelf());

    // A face or back change reaches the ghosts in use.
    KVT::Common::RecordingCardLoader loader;
    KVT::Common::KVTCardFaceDefinition face;
    KVT::Common::KVTCardBackDefinition back;
    hints.UpdateHintCardVisuals(loader, &face, &back, 0.7f);
    EXPECT_EQ(loader.lastFace, &face);
    EXPECT_EQ(loader.lastBack, &back);

    // Many hint runs reuse the same ghosts.
    hints.CleanupHintsObjects();
    // Each round shows steps 0 to 2 and the third Next() ends the run; without that, the following
    // PerformHints would be ignored as a request during a run. Sixty steps leave the number of
    // ghosts at three.
    for (int run = 0; run < 20; ++run) {
        hints.PerformHints();
        hints.Next();
        hints.Next();
        hints.Next();
    }
    EXPECT_EQ(CountObjectsNamed("Hint_"), 3u);
    EXPECT_EQ(hints.pooledHintCardCount(), 3u);
}

TEST_F(HintManagerTest, HintTweensLeaveTheListWhenReleasedOrCleanedUp) {
    hints.PerformHints();
    // The step's move and its glow fade-in.
    EXPECT_EQ(hints.runningHintTweenCount(), 2u);
    KVTHintCard& ghost = *hints.activeHints()[0];
    EXPECT_FLOAT_EQ(ghost.GetTransform().LocalPosition().z, KVTHintManager::HINT_CARD_Z);
    // Eight frames are 0.8 s, longer than both the 0.5 s move and the 0.2 s fade. The ghost itself
    // stays in use, since the step does not end with its tweens.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(hints.runningHintTweenCount(), 0u);
    EXPECT_FLOAT_EQ(ghost.GetTransform().LocalPosition().x, 10.0f);  // at Card1

    hints.FadeCardOut(0.5f, 0.0f, {&ghost});
    hints.FadeCardGlowInAndOut(0.3f, 0.0f, {&ghost}, 0.65f);
    EXPECT_EQ(hints.runningHintTweenCount(), 3u);
    // One second outlasts the 0.5 s fade-out and the 0.65 s limit on the glow.
    for (int i = 0; i < 10; ++i) Frame();
    // The ping-pong glow ended at its run-time limit.
    EXPECT_EQ(hints.runningHintTweenCount(), 0u);

    // Without a run-time limit the glow keeps swinging: after 3 s it is still listed, and it takes
    // the cleanup to remove it.
    hints.FadeCardGlowInAndOut(0.3f, 0.0f, {&ghost});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(hints.runningHintTweenCount(), 1u);
    hints.CleanupHintsObjects();
    EXPECT_EQ(hints.runningHintTweenCount(), 0u);
    Frame();
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(HintManagerTest, LayoutChangeReaimsTheGhostAtItsCardAndDestination) {
    hints.useful = {Move(0, 5)};
    hints.PerformHints();
    // One frame puts the move under way, so the layout changes in mid-glide.
    Frame();
    cards[0]->GetTransform().SetLocalPosition({100.0f, 7.0f, 0.0f});
    cards[5]->GetTransform().SetLocalPosition({300.0f, 9.0f, 0.0f});
    hints.UpdateHintCardDimensions();
    KVTHintCard& ghost = *hints.activeHints()[0];
    // The ghost jumps to its card's new place and starts the glide again, rather than going on
    // from where it was between the old positions.
    EXPECT_FLOAT_EQ(ghost.GetTransform().LocalPosition().x, 100.0f);
    // One second leaves room for the full 0.5 s move to run again from the start.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(ghost.GetTransform().LocalPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(ghost.GetTransform().LocalPosition().y, 9.0f);
    EXPECT_FLOAT_EQ(ghost.GetTransform().LocalPosition().z, 5.0f);
}

TEST_F(HintManagerTest, HighlightsGlowPulseAndKeepASimilarPulse) {
    Engine::Object& a = cards[0]->GetObject();
    Engine::Object& b = cards[1]->GetObject();
    hints.HighlightCards({&a, &b}, 1.0f, PlayStyle::PingPong, false);
    EXPECT_TRUE(hints.AreCardsHighlighted());
    Engine::Object* glow = a.FindChild("Card0_Highlight");
    ASSERT_NE(glow, nullptr);
    EXPECT_NEAR(glow->GetTransform().LocalScale().x, 0.8398f, 1e-4f);
    EXPECT_FLOAT_EQ(glow->GetTransform().LocalScale().y, 1.185f);
    EXPECT_FLOAT_EQ(glow->GetTransform().LocalPosition().z, 0.1f);
    const auto pulse = hints.highlightPulse();
    ASSERT_TRUE(pulse);

    struct Case {
        float duration;
        PlayStyle style;
        bool kept;
    };
    // The rows build on one another. Going from 1.0 to 1.005 s is close enough to keep the running
    // pulse, while 1.02 s replaces it. The last row repeats 1.02 s and changes just the style,
    // which shows that a different style alone forces a new pulse.
    for (const Case& c :
         {Case{1.005f, PlayStyle::PingPong, true}, Case{1.02f, PlayStyle::PingPong, false},
          Case{1.02f, PlayStyle::Loop, false}}) {
        const auto before = hints.highlightPulse();
        hints.HighlightCards({&a, &b}, c.duration, c.style, false);
        EXPECT_EQ(hints.highlightPulse() == before, c.kept) << c.duration;
    }

    // Highlighting only b with removeOthers takes a's glow away.
    hints.HighlightCards({&b}, 1.02f, PlayStyle::Loop, true);
    // The removed glow is looked for only after a world frame, even one of zero length, because
    // the removal need not show in the tree before then.
    world.RunFrame(0.0);
    EXPECT_EQ(a.FindChild("Card0_Highlight"), nullptr);
    EXPECT_NE(b.FindChild("Card1_Highlight"), nullptr);

    hints.SetCardHighlightVisibility(false);
    // The check is on the card's own object, not on its glow child: hiding the highlights
    // deactivates the card as a whole, so the call with true has to follow to bring it back.
    EXPECT_FALSE(b.IsActiveSelf());
    hints.SetCardHighlightVisibility(true);

    // Taking away the last highlight also drops the shared pulse and starts the automatic-hint
    // delay again.
    hints.RemoveCardHighlights({&b});
    EXPECT_FALSE(hints.AreCardsHighlighted());
    EXPECT_FALSE(hints.highlightPulse());
    EXPECT_TRUE(hints.IsAutoHintScheduled());
}

// Exists for its type, which decides whether the weekly objective is asked; the other overrides
// return fixed or empty values.
class TypedDeal : public KVT::Common::KVTDealBase {
public:
    explicit TypedDeal(Type t) : KVTDealBase(t, KVT::System::DateTime(2024, 5, 1)) {}
    std::string GetAnalyticsNameForLayout() const override { return "test"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return nullptr; }
    std::vector<KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
};

// An objective whose moves are the useful moves it is given, tagged with the
// source pile `tag` so the test sees which objective answered.
class TaggingGoal : public KVT::Hints::KVTIObjectiveGoalHints {
public:
    explicit TaggingGoal(int argTag, bool argHasMoves = true)
        : tag(argTag), hasMoves(argHasMoves) {}
    std::optional<std::vector<KVTMoveData>> GetUsefulObjectiveMoves(
        KVT::Hints::KVTIHintHost&, const std::vector<KVTMoveData>& useful) override {
        // No value means that the objective has no answer, which differs from answering with an
        // empty list.
        if (!hasMoves) return std::nullopt;
        std::vector<KVTMoveData> result = useful;
        // The extra move goes last, so one useful move gives a list of two with the tag at index
        // 1.
        result.push_back(Move(tag, tag));
        return result;
    }
    int tag;
    bool hasMoves;
};

// Combines the event manager with the objective holder in one object, so the hint code can get
// from the event to its goal. The goal is borrowed and may be null.
class FakeWeeklyEvents : public KVT::Testing::RecordingWeeklyEventsManager,
                         public KVT::Hints::KVTIDealObjectiveHolder {
public:
    KVT::Hints::KVTIObjectiveGoalHints* currentDealObjectiveGoal() const override { return goal; }
    KVT::Hints::KVTIObjectiveGoalHints* goal = nullptr;
};

class FakeHolidayEvents : public KVT::Testing::RecordingHolidayEventsManager,
                          public KVT::Hints::KVTIDealObjectiveHolder {
public:
    FakeHolidayEvents() { playingEventDeal = true; }
    KVT::Hints::KVTIObjectiveGoalHints* currentDealObjectiveGoal() const override { return goal; }
    KVT::Hints::KVTIObjectiveGoalHints* goal = nullptr;
};

TEST_F(HintManagerTest, ObjectiveMovesComeFromTheEventWhoseDealIsInPlay) {
    TaggingGoal weeklyGoal(100);
    TaggingGoal holidayGoal(200);
    TaggingGoal silentGoal(300, false);
    const TypedDeal weeklyDeal(KVT::Common::KVTDealBase::Type::WeeklyEvent);
    const TypedDeal randomDeal(KVT::Common::KVTDealBase::Type::Random);
    const std::vector<KVTMoveData> useful = {Move(1, 2)};
    EXPECT_TRUE(hints.GetUsefulObjectiveMoves(useful).empty());  // no event managers

    // The test never passes these fakes to the hint manager; constructing them is all it does
    // before expecting their goals to be asked.
    FakeWeeklyEvents weekly;
    FakeHolidayEvents holiday;
    weekly.goal = &weeklyGoal;
    holiday.goal = &holidayGoal;
    struct Case {
        const char* name;
        const TypedDeal* deal;
        bool weeklyAvailable;
        bool holidayPlaying;
        bool inProgress;
        int expectedTag;  // 0: no objective moves
    };
    // The weekly goal answers first, if the deal is a weekly one and the feature is on; otherwise
    // the holiday goal answers while its deal is being played. The first row has both available
    // and expects 100. The last has both as well, but with no game in progress neither is asked.
    for (const Case& c : {Case{"weekly deal", &weeklyDeal, true, true, true, 100},
                          Case{"weekly off", &weeklyDeal, false, true, true, 200},
                          Case{"other deal", &randomDeal, true, true, true, 200},
                          Case{"holiday idle", &randomDeal, true, false, true, 0},
                          Case{"no game", &weeklyDeal, true, true, false, 0}}) {
        host.deal = c.deal;
        host.inProgress = c.inProgress;
        weekly.featureEnabled = c.weeklyAvailable;
        holiday.playingEventDeal = c.holidayPlaying;
        const auto moves = hints.GetUsefulObjectiveMoves(useful);
        if (c.expectedTag == 0) {
            EXPECT_TRUE(moves.empty()) << c.name;
        } else {
            ASSERT_EQ(moves.size(), 2u) << c.name;
            EXPECT_EQ(moves[1].fromStackIdx, c.expectedTag) << c.name;
        }
    }
    host.deal = &weeklyDeal;
    // The last row left the game stopped, which would make the result empty for the wrong reason.
    host.inProgress = true;
    weekly.featureEnabled = true;
    // The holiday event is still marked as playing and would answer with 200. The empty result
    // therefore shows that a weekly objective without moves settles the matter and the holiday
    // goal is not tried instead.
    weekly.goal = &silentGoal;  // an objective that gives none
    EXPECT_TRUE(hints.GetUsefulObjectiveMoves(useful).empty());
}

}  // namespace
