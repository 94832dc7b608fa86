// The animator wrapper: completions run once, on exit, cancel, time-out or at
// once when the animator cannot play.
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"
#include "ui/framework/tween/tests/TweenTestSupport.h"

namespace UiFrameworkTest {
namespace {

using KVT::Mecanim::KVTMecanimAnimation;
using KVT::Mecanim::KVTMecanimComponent;

// Checks when the wrapper calls back after an animation is started. The fixture builds a
// controller with three states: Idle to rest in, Show, which returns to Idle by itself, and Loop,
// which is never left. Tests start a state through the wrapper, run frames of 0.1 s and count the
// callbacks. Together they pin the rule that a completion is called at most once, whichever event
// ends the wait.
struct MecanimFixture {
    KVT::Testing::LogCapture log;
    Engine::World world{WorldSettingsForTests()};
    // The references below point into the world, so they must be declared after it and in this
    // order: the object first, then its components.
    Engine::Object& object = world.CreateObject("Banner");
    Engine::Anim::AnimatorComponent& animator = object.Add<Engine::Anim::AnimatorComponent>();
    KVTMecanimComponent& mecanim = object.Add<KVTMecanimComponent>();
    explicit MecanimFixture(bool withController = true) {
        mecanim.animator = &animator;
        if (!withController) return;
        auto clip = std::make_shared<Engine::Anim::AnimationClip>("show");
        // The keys run from 0 to 0.5 s, which makes the clip half a second long, or five frames at
        // the default step.
        clip->AddTrack("", Engine::Anim::AnimProperty::LocalPosition,
                       {Engine::Anim::AnimationCurve::Linear(0, 0, 0.5f, 1),
                        Engine::Anim::AnimationCurve::Linear(0, 0, 0.5f, 1),
                        Engine::Anim::AnimationCurve::Linear(0, 0, 0.5f, 1)});
        auto controller = std::make_shared<Engine::Anim::AnimatorController>();
        controller->AddState("Idle", clip);
        auto& show = controller->AddState("Show", clip);
        // No conditions and an exit time of 1.0: Show goes back to Idle once the clip has played
        // through.
        show.transitions.push_back({"Idle", {}, 1.0f});
        auto& loop = controller->AddState("Loop", clip);
        (void)loop;
        controller->boolParameters["open"] = false;
        animator.SetController(controller);
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) world.RunFrame(dt);
    }
};

TEST(Mecanim, CompletionRunsWhenTheStateIsLeft) {
    MecanimFixture fx;
    // One frame lets the animator settle in its first state before a play is asked for.
    fx.Frames(1);
    int done = 0;
    fx.mecanim.PlayWithExit("Show", [&] { ++done; });
    // After 0.3 s the clip of 0.5 s is still running. Five more frames reach 0.8 s, by which time
    // Show has been left.
    fx.Frames(3);
    EXPECT_EQ(done, 0);
    fx.Frames(5);
    EXPECT_EQ(done, 1);
    fx.Frames(5);
    EXPECT_EQ(done, 1);
}

TEST(Mecanim, PlayingTheStateItIsInAgainWaitsForItsNewEnd) {
    MecanimFixture fx;
    // This play goes straight to the animator, so the wrapper has no completion waiting when it is
    // asked for the same state.
    fx.animator.GetAnimator().Play("Show");
    fx.Frames(1);
    int done = 0;
    fx.mecanim.PlayWithExit("Show", [&] { ++done; });
    EXPECT_EQ(done, 0) << "leaving the old play of the state is not the end";
    fx.Frames(3);
    EXPECT_EQ(done, 0);
    fx.Frames(5);
    EXPECT_EQ(done, 1);
}

TEST(Mecanim, ANewPlayCompletesThePreviousOneAndCancelCanDropIt) {
    MecanimFixture fx;
    fx.Frames(1);
    std::vector<int> order;
    fx.mecanim.PlayWithExit("Loop", [&] { order.push_back(1); });
    fx.mecanim.PlayWithExit("Show", [&] { order.push_back(2); });
    // The first callback has run inside the second call, without a frame, so callers get their
    // completions in the order of their plays.
    EXPECT_EQ(order, std::vector<int>{1});
    fx.mecanim.SetDefaultBoolParameters({{"open", true}});
    // The cancel drops the second callback and puts the default parameters back, which is why
    // "open" turns true although no play set it.
    fx.mecanim.CancelAnimations(true);
    EXPECT_TRUE(fx.animator.GetAnimator().GetBool("open"));
    fx.Frames(120);  // past the time-out: the dropped completion never runs
    EXPECT_EQ(order, std::vector<int>{1});
}

TEST(Mecanim, AStateNeverLeftTimesOutOnce) {
    MecanimFixture fx;
    fx.Frames(1);
    int done = 0;
    fx.mecanim.PlayWithExit("Loop", [&] { ++done; });
    // The limit lies between 9.8 s, where nothing has happened yet, and 10.2 s, after the next
    // four frames. The log line names the object and the state.
    fx.Frames(98);  // 9.8 s of game time
    EXPECT_EQ(done, 0);
    fx.Frames(4);
    EXPECT_EQ(done, 1);
    const std::string all = fx.log.All();
    EXPECT_NE(all.find("Mecanim Error: caught timeout on object Banner (Loop)"), std::string::npos);
    fx.Frames(200);
    EXPECT_EQ(done, 1);
}

TEST(Mecanim, WithoutAControllerOrComponentCompletionsRunAtOnce) {
    MecanimFixture fx(false);
    int done = 0;
    fx.mecanim.PlayWithExit("Show", [&] { ++done; });
    EXPECT_EQ(done, 1);
    // This handle has no component behind it. The three ways of playing must still call back, or a
    // caller waiting for the end would hang; that brings the count from 1 to 4.
    KVTMecanimAnimation missing;
    missing.PlayWithExit("Show", [&] { ++done; });
    missing.PlayWithBoolParameters("Show", {}, [&] { ++done; });
    missing.PlayWithCustomCallbacks("Show", {}, {}, [&] { ++done; });
    EXPECT_EQ(done, 4);
    EXPECT_FLOAT_EQ(missing.GetFloatParameter("speed"), 0.0f);
}

// The play's layer reaches the animator: a layer it has plays, a layer it
// lacks cannot play, so the completion runs at once rather than at the
// time-out, and the state on show stays.
TEST(Mecanim, ThePlaysLayerReachesTheAnimator) {
    MecanimFixture fx;
    fx.Frames(1);
    int done = 0;
    fx.mecanim.PlayWithExit(
        "Show", [&] { ++done; }, 0, 0.0f);
    EXPECT_EQ(fx.animator.GetAnimator().CurrentStateName(), "Show");
    EXPECT_EQ(done, 0);
    fx.mecanim.PlayWithExit(
        "Loop", [&] { ++done; }, 1, 0.0f);
    EXPECT_EQ(done, 2) << "the first play ends as the second begins; the second cannot play";
    EXPECT_EQ(fx.animator.GetAnimator().CurrentStateName(), "Show");
    // With nothing left pending, the time-out cannot call the second completion again.
    EXPECT_FALSE(fx.mecanim.HasPendingCompletion());
}

TEST(Mecanim, AdditiveEnterCancelsTheWaitingPlay) {
    MecanimFixture fx;
    fx.Frames(1);
    int done = 0;
    fx.mecanim.PlayWithExit("Loop", [&] { ++done; });
    fx.mecanim.PlayAsAdditiveAnimationWithParameters("Show", {{"open", true}});
    fx.Frames(2);
    // The waiting callback is run and not dropped, and the additive play leaves none of its own
    // behind.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(fx.mecanim.HasPendingCompletion());
}

}  // namespace
}  // namespace UiFrameworkTest
