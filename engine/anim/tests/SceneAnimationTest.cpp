/*
 * Runs animation components inside a real world, frame by frame, and checks the transforms and
 * component properties they write. A small banner scene gives the clips a root, a nested badge and
 * a label with a fake graphic. The clips' curves are straight lines over one second, so the total
 * time of the frames run gives each expected value directly. Transform tracks land on the objects
 * themselves, the others on the graphic, which refuses float and vector properties it does not
 * take.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/World.h"

using Engine::Color;
using Engine::Object;
using Engine::Vector3;
using Engine::World;
using Engine::WorldSettings;
using namespace Engine::Anim;

namespace {

WorldSettings Settings() {
    WorldSettings s;
    s.resourceRoot = "no-resources";
    s.filesFolder = "no-files";
    s.randomSeed = 1;
    return s;
}

// Stands for a UI graphic: takes colour, alpha and the anchored position.
class FakeGraphic : public Engine::Component, public AnimatedProperties {
public:
    bool SetAnimatedFloat(AnimProperty p, float v) override {
        if (p != AnimProperty::Alpha) return false;
        alpha = v;
        return true;
    }
    bool SetAnimatedVector(AnimProperty p, Vector3 v) override {
        if (p != AnimProperty::AnchoredPosition) return false;
        anchored = v;
        return true;
    }
    bool SetAnimatedColor(AnimProperty, Color c) override {
        color = c;
        return true;
    }
    // Starts outside the 0..1 of the fades, so an alpha that was never written cannot pass for an
    // animated one.
    float alpha = -1;
    Vector3 anchored;
    Color color;
};

// The value at time t is from + (to - from) * t for t in 0..1: Line(-50, 0) at 0.5 gives -25.
AnimationCurve Line(float from, float to) {
    return AnimationCurve::Linear(0, from, 1, to);
}

// Moves the root, scales and rotates "body/badge", fades and tints "label".
std::shared_ptr<AnimationClip> ShowClip() {
    auto clip = std::make_shared<AnimationClip>("show");
    clip->AddTrack("", AnimProperty::LocalPosition, {Line(0, 10), Line(0, 0), Line(0, 0)});
    // Paths start at the object that holds the component: the empty path is that object, and
    // "body/badge" is the badge below its child "body".
    clip->AddTrack("body/badge", AnimProperty::LocalScale, {Line(1, 2), Line(1, 2), Line(1, 1)});
    clip->AddTrack("body/badge", AnimProperty::LocalEulerAngles,
                   {Line(0, 0), Line(0, 0), Line(0, 90)});
    clip->AddTrack("label", AnimProperty::Alpha, {Line(0, 1)});
    clip->AddTrack("label", AnimProperty::AnchoredPosition, {Line(0, 0), Line(-50, 0)});
    clip->AddTrack("label", AnimProperty::Color, {Line(1, 0), Line(1, 0), Line(1, 0), Line(1, 1)});
    return clip;
}

// The world must stay the first member, as the others are references to objects it creates, in
// declaration order and parents first. They own nothing: once an object is destroyed, its
// reference here must not be used.
struct Scene {
    World world{Settings()};
    Object& root = world.CreateObject("banner");
    Object& body = world.CreateObject("body", root);
    Object& badge = world.CreateObject("badge", body);
    Object& label = world.CreateObject("label", root);
    FakeGraphic& graphic = label.Add<FakeGraphic>();
};

}  // namespace

TEST(SceneAnimation, AnimatorComponentWritesTransformsAndComponentProperties) {
    Scene s;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("show", ShowClip());
    auto& animator = s.root.Add<AnimatorComponent>();
    EXPECT_FALSE(animator.IsInitialized());
    animator.SetController(controller);
    EXPECT_TRUE(animator.IsInitialized());

    s.world.RunFrame(0.5);
    EXPECT_EQ(s.root.GetTransform().LocalPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(s.badge.GetTransform().LocalScale(), (Vector3{1.5f, 1.5f, 1}));
    EXPECT_NEAR(s.badge.GetTransform().LocalEulerAngles().z, 45, 1e-3);
    EXPECT_FLOAT_EQ(s.graphic.alpha, 0.5f);
    EXPECT_EQ(s.graphic.anchored, (Vector3{0, -25, 0}));
    EXPECT_TRUE(Color::Approximately(s.graphic.color, {0.5f, 0.5f, 0.5f, 1}));

    // Disabled, it stands still; enabled again, it goes on from where it was.
    animator.SetEnabled(false);
    EXPECT_FALSE(animator.IsInitialized());
    s.world.RunFrame(0.25);
    EXPECT_EQ(s.root.GetTransform().LocalPosition(), (Vector3{5, 0, 0}));
    animator.SetEnabled(true);
    // The 0.25 s that passed while disabled do not count: 0.5 + 0.25 = 0.75 s, so x is 7.5.
    s.world.RunFrame(0.25);
    EXPECT_EQ(s.root.GetTransform().LocalPosition(), (Vector3{7.5f, 0, 0}));

    // A child destroyed meanwhile is no longer animated; the rest goes on.
    s.world.DestroyNow(s.body);
    s.world.RunFrame(0.25);
    EXPECT_EQ(s.root.GetTransform().LocalPosition(), (Vector3{10, 0, 0}));
    EXPECT_FLOAT_EQ(s.graphic.alpha, 1.0f);
}

TEST(SceneAnimation, StateCallbackMayDestroyTheAnimatedObject) {
    Scene s;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("show", ShowClip()).transitions.push_back({"gone", {}, 1.0f});
    controller->AddState("gone");
    auto& animator = s.root.Add<AnimatorComponent>();
    animator.SetController(controller);
    bool exited = false;
    // Runs in the middle of the animator's own update and destroys the object that holds that
    // animator. The flag is set first because the listener itself may go with it.
    animator.GetAnimator().AddStateListener([&](Animator::StatePhase p, int, float) {
        if (p != Animator::StatePhase::Exit) return;
        exited = true;
        s.world.DestroyNow(s.root);
    });
    // Taken before the frame, since s.root cannot be used to ask whether the object is alive once
    // it is destroyed.
    auto handle = s.root.GetHandle();
    // The frame runs past the 1 s clip, so "show" is left, and the root destroyed, within this one
    // update.
    s.world.RunFrame(1.5);
    EXPECT_TRUE(exited);
    EXPECT_FALSE(handle.IsAlive());
    // The world must still run a frame after the object has gone.
    s.world.RunFrame(0.5);
}

TEST(SceneAnimation, ClipComponentPlaysItsDefaultClipUnlessToldNotTo) {
    Scene s;
    auto& autoPlay = s.root.Add<ClipAnimationComponent>();
    auto slide = std::make_shared<AnimationClip>("slide");
    slide->AddTrack("", AnimProperty::LocalPosition, {Line(0, 10), Line(0, 0), Line(0, 0)});
    autoPlay.Player().SetDefaultClip(slide);
    auto& manual = s.label.Add<ClipAnimationComponent>();
    manual.playAutomatically = false;
    auto fade = std::make_shared<AnimationClip>("fade");
    fade->AddTrack("", AnimProperty::Alpha, {Line(1, 0)});
    manual.Player().AddClip(fade);
    // With a default clip set, only the flag above keeps this component from playing.
    manual.Player().SetDefaultClip(fade);

    s.world.RunFrame(0.25);
    EXPECT_EQ(s.root.GetTransform().LocalPosition(), (Vector3{2.5f, 0, 0}));
    EXPECT_FALSE(manual.Player().IsPlaying());

    // Sampled by hand: the pose of a chosen time, at once, without playing.
    ClipPlayer::State* state = manual.Player().FindState("fade");
    state->enabled = true;
    // The fade runs from 1 to 0, so 0.75 gives alpha 0.25. The weight is left as the player set it
    // up, and it must not be 0 for the sample to write.
    state->SetNormalizedTime(0.75f);
    manual.Sample();
    // Disabled before the next frame, so that the frame leaves the sampled alpha as it is.
    state->enabled = false;
    EXPECT_FLOAT_EQ(s.graphic.alpha, 0.25f);
    s.world.RunFrame(0.25);
    EXPECT_FLOAT_EQ(s.graphic.alpha, 0.25f);
}
