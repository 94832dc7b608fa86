/*
 * Works out the samples for Bezier, line-with-offset, spin, bounce and shake tweens and writes
 * them to the target's transform. The Init methods pass the timing to the base and, for bounce and
 * shake, also record the target's current scale or position as the rest state. PerformTween then
 * derives an absolute pose from the factor and that recorded data, so errors do not build up from
 * step to step.
 */
#include "ui/framework/tween/KVTCurveTweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

void KVTBezierCurvePositionTweener::PerformTween(float factor, bool /*isFinished*/) {
    Engine::Object* object = _target.Get();
    // CurvePoint dereferences the optional curve, which is empty before Init and after cleanup, so
    // both checks must come first.
    if (!object || !bezierCurve) return;
    const Engine::Vector3 p = CurvePoint(factor);
    if (tweenInWorldSpace) {
        object->GetTransform().SetPosition(p);
    } else {
        object->GetTransform().SetLocalPosition(p);
    }
}

void KVTBezierCurveScaleTweener::PerformTween(float factor, bool /*isFinished*/) {
    Engine::Object* object = _target.Get();
    if (!object || !bezierCurve) return;
    object->GetTransform().SetLocalScale(CurvePoint(factor));
}

void KVTPositionAlongCurveTweener::Init(Engine::Vector3 argFrom, Engine::Vector3 argTo,
                                        Engine::Object* argTarget,
                                        KVTAnimationCurvePtr argPositionCurve, bool worldSpace,
                                        KVT_TWEEN_TIMING_DEFS) {
    KVTTransformTweenerBase::Init(argFrom, argTo, argTarget, worldSpace, KVT_TWEEN_TIMING_ARGS);
    if (argPositionCurve) {
        positionCurve = std::move(argPositionCurve);
    } else {
        positionCurve =
            std::make_shared<Engine::Anim::AnimationCurve>(std::vector<Engine::Anim::Keyframe>{
                {0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
    }
}

// Builds the point in a frame where x runs along the line and y is the sideways offset, then
// rotates that frame onto the real direction. From (0,0,0) to (0,10,0) at factor 0.5 with a curve
// value of 2, the local point (5,2,0) becomes (-2,5,0). The path meets from and to exactly just
// where the curve is 0 at those ends.
void KVTPositionAlongCurveTweener::PerformTween(float factor, bool /*isFinished*/) {
    Engine::Object* object = _target.Get();
    if (!object) return;
    const Engine::Vector3 d = _to - _from;
    const float length = d.Magnitude();
    // Progress along the line is clamped, but the curve receives the raw factor, so an
    // overshooting easing can still move the offset.
    const Engine::Vector3 local(std::clamp(factor, 0.0f, 1.0f) * length,
                                positionCurve ? positionCurve->Evaluate(factor) : 0.0f, 0.0f);
    const Engine::Quaternion r =
        Engine::Quaternion::FromToRotation(Engine::Vector3(length, 0.0f, 0.0f), d);
    _value = r * local + _from;
    if (tweenInWorldSpace) {
        object->GetTransform().SetPosition(_value);
    } else {
        object->GetTransform().SetLocalPosition(_value);
    }
}

void KVTSpinTween::Init(float argRevolutions, Engine::Object* argTarget, bool x, bool y, bool z,
                        bool worldSpace, KVT_TWEEN_TIMING_DEFS) {
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
    revolutions = argRevolutions;
    _target = argTarget;
    rotateX = x;
    rotateY = y;
    rotateZ = z;
    tweenInWorldSpace = worldSpace;
}

void KVTSpinTween::PerformTween(float factor, bool /*isFinished*/) {
    Engine::Object* object = _target.Get();
    if (!object) return;
    auto& transform = object->GetTransform();
    // Two revolutions at factor 0.6 give 432 degrees, wrapped to 72. Negative revolutions keep
    // their sign, and a whole number of turns ends at 0, not at the angle the target had before.
    const float angle = std::fmod(revolutions * 360.0f * factor, 360.0f);
    // The current angles are read first so that axes without a flag are written back with the
    // values they had.
    Engine::Vector3 e = tweenInWorldSpace ? transform.EulerAngles() : transform.LocalEulerAngles();
    if (rotateX) e.x = angle;
    if (rotateY) e.y = angle;
    if (rotateZ) e.z = angle;
    if (tweenInWorldSpace) {
        transform.SetEulerAngles(e);
    } else {
        transform.SetLocalEulerAngles(e);
    }
}

// Built on the first call and shared afterwards. The last key is a factor of 1 on all axes at time
// 1, which brings the target back to its starting scale.
const std::vector<KVTBounceTweener::Key>& KVTBounceTweener::DEFAULT_KEYS_AND_VALUES() {
    static const std::vector<Key> keys = {
        {0.0f, {1.2f, 0.9f, 1.0f}},   {0.35f, {0.9f, 1.2f, 1.0f}}, {0.7f, {1.1f, 0.933f, 1.0f}},
        {0.9f, {0.933f, 1.1f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}},
    };
    return keys;
}

void KVTBounceTweener::Init(std::vector<Key> keys, Engine::Object* argTarget,
                            KVT_TWEEN_TIMING_DEFS) {
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
    bounceValues = std::move(keys);
    _target = argTarget;
    // Read once here; scale changes made by other code during the bounce are overwritten by the
    // next step.
    startingScale = argTarget ? argTarget->GetTransform().LocalScale() : Engine::Vector3::One();
}

void KVTBounceTweener::CleanupTweenForReuse() {
    KVTTweenerBase::CleanupTweenForReuse();
    bounceValues.clear();
    _target.Reset();
    startingScale = Engine::Vector3::One();
}

Engine::Vector3 KVTBounceTweener::FactorAt(float t) const {
    if (bounceValues.empty()) return Engine::Vector3::One();
    for (std::size_t i = 1; i < bounceValues.size(); ++i) {
        const Key& k = bounceValues[i];
        // Takes the first segment whose end is not before t. Skipping an end key at time 0 avoids
        // dividing by zero when the first two keys both sit there.
        if (t <= k.first && k.first != 0.0f) {
            const Key& p = bounceValues[i - 1];
            // Eases within the segment. A blend of 0.5 between the first two default keys, x from
            // 1.2 to 0.9 and y from 0.9 to 1.2, gives 1.05 on both.
            const float b = std::clamp(SineInOut((t - p.first) / (k.first - p.first)), 0.0f, 1.0f);
            return p.second + (k.second - p.second) * b;
        }
    }
    // Past the last key (an overshooting easing): hold the last factor.
    return t <= bounceValues.front().first ? bounceValues.front().second
                                           : bounceValues.back().second;
}

void KVTBounceTweener::PerformTween(float factor, bool /*isFinished*/) {
    Engine::Object* object = _target.Get();
    if (!object) return;
    const Engine::Vector3 f = FactorAt(factor);
    // Multiplied per axis, so a target resting at (2,2,1) with the factor (1.2,0.9,1) is drawn at
    // (2.4,1.8,1).
    object->GetTransform().SetLocalScale(
        Engine::Vector3(f.x * startingScale.x, f.y * startingScale.y, f.z * startingScale.z));
}

template <typename Vec>
Vec KVTShakeExtents<Vec>::At(float t, bool isFinished) const {
    // Without this the last sample at t = 1 would fall on minExtent and leave the target
    // displaced.
    if (isFinished) return startingPoint;
    // One shake spans 2 units of s, and r is the position inside it. With shakeCount 2, t = 0
    // gives minExtent, 0.125 the midpoint, 0.25 maxExtent and 0.5 minExtent again.
    const float s = static_cast<float>(shakeCount) * 2.0f * t;
    const float r = std::min(s - 2.0f * std::floor(s / 2.0f), 2.0f);
    const float w = std::clamp(1.0f - std::fabs(r - 1.0f), 0.0f, 1.0f);
    return minExtent + (maxExtent - minExtent) * w;
}
// At is defined in this source file, so another vector type needs its own instantiation here to
// link.
template struct KVTShakeExtents<Engine::Vector3>;
template struct KVTShakeExtents<Engine::Vector2>;

void KVTShakeTween::Init(int count, Engine::Vector3 distance, Engine::Object* argTarget,
                         KVT_TWEEN_TIMING_DEFS) {
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
    _target = argTarget;
    // The position at Init becomes the centre of the shake; a missing target falls back to a
    // default vector.
    extents.Init(count, argTarget ? argTarget->GetTransform().LocalPosition() : Engine::Vector3(),
                 distance);
}

void KVTShakeTween::PerformTween(float factor, bool isFinished) {
    if (Engine::Object* object = _target.Get())
        object->GetTransform().SetLocalPosition(extents.At(factor, isFinished));
}

void KVTUIShakeTween::Init(int count, Engine::Vector2 distance,
                           Engine::UI::RectTransform* argTarget, KVT_TWEEN_TIMING_DEFS) {
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
    _target = argTarget;
    // Uses the anchored position instead of the transform's local position, so the shake is
    // relative to the rect's anchors.
    extents.Init(count, argTarget ? argTarget->AnchoredPosition() : Engine::Vector2(), distance);
}

void KVTUIShakeTween::PerformTween(float factor, bool isFinished) {
    if (auto* rect = _target.Get()) rect->SetAnchoredPosition(extents.At(factor, isFinished));
}

}  // namespace KVT::UI
