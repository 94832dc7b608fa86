// The property tweeners and the computed (curve, spin, bounce, shake) tweeners
// on real scene objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/tween/tests/TweenTestSupport.h"

namespace UiFrameworkTest {
namespace {

using namespace KVT::UI;
using Engine::Vector3;

// Adds a scene to the tween fixture. The manager sits in the base, so it is built before the world
// and destroyed after it. The object reference is good only while the world keeps that object.
struct SceneFixture : TweenFixture {
    Engine::World world{WorldSettingsForTests()};
    Engine::Object& object = world.CreateObject("Target");
    // Runs a started tween to its end in frames of dt.
    void Finish(const KVTTweenerPtr& t, float dt = 0.05f) {
        // Gives up after 200 frames, 10 seconds at the default step, so a tween that never
        // completes cannot hang the test. The caller's own checks must show that the tween ended.
        for (int i = 0; i < 200 && !t->tweenCompleted(); ++i) Frame(dt);
    }
};

// Both tweens get BackOut, whose factor rises above 1 before it settles. The position follows it
// past the end point, while the alpha is held at 1.
TEST(PropertyTweeners, OvershootOnVectorsClampOnValues) {
    SceneFixture fx;
    auto& group = fx.object.Add<Engine::UI::CanvasGroup>();
    auto move = KVTPositionTweener::GetPooledTween({0, 0, 0}, {1, 0, 0}, &fx.object, false, 1.0f,
                                                   0.0f, Easing::BackOut);
    auto fade =
        KVTCanvasGroupAlphaTweener::GetPooledTween(0.0f, 1.0f, &group, 1.0f, 0.0f, Easing::BackOut);
    move->Start();
    fade->Start();
    float maxX = 0, maxAlpha = 0;
    for (int i = 0; i < 30; ++i) {
        fx.Frame(0.05f);
        maxX = std::max(maxX, fx.object.GetTransform().LocalPosition().x);
        maxAlpha = std::max(maxAlpha, group.Alpha());
    }
    EXPECT_GT(maxX, 1.05f);
    EXPECT_FLOAT_EQ(maxAlpha, 1.0f);
    EXPECT_FLOAT_EQ(fx.object.GetTransform().LocalPosition().x, 1.0f);
}

// A music fade on an audio source: the volumes it writes stay within the
// source's 0..1 even when asked past it; the fade alone keeps no frame-rate
// limiter from lowering the frame rate, a moving object does; a source that
// is gone is left alone.
TEST(PropertyTweeners, AVolumeFadeWritesClampedVolumesAndDoesNotHoldTheFrameRateUp) {
    struct Source : KVTIAudioSource {
        void SetVolume(float volume) override { volumes.push_back(volume); }
        std::vector<float> volumes;
    };
    SceneFixture fx;
    auto source = std::make_shared<Source>();
    // The end of 1.5 lies outside the range and BackOut pushes further still, so an unclamped
    // write would show up in the recorded maximum.
    auto fade = KVTAudioSourceVolumeTweener::GetPooledTween(0.2f, 1.5f, source, 1.0f, 0.0f,
                                                            Easing::BackOut);
    fade->Start();
    fx.Frame(0.05f);
    EXPECT_FALSE(fx.manager.AreBlockFrameRateTweenersActive());
    auto move = KVTPositionTweener::GetPooledTween({0, 0, 0}, {1, 0, 0}, &fx.object, false, 1.0f);
    move->Start();
    fx.Frame(0.05f);
    EXPECT_TRUE(fx.manager.AreBlockFrameRateTweenersActive());
    fx.Finish(fade);
    ASSERT_FALSE(source->volumes.empty());
    EXPECT_EQ(*std::max_element(source->volumes.begin(), source->volumes.end()), 1.0f);
    EXPECT_GE(*std::min_element(source->volumes.begin(), source->volumes.end()), 0.0f);
    EXPECT_FLOAT_EQ(source->volumes.back(), 1.0f);

    auto gone = std::make_shared<Source>();
    auto orphan = KVTAudioSourceVolumeTweener::GetPooledTween(1.0f, 0.0f, gone, 0.5f);
    std::weak_ptr<Source> watch = gone;
    // Drops the test's only strong reference before the tween starts. The expired weak pointer at
    // the end then shows that the tweener did not keep the source alive.
    gone.reset();
    orphan->Start();
    fx.Finish(orphan);
    EXPECT_TRUE(watch.expired());
}

TEST(PropertyTweeners, PingPongOnceFadeEndsOnFrom) {
    SceneFixture fx;
    auto& group = fx.object.Add<Engine::UI::CanvasGroup>();
    // The alpha goes from 0 to 1 and back, each way taking the full 0.2 seconds, so the run needs
    // about 0.4 seconds and ends on the from value.
    auto fade = std::make_shared<KVTCanvasGroupAlphaTweener>(
        0.0f, 1.0f, &group, 0.2f, 0.0f, Easing::Linear, KVTTweenerBase::OnTweenCompletedCallback{},
        Style::PingPongOnce);
    fade->Start();
    fx.Finish(fade);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

TEST(PropertyTweeners, ScaleWritesLocalScaleAndGoneTargetsAreSkipped) {
    SceneFixture fx;
    Engine::Object& parent = fx.world.CreateObject("Parent");
    // The parent's scale tells local from world: had the tween written 3 as a world scale, the
    // child's local scale would read 1.5.
    parent.GetTransform().SetLocalScale({2, 2, 2});
    Engine::Object& child = fx.world.CreateObject("Child", parent);
    auto scale = KVTScaleTweener::GetPooledTween({1, 1, 1}, {3, 3, 3}, &child, true, 0.1f);
    scale->Start();
    fx.Finish(scale);
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 3.0f);

    auto gone = KVTPositionTweener::GetPooledTween({0, 0, 0}, {1, 1, 1}, &fx.object, false, 0.1f);
    gone->Start();
    // The tween is already with the manager when its target goes, and still has to run out its
    // time and complete. fx.object must not be used after this.
    fx.world.DestroyNow(fx.object);
    fx.Finish(gone);
    EXPECT_TRUE(gone->tweenCompleted());
    EXPECT_EQ(gone->value(), Vector3());  // no sample once the target is gone
}

TEST(PropertyTweeners, PooledRotationKeepsItsCallbacksAPooledPositionDropsThem) {
    SceneFixture fx;
    auto rotate = KVTRotationTweener::GetPooledTween({0, 0, 0}, {0, 0, 90}, &fx.object, false, 0.1f,
                                                     0.0f, Easing::Linear, [] {});
    auto move = KVTPositionTweener::GetPooledTween({0, 0, 0}, {1, 0, 0}, &fx.object, false, 0.1f,
                                                   0.0f, Easing::Linear, [] {});
    rotate->Start();
    move->Start();
    fx.Finish(rotate);
    // Completion only queues a tween for removal, and a later update drains the queue. The extra
    // frames get both tweens past that clean-up before their callbacks are looked at.
    fx.Frames(2, 0.05f);
    EXPECT_FALSE(rotate->completeCallbacks.Empty());
    EXPECT_TRUE(move->completeCallbacks.Empty());
    EXPECT_NEAR(fx.object.GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
}

// The arc from 350 to 10 is 20 degrees through zero, while interpolating the plain numbers would
// sweep 340 degrees backwards.
TEST(PropertyTweeners, QuaternionRotationOnlyBeforeStart) {
    SceneFixture fx;
    auto rotate = std::make_shared<KVTRotationTweener>(Vector3(0, 0, 350), Vector3(0, 0, 10),
                                                       &fx.object, false, 0.2f);
    rotate->SetQuaternionInterpolationEnabled(true);
    rotate->Start();
    fx.Frames(2, 0.1f);  // half way along the short arc: 0 degrees, not 180
    const float z = rotate->value().z;
    // A rotation of almost zero can read as slightly above 0 or slightly below 360, so both sides
    // are accepted.
    EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
    rotate->SetQuaternionInterpolationEnabled(false);  // started: ignored
    EXPECT_TRUE(rotate->useQuaternionInterpolation());
}

TEST(PropertyTweeners, LabelShowsFormattedValues) {
    SceneFixture fx;
    fx.object.Add<Engine::UI::RectTransform>();
    auto& label = fx.object.Add<Engine::UI::Label>();
    // Adding 0.5 before the cast rounds values from zero up to the nearest whole number: 99.6
    // becomes 100, where a bare cast would show 99.
    auto count = KVTNumericLabelTweener::GetPooledTween(
        0.0f, 100.0f, &label, [](float v) { return std::to_string(static_cast<int>(v + 0.5f)); },
        0.3f);
    count->Start();
    EXPECT_EQ(label.GetText(), "0");
    // A count-up is not one of the label's tweeners for the manager's lookups:
    // a screen that clears a label's tweens leaves its count running.
    EXPECT_EQ(count->target(), &label);
    EXPECT_FALSE(fx.manager.HasTweenersForTarget(&label));
    fx.Finish(count);
    EXPECT_EQ(label.GetText(), "100");
}

TEST(PropertyTweeners, MaterialFloatReportsValueWithoutMaterial) {
    SceneFixture fx;
    auto tween = KVTMaterialFloatValueTweener::GetPooledTween(0.0f, 2.0f, nullptr, "_Glow", 0.2f);
    tween->Start();
    // The first frame only starts the tween and the second adds 0.1 of its 0.2 seconds, so the
    // factor is 0.5 and 0 to 2 gives 1.
    fx.Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(tween->value(), 1.0f);
}

TEST(PropertyTweeners, ClipTweenerNeedsAClip) {
    SceneFixture fx;
    auto& animation = fx.object.Add<Engine::Anim::ClipAnimationComponent>();
    // With neither a clip argument nor a default clip the factory logs an error and returns null,
    // so callers have to check the pointer before they start it.
    EXPECT_EQ(KVTClipAnimationTweener::GetPooledTween(&animation, nullptr), nullptr);
    EXPECT_TRUE(fx.log.Contains(
        "Failed to create animation tweener. No clip and no default clip on animation"));
}

TEST(CurveTweeners, ShakeFollowsATriangleWaveAndReturnsToStart) {
    SceneFixture fx;
    fx.object.GetTransform().SetLocalPosition({1, 0, 0});
    // Two shakes of 0.075 around x = 1. Each takes half of the factor range and swings from 0.925
    // up to 1.075, so the wave is back at its low at 0.5. The position is set beforehand because
    // it is the centre of the swing.
    auto shake = KVTShakeTween::GetPooledTween(2, {0.075f, 0, 0}, &fx.object, 0.175f);
    struct Point {
        float t, x;
    };
    for (const Point p :
         {Point{0.0f, 0.925f}, Point{0.25f, 1.075f}, Point{0.5f, 0.925f}, Point{0.75f, 1.075f}}) {
        shake->SampleTween(p.t, false);
        EXPECT_NEAR(fx.object.GetTransform().LocalPosition().x, p.x, 1e-5f) << p.t;
    }
    // Ending puts the object back where it began; the last sample alone left it 0.075 off.
    shake->EndTween(true, false);
    EXPECT_FLOAT_EQ(fx.object.GetTransform().LocalPosition().x, 1.0f);
}

TEST(CurveTweeners, BounceKeysAndTheClampPastTheLastKey) {
    SceneFixture fx;
    fx.object.GetTransform().SetLocalScale({2, 2, 2});
    auto bounce = std::make_shared<KVTBounceTweener>(&fx.object, 1.0f);
    struct Point {
        float t;
        Vector3 f;
    };
    // The factors stretch x and y against each other and come to rest at 1. The point at 1.3 lies
    // past the last key and must still give 1, not an extrapolated value. z is listed but not
    // compared.
    for (const Point p :
         {Point{0.0f, {1.2f, 0.9f, 1}}, Point{0.35f, {0.9f, 1.2f, 1}},
          Point{0.5f, {0.97775f, 1.09621f, 1}}, Point{1.0f, {1, 1, 1}}, Point{1.3f, {1, 1, 1}}}) {
        const Vector3 f = bounce->FactorAt(p.t);
        EXPECT_NEAR(f.x, p.f.x, 1e-4f) << p.t;
        EXPECT_NEAR(f.y, p.f.y, 1e-4f) << p.t;
    }
    bounce->SampleTween(0.0f, false);
    // The factor multiplies the object's own scale: 2 times 1.2 is 2.4.
    EXPECT_NEAR(fx.object.GetTransform().LocalScale().x, 2.4f, 1e-5f);
}

TEST(CurveTweeners, SpinEndsAtTheRemainderAndBezierHoldsAtItsEnds) {
    SceneFixture fx;
    // One and a half turns are 540 degrees; the full turn drops out and 180 remain about z.
    auto spin = KVTSpinTween::GetPooledTween(1.5f, &fx.object, false, false, true, false, 0.1f);
    spin->SampleTween(1.0f, true);
    EXPECT_NEAR(fx.object.GetTransform().LocalEulerAngles().z, 180.0f, 1e-3f);

    Engine::Object& card = fx.world.CreateObject("Card");
    // With these points x along the curve is 2t(1 - t) + 2t * t, which is 2t. An overshoot to 1.1
    // would carry the card to 2.2, so a largest x of 2 shows that the factor is held at the end of
    // the curve.
    auto fly = KVTBezierCurvePositionTweener::GetPooledTween(Vector3(0, 0, 0), Vector3(1, 2, 0),
                                                             Vector3(2, 0, 0), &card, false, 1.0f,
                                                             0.0f, Easing::BackOut);
    fly->Start();
    float maxX = 0;
    for (int i = 0; i < 25; ++i) {
        fx.Frame(0.05f);
        maxX = std::max(maxX, card.GetTransform().LocalPosition().x);
    }
    EXPECT_FLOAT_EQ(maxX, 2.0f);
}

TEST(CurveTweeners, PositionAlongTheDefaultCurveEndsOneUnitSideways) {
    SceneFixture fx;
    // A null curve selects the default one. The path runs along x, so the curve's offset shows in
    // y; it is still 1 at the end and has not returned to the straight line.
    auto along = KVTPositionAlongCurveTweener::GetPooledTween({0, 0, 0}, {4, 0, 0}, &fx.object,
                                                              nullptr, false, 1.0f);
    along->SampleTween(1.0f, true);
    EXPECT_NEAR(fx.object.GetTransform().LocalPosition().x, 4.0f, 1e-4f);
    EXPECT_NEAR(fx.object.GetTransform().LocalPosition().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace UiFrameworkTest
