/*
 * Tests the animator's state machine: transitions on parameters and exit times, entering states by
 * name, hash and layer, listener callbacks and clip events. Most tests run the small banner
 * controller, whose three states lead round in a circle. Update advances the current state, writes
 * its pose, tells the listeners and takes a transition that is due. A recorder keeps the callbacks
 * in order, so the tests check the path through the states and not just where it ends.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/tests/RecordingTarget.h"
#include "foundations/logging/KVTLogger.h"

using Engine::Anim::AnimationClip;
using Engine::Anim::AnimationCurve;
using Engine::Anim::AnimationEvent;
using Engine::Anim::Animator;
using Engine::Anim::AnimatorCondition;
using Engine::Anim::AnimatorController;
using Engine::Anim::AnimProperty;
using Engine::Anim::ClipWrap;
using Engine::Anim::Testing::RecordingTarget;
using KVT::Common::KVTLogger;
using Phase = Engine::Anim::Animator::StatePhase;

namespace {

// The clip is given no explicit length; it follows from the curve's last key. Alpha runs straight
// between the two values, so the sampled value tells how far the clip has played.
std::shared_ptr<AnimationClip> Clip(const char* name, ClipWrap wrap, float length, float from,
                                    float to) {
    auto clip = std::make_shared<AnimationClip>(name, wrap);
    clip->AddTrack("", AnimProperty::Alpha, {AnimationCurve::Linear(0, from, length, to)});
    return clip;
}

// idle (loops, 1 s) -> show when "open" is true; show (2 s, once) -> shown at its end;
// shown -> idle when "level" drops below 0.5.
std::shared_ptr<AnimatorController> BannerController() {
    auto c = std::make_shared<AnimatorController>();
    c->boolParameters = {{"open", false}};
    c->floatParameters = {{"level", 1.0f}};
    // Each state is completed through the returned reference before the next one is added, so
    // nothing relies on a reference outliving another AddState.
    auto& idle = c->AddState("idle", Clip("idle", ClipWrap::Loop, 1, 0, 0.1f));
    idle.transitions.push_back({"show", {{AnimatorCondition::Kind::IsTrue, "open"}}});
    auto& show = c->AddState("show", Clip("show", ClipWrap::Once, 2, 0, 1));
    // Without conditions the exit time alone decides: 1 is one whole clip length, here 2 s.
    show.transitions.push_back({"shown", {}, 1.0f});
    // A state without a clip writes no pose; its normalised time runs as if it lasted 1 s.
    auto& shown = c->AddState("shown");
    shown.transitions.push_back({"idle", {{AnimatorCondition::Kind::Less, "level", 0.5f}}});
    c->defaultState = "idle";
    return c;
}

// One callback. The value is 0 on Enter, 1 on Exit and the normalised time modulo 1 on Update. The
// equality compares floats exactly, so whole entries are compared only where the value is 0 or 1;
// other values are checked with a tolerance.
struct Heard {
    Phase phase;
    std::string state;
    float value;
    bool operator==(const Heard&) const = default;
};

// Records the callbacks with the state names behind their hashes.
struct Recorder {
    explicit Recorder(Animator& a) : animator(a) {
        // The listener captures this, so a Recorder must not be copied or moved, and has to exist
        // for as long as the animator may call it.
        id = a.AddStateListener([this](Phase p, int hash, float value) {
            std::string name = "?";
            for (const char* n : {"idle", "show", "shown"}) {
                // A hash cannot be turned back into its name, so it is compared with those of the
                // known states; any other is recorded as a question mark.
                if (Animator::StringToHash(n) == hash) name = n;
            }
            heard.push_back({p, name, value});
        });
    }
    Animator& animator;
    Animator::ListenerId id;
    std::vector<Heard> heard;
};

}  // namespace

TEST(Animator, FollowsTransitionsOnParametersAndExitTime) {
    Animator animator(BannerController());
    EXPECT_TRUE(animator.HasController());
    EXPECT_EQ(animator.ClipCount(), 2);
    RecordingTarget target;
    Recorder rec(animator);

    animator.Update(0.25f, target);  // enters the default state and runs its first frame
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    EXPECT_EQ(animator.CurrentStateHash(), Animator::StringToHash("idle"));
    EXPECT_TRUE(animator.IsCurrentStateLooping());
    // A quarter of the 1 s clip, on a line from 0 to 0.1.
    EXPECT_FLOAT_EQ(target.floats[AnimProperty::Alpha], 0.025f);

    animator.SetBool("open", true);
    // Idle still gets this frame's 0.1 s and reaches 0.35 before the transition is taken. Show
    // begins at 0 with nothing carried over, which is why the next 1.0 s brings it to exactly half
    // of its 2 s.
    animator.Update(0.1f, target);
    EXPECT_EQ(animator.CurrentStateName(), "show");
    animator.Update(1.0f, target);
    EXPECT_FLOAT_EQ(target.floats[AnimProperty::Alpha], 0.5f);
    EXPECT_FLOAT_EQ(animator.CurrentNormalizedTime(), 0.5f);
    animator.Update(1.0f, target);  // reaches its exit time
    EXPECT_EQ(animator.CurrentStateName(), "shown");
    animator.Update(1.0f, target);
    // 0.7 is lower than before but not below the threshold of 0.5, so the state must hold.
    animator.SetFloat("level", 0.7f);
    animator.Update(0.1f, target);
    EXPECT_EQ(animator.CurrentStateName(), "shown");
    animator.SetFloat("level", 0.2f);
    animator.Update(0.1f, target);
    EXPECT_EQ(animator.CurrentStateName(), "idle");

    // On a frame with a transition, the old state gets its Update if it is still within its
    // length, then Exit, and then the new state gets Enter. The first Update of the new state
    // comes a frame later. The default state differs: it is entered at the start of the first
    // frame and gets its Update in the same one.
    const std::vector<Heard> expected = {
        {Phase::Enter, "idle", 0},      {Phase::Update, "idle", 0.25f},
        {Phase::Update, "idle", 0.35f}, {Phase::Exit, "idle", 1},
        {Phase::Enter, "show", 0},      {Phase::Update, "show", 0.5f},
        {Phase::Update, "show", 0},  // normalised time 1, modulo 1
        {Phase::Exit, "show", 1},       {Phase::Enter, "shown", 0},
        {Phase::Update, "shown", 0},  // an empty state lasts 1 s: 1.0 modulo 1
        {Phase::Exit, "shown", 1},      {Phase::Enter, "idle", 0},
    };
    // "shown" ran past its end in the last two frames: no update callbacks then.
    ASSERT_EQ(rec.heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rec.heard[i].phase, expected[i].phase) << i;
        EXPECT_EQ(rec.heard[i].state, expected[i].state) << i;
        EXPECT_NEAR(rec.heard[i].value, expected[i].value, 1e-5f) << i;
    }
}

TEST(Animator, PlayEntersAStateAtANormalizedTime) {
    Animator animator(BannerController());
    RecordingTarget target;
    Recorder rec(animator);
    ASSERT_TRUE(animator.Play("show", 0.5f));
    // Enter is raised by Play itself, before any Update, and its value is 0 even though the state
    // starts half-way.
    EXPECT_EQ(rec.heard, (std::vector<Heard>{{Phase::Enter, "show", 0}}));
    // 0.5 s is a quarter of the 2 s clip, which added to the start at 0.5 gives 0.75.
    animator.Update(0.5f, target);
    EXPECT_FLOAT_EQ(animator.CurrentNormalizedTime(), 0.75f);
    EXPECT_FLOAT_EQ(target.floats[AnimProperty::Alpha], 0.75f);

    // By hash; leaving the current state first.
    ASSERT_TRUE(animator.Play(Animator::StringToHash("idle")));
    EXPECT_EQ(rec.heard.back(), (Heard{Phase::Enter, "idle", 0}));
    EXPECT_EQ(rec.heard[rec.heard.size() - 2], (Heard{Phase::Exit, "show", 1}));

    std::vector<std::string> warnings;
    auto w = KVTLogger::AddWarningListener([&](const std::string& t) { warnings.push_back(t); });
    EXPECT_FALSE(animator.Play("missing"));
    EXPECT_FALSE(animator.Play(12345));
    animator.SetBool("nope", true);
    // Reading an undeclared parameter gives false or 0 and warns, just as setting one does.
    EXPECT_FALSE(animator.GetBool("nope"));
    EXPECT_EQ(animator.GetFloat("nope"), 0.0f);
    // The listener writes to a local vector, so it is removed before that vector goes away.
    KVTLogger::RemoveWarningListener(w);
    // One warning for each refused call: the two unknown states, the SetBool and the two reads of
    // an undeclared name.
    EXPECT_EQ(warnings.size(), 5u);
    EXPECT_EQ(animator.CurrentStateName(), "idle");

    // On a layer: the controller's one layer plays, another is refused and
    // leaves the current state alone.
    std::vector<std::string> layerWarnings;
    auto lw =
        KVTLogger::AddWarningListener([&](const std::string& t) { layerWarnings.push_back(t); });
    // The arguments are the hash, the layer and the normalised start time. Layer 0 is the
    // controller's only one.
    ASSERT_TRUE(animator.Play(Animator::StringToHash("show"), 0, 0.5f));
    EXPECT_EQ(animator.CurrentStateName(), "show");
    EXPECT_FLOAT_EQ(animator.CurrentNormalizedTime(), 0.5f);
    // Idle exists, so the layer number is the only possible reason for the refusal here and in the
    // next call.
    EXPECT_FALSE(animator.Play(Animator::StringToHash("idle"), 1, 0.0f));
    EXPECT_FALSE(animator.Play("idle", 2, 0.0f));
    KVTLogger::RemoveWarningListener(lw);
    EXPECT_EQ(animator.CurrentStateName(), "show");
    EXPECT_EQ(layerWarnings.size(), 2u);

    // Without a controller nothing plays and nothing is called.
    Animator empty;
    EXPECT_FALSE(empty.HasController());
    EXPECT_EQ(empty.ClipCount(), 0);
    EXPECT_FALSE(empty.Play("idle"));
    empty.Update(1.0f, target);
    // 0 is the hash reported while there is no current state.
    EXPECT_EQ(empty.CurrentStateHash(), 0);
}

TEST(Animator, CallbacksMayPlayOnThrowOrUnsubscribe) {
    Animator animator(BannerController());
    RecordingTarget target;
    Recorder rec(animator);
    std::vector<std::string> logged;
    auto l = KVTLogger::AddExceptionListener(
        [&](const KVTLogger::QVException& e) { logged.push_back(e.Message); });
    // Declared before the listener is added, because the lambda captures it by reference and reads
    // the id only when it is called.
    Animator::ListenerId once = 0;
    once = animator.AddStateListener([&](Phase p, int, float) {
        // The listener removes itself during its own call and then throws, so dispatch has to cope
        // with a list that changes under it and with the exception at once.
        if (p == Phase::Enter) animator.RemoveStateListener(once);
        throw std::runtime_error("callback broke");
    });
    // Leaving "show" plays "idle" from the callback: it wins over "shown".
    animator.AddStateListener([&](Phase p, int hash, float) {
        // Starts another state from inside the Exit callback, while the transition to shown is
        // still under way.
        if (p == Phase::Exit && hash == Animator::StringToHash("show")) animator.Play("idle");
    });
    animator.Play("show");
    // 2.5 s runs past the 2 s clip, so a single update reaches the exit time and raises Exit.
    animator.Update(2.5f, target);
    KVTLogger::RemoveExceptionListener(l);

    EXPECT_EQ(animator.CurrentStateName(), "idle");
    EXPECT_EQ(logged.size(), 1u);  // the throwing listener left after its first call
    std::vector<Heard> tail(rec.heard.end() - 2, rec.heard.end());
    EXPECT_EQ(tail, (std::vector<Heard>{{Phase::Exit, "show", 1}, {Phase::Enter, "idle", 0}}));
    // It is not enough to end in idle: shown must not have been entered even for a moment, so no
    // callback may name it.
    for (const Heard& h : rec.heard) EXPECT_NE(h.state, "shown");
}

TEST(Animator, RaisesClipEventsOfTheCurrentState) {
    auto c = std::make_shared<AnimatorController>();
    auto clip = Clip("spin", ClipWrap::Loop, 1, 0, 1);
    clip->AddEvent({0.0f, "top"});
    clip->AddEvent({0.5f, "half"});
    // No default state is named, and the events expected below show that the only state is entered
    // all the same.
    c->AddState("spin", clip);
    Animator animator(c);
    RecordingTarget target;
    std::vector<std::string> events;
    animator.SetEventHandler([&](const AnimationEvent& e) {
        events.push_back(e.name);
        // Throws after recording the name. The next update still has to raise events, so one
        // broken handler call must not stop the animator.
        if (e.name == "half") throw std::runtime_error("event broke");
    });
    auto l = KVTLogger::AddExceptionListener([](const KVTLogger::QVException&) {});
    // The first update runs from 0 to 0.6 and raises top as well as half, because an event at the
    // very start of a newly entered state counts. The second runs from 0.6 to 1.2 and passes top
    // again at 1.0; half would be due at 1.5.
    animator.Update(0.6f, target);
    animator.Update(0.6f, target);
    KVTLogger::RemoveExceptionListener(l);
    EXPECT_EQ(events, (std::vector<std::string>{"top", "half", "top"}));
}
