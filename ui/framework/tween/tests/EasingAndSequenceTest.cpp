// The easing table and the tween sequences, sequence tweener and tracker.
#include <gtest/gtest.h>

#include "ui/framework/tween/KVTSequenceTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenTracker.h"
#include "ui/framework/tween/tests/TweenTestSupport.h"

namespace UiFrameworkTest {
namespace {

using KVT::UI::KVTSequenceTweener;
using KVT::UI::KVTTweenSequenceController;
using KVT::UI::KVTTweenTracker;

// Many expected values follow from one another. BackInOut at 0.25 is half of BackIn at 0.5, and at
// 0.75 it is 1 minus that. ElasticIn mirrors ElasticOut: 1 - 0.911612 = 0.088388 at 0.75. ExpoIn
// starts at 2^-10 instead of 0, and ExpoInOut at half of that. The last two cases use numbers
// outside the enum, which must behave like Linear.
TEST(Easing, KnownValues) {
    struct Case {
        Easing easing;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Easing::BackIn, 0.5f, -0.087698f},        {Easing::BackInOut, 0.25f, -0.043849f},
        {Easing::BackInOut, 0.75f, 1.043849f},     {Easing::BackInOut, 0.5f, 0.5f},
        {Easing::ElasticOut, 0.25f, 0.911612f},    {Easing::ElasticOut, 0.5f, 1.015625f},
        {Easing::ElasticOut, 0.75f, 1.005524f},    {Easing::ElasticIn, 0.25f, -0.005524f},
        {Easing::ElasticIn, 0.5f, -0.015625f},     {Easing::ElasticIn, 0.75f, 0.088388f},
        {Easing::ElasticInOut, 0.5f, 0.5f},        {Easing::ExpoOut, 0.5f, 0.96875f},
        {Easing::ExpoInOut, 0.25f, 0.015625f},     {Easing::ExpoIn, 0.0f, 0.0009765625f},
        {Easing::ExpoInOut, 0.0f, 0.00048828125f}, {Easing::SineIn, 0.5f, 0.292893f},
        {Easing::SineOut, 0.5f, 0.707107f},        {Easing::SineInOut, 0.25f, 0.146447f},
        {Easing::IOSEaseIn, 0.5f, 0.292893f},      {Easing::IOSEaseInOut, 0.25f, 0.146447f},
        {Easing::QuadInOut, 0.5f, 0.5f},           {Easing::CubeInOut, 0.5f, 0.5f},
        {Easing::QuarticInOut, 0.5f, 0.5f},        {Easing::Linear, 0.3f, 0.3f},
        {static_cast<Easing>(25), 0.3f, 0.3f},     {static_cast<Easing>(-1), 0.3f, 0.3f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(KVTTweenerBase::EaseValue(c.easing, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.easing) << " at " << c.t;
    // Covers every easing but Linear, so the upper bound has to grow with the enum.
    for (int e = 1; e <= 24; ++e) {
        const auto easing = static_cast<Easing>(e);
        // These two start at about 0.00098 and 0.00049, far outside the tolerance of 1e-6. They
        // must still reach 1 at the end, so only the first check is skipped.
        if (easing != Easing::ExpoIn && easing != Easing::ExpoInOut) {
            EXPECT_NEAR(KVTTweenerBase::EaseValue(easing, 0.0f), 0.0f, 1e-6f) << e;
        }
        EXPECT_NEAR(KVTTweenerBase::EaseValue(easing, 1.0f), 1.0f, 1e-6f) << e;
    }
}

// Records every clean-up and completion of one sequence with the two flags it reports. The
// sequence is declared last and so destroyed first, while the lists its callbacks write to still
// exist.
struct SequenceFixture : TweenFixture {
    std::vector<Sample> a, b, c;
    std::vector<std::pair<bool, bool>> cleanups, completions;
    std::shared_ptr<KVTTweenSequenceController> sequence =
        std::make_shared<KVTTweenSequenceController>();
    SequenceFixture() {
        // The callbacks capture this, so a fixture must stay where it was built and not be copied.
        sequence->onSequenceCleanup = [this](bool x, bool y) { cleanups.emplace_back(x, y); };
        sequence->onSequenceCompleted = [this](bool x, bool y) { completions.emplace_back(x, y); };
    }
};

TEST(Sequence, TotalDurationCountsPingPongOnceTwice) {
    SequenceFixture fx;
    fx.sequence->AddTweener(fx.Recorder(fx.a, 1.0f));
    fx.sequence->AddTweener(fx.Recorder(fx.b, 1.0f, 0.5f));
    fx.sequence->AddTweener(fx.Recorder(fx.c, 0.8f, 0.0f, Style::PingPongOnce));
    EXPECT_FLOAT_EQ(fx.sequence->CalculateTotalDuration(), 1.6f);
}

TEST(Sequence, EmptySequenceCompletesAtOnceAndPlaysOnce) {
    SequenceFixture fx;
    int started = 0;
    fx.sequence->onSequenceStarted.Add([&] { ++started; });
    // No frame is run in this test: the start and the completion must both happen inside this
    // call.
    fx.sequence->StartSequence();
    EXPECT_EQ(started, 1);
    ASSERT_EQ(fx.completions.size(), 1u);
    EXPECT_EQ(fx.completions[0], std::make_pair(false, false));
    EXPECT_FALSE(fx.sequence->isPlaying());
}

// The second tweener waits 0.4 s and then runs 0.4 s, so the end of the first must not complete
// the sequence.
TEST(Sequence, CompletesWhenTheLastTweenerEnds) {
    SequenceFixture fx;
    fx.sequence->AddTweener(fx.Recorder(fx.a, 0.4f));
    fx.sequence->AddTweener(fx.Recorder(fx.b, 0.4f, 0.4f));
    fx.sequence->StartSequence();
    EXPECT_TRUE(fx.sequence->isPlaying());
    fx.Frames(4, 0.2f);  // start, 0.2, 0.4, end of the first
    EXPECT_TRUE(fx.completions.empty());
    // Three more frames bring the second tweener to its end, and the sequence reports completion
    // and clean-up once each.
    fx.Frames(3, 0.2f);
    ASSERT_EQ(fx.completions.size(), 1u);
    EXPECT_EQ(fx.cleanups.size(), 1u);
}

TEST(Sequence, CancelStopsTweenersWhereTheyStandAndCompletesOnce) {
    SequenceFixture fx;
    auto first = fx.Recorder(fx.a, 1.0f);
    auto second = fx.Recorder(fx.b, 1.0f);
    int firstCompleted = 0, firstCleaned = 0;
    first->completeCallbacks.Add([&] { ++firstCompleted; });
    first->cleanupCallbacks.Add([&](KVTTweenerBase&) { ++firstCleaned; });
    fx.sequence->AddTweener(first);
    fx.sequence->AddTweener(second);
    // Cancelling before the start must not leave a completion behind that would spoil the count
    // further down.
    fx.sequence->CancelSequence(true, true, true);  // not playing: nothing
    EXPECT_TRUE(fx.completions.empty());
    fx.sequence->StartSequence();
    fx.Frames(2, 0.25f);
    // The sample count serves as a marker: any later sample, an end sample included, would make
    // the list longer.
    const std::size_t sampled = fx.a.size();
    fx.sequence->CancelSequence(true, true, true);
    EXPECT_EQ(fx.a.size(), sampled);  // no end sample
    // Completion callbacks run even though the value was left where it stood.
    EXPECT_EQ(firstCompleted, 1);
    ASSERT_EQ(fx.completions.size(), 1u);  // the tweeners' completions did not complete it too
    EXPECT_EQ(fx.completions[0], std::make_pair(true, true));
    // The manager drops tweens during its own update, so frames have to pass before the clean-up
    // and the managed count can be checked.
    fx.Frames(3, 0.25f);
    EXPECT_EQ(firstCleaned, 1);  // dropped by the manager once, not run again
    EXPECT_EQ(fx.a.size(), sampled);
    EXPECT_EQ(fx.manager.ManagedCount(), 0);
}

// The sequence is never started here: EndTweeners must work on tweeners that have not run yet.
// They end in reverse order of adding, and the first one receives its end sample.
TEST(Sequence, EndTweenersEndsLastFirstAndReports) {
    SequenceFixture fx;
    std::vector<int> order;
    auto first = fx.Recorder(fx.a, 1.0f);
    auto second = fx.Recorder(fx.b, 1.0f);
    first->completeCallbacks.Add([&] { order.push_back(1); });
    second->completeCallbacks.Add([&] { order.push_back(2); });
    fx.sequence->AddTweener(first);
    fx.sequence->AddTweener(second);
    fx.sequence->EndTweeners(true, true, false, false);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_TRUE(fx.a.back().finished);
    ASSERT_EQ(fx.completions.size(), 1u);
    EXPECT_EQ(fx.completions[0], std::make_pair(false, false));
}

// The wrapper takes its duration from the sequence when it is built, and a later change of speed
// does not reach it. Its own time is then up while the sequence still plays, and it must hold back
// its end.
TEST(Sequence, SequenceTweenerWaitsForASequenceThatRunsLonger) {
    SequenceFixture fx;
    auto inner = fx.Recorder(fx.a, 0.4f);
    fx.sequence->AddTweener(inner);
    auto wrapper = std::make_shared<KVTSequenceTweener>(fx.sequence, 0.0f);
    EXPECT_FLOAT_EQ(wrapper->duration, 0.4f);
    // 0.4 s at half speed takes 0.8 s, twice the duration the wrapper has stored.
    inner->SetSpeedMultiplier(0.5f);  // the sequence now takes 0.8 s
    wrapper->Start();
    EXPECT_TRUE(fx.sequence->isPlaying());
    // The first frame only starts the tween, so about 0.8 s have passed: well beyond the wrapper's
    // 0.4 s, yet it may not complete.
    fx.Frames(5, 0.2f);
    EXPECT_FALSE(wrapper->tweenCompleted());
    fx.Frames(3, 0.2f);
    EXPECT_FALSE(fx.sequence->isPlaying());
    // One further frame gives the wrapper the chance to see that its sequence has stopped.
    fx.Frame(0.2f);
    EXPECT_TRUE(wrapper->tweenCompleted());
    EXPECT_EQ(fx.completions.size(), 1u);
}

TEST(Sequence, RemovingTheSequenceTweenerCancelsItsSequence) {
    SequenceFixture fx;
    fx.sequence->AddTweener(fx.Recorder(fx.a, 1.0f));
    auto wrapper = std::make_shared<KVTSequenceTweener>(fx.sequence, 0.0f);
    wrapper->Start();
    fx.Frame(0.2f);
    wrapper->Remove(false, true);
    ASSERT_EQ(fx.completions.size(), 1u);
    // The first flag is true as after CancelSequence; a sequence that ends by itself reports
    // false.
    EXPECT_TRUE(fx.completions[0].first);
}

TEST(Tracker, FiresOnceWhenAllTrackedTweenersComplete) {
    TweenFixture fx;
    std::vector<Sample> a, b;
    auto done = fx.Recorder(a, 0.0f);
    // Ended before the tracker sees it, so there is nothing left to wait for and the tracker
    // counts as complete from the beginning.
    done->EndTween(false, false);
    KVTTweenTracker ignored({done});
    EXPECT_TRUE(ignored.AreAllTweensComplete());

    // Declared before outer, which is given a pointer to it, so that it also outlives outer.
    KVTTweenTracker inner({fx.Recorder(a, 0.2f)});
    KVTTweenTracker outer({fx.Recorder(b, 0.4f)});
    outer.TrackOtherTracker(&inner);
    int fired = 0;
    outer.onAllTweensComplete.Add([&] { ++fired; });
    outer.StartAllTweens(true);
    // One second in all, enough for the 0.2 s and the 0.4 s tween; the spare frames would reveal a
    // second firing.
    fx.Frames(10, 0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(outer.HasActiveTweeners());
}

}  // namespace
}  // namespace UiFrameworkTest
