/*
 * Computes the samples of the 3-vector tweens and writes them to a transform or a UI rectangle. An
 * Init stores the end points, the element and the timing; after that each eased factor arrives
 * through the virtual PerformTween. The element tweeners look their element up again on every
 * sample, compute _value, run the callback and only then write the property. When the element is
 * gone the sample does nothing at all, so _value keeps its last result and the callback stays
 * silent.
 */
#include "ui/framework/tween/KVTVector3Tweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

void KVTVector3Tweener::Init(Engine::Vector3 argFrom, Engine::Vector3 argTo,
                             KVT_TWEEN_TIMING_DEFS) {
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
    _from = argFrom;
    _to = argTo;
    RecomputeDelta();
}

void KVTVector3Tweener::Init(Engine::Vector3 argFrom, Engine::Vector3 argTo, OnTween argOnTween,
                             KVT_TWEEN_TIMING_DEFS) {
    _onTween = std::move(argOnTween);
    Init(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
}

// Also works in mid-run: the factor is kept and the next sample lies on the new line. From 0 to 10
// a factor of 0.5 gives 5; after setFrom(4) the same factor gives 4 + 6 * 0.5 = 7.
void KVTVector3Tweener::setFrom(Engine::Vector3 v) {
    _from = v;
    RecomputeDelta();
}

void KVTVector3Tweener::setTo(Engine::Vector3 v) {
    _to = v;
    RecomputeDelta();
}

void KVTVector3Tweener::PerformTween(float factor, bool /*isFinished*/) {
    // A factor past 1 goes beyond _to: from 0 to 10, a factor of 1.1 gives 11.
    _value = _from + deltaPos * factor;
    if (_onTween) _onTween(_value);
}

void KVTTransformTweenerBase::Init(Engine::Vector3 argFrom, Engine::Vector3 argTo,
                                   Engine::Object* argTarget, bool worldSpace,
                                   KVT_TWEEN_TIMING_DEFS) {
    KVTVector3Tweener::Init(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
    _target = argTarget;
    tweenInWorldSpace = worldSpace;
}

void KVTTransformTweenerBase::CleanupTweenForReuse() {
    // The base goes first because it runs the clean-up callbacks, which receive this tweener and
    // may still ask for its target.
    KVTTweenerBase::CleanupTweenForReuse();
    _target.Reset();
}

void KVTPositionTweener::PerformTween(float factor, bool isFinished) {
    Engine::Object* object = _target.Get();
    if (!object) return;
    KVTVector3Tweener::PerformTween(factor, isFinished);
    if (tweenInWorldSpace) {
        object->GetTransform().SetPosition(_value);
    } else {
        object->GetTransform().SetLocalPosition(_value);
    }
}

void KVTScaleTweener::PerformTween(float factor, bool isFinished) {
    Engine::Object* object = _target.Get();
    if (!object) return;
    KVTVector3Tweener::PerformTween(factor, isFinished);
    object->GetTransform().SetLocalScale(_value);
}

void KVTRotationTweener::SetQuaternionInterpolationEnabled(bool enabled) {
    // Once the tween has started the mode is fixed, and the call is silently ignored.
    if (tweenStarted() || enabled == _useQuaternionInterpolation) return;
    _useQuaternionInterpolation = enabled;
    if (enabled) {
        // Both rotations are taken from the angles as they stand now, so set the end points before
        // enabling; setFrom and setTo only refresh deltaPos.
        fromQuaternion = Engine::Quaternion::Euler(_from);
        toQuaternion = Engine::Quaternion::Euler(_to);
    }
}

namespace {

// Normalised linear interpolation along the shorter arc.
Engine::Quaternion Nlerp(const Engine::Quaternion& a, Engine::Quaternion b, float t) {
    // q and -q are the same rotation, so a negative dot product means the other sign of b is
    // nearer; without the flip the blend would take the long way round.
    if (Engine::Quaternion::Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    Engine::Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
    // The straight blend of two unit quaternions is shorter than 1. Halfway from no turn to 90
    // degrees about z it is (0, 0, 0.354, 0.854) with length 0.924; dividing gives (0, 0, 0.383,
    // 0.924), which is 45 degrees.
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (len <= 0.0f) return Engine::Quaternion::Identity();
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// Shifts by one turn at most. -90 becomes 270 and 359.999 becomes -0.001, while -0.001 stays as it
// is, so rounding noise around zero does not flip between 0 and 360.
float PositiveAngle(float a) {
    if (a < -0.0057295780f) return a + 360.0f;
    if (a > 359.99426f) return a - 360.0f;
    return a;
}

}  // namespace

void KVTRotationTweener::PerformTween(float factor, bool isFinished) {
    Engine::Object* object = _target.Get();
    if (!object) return;
    Engine::Quaternion rotation;
    if (_useQuaternionInterpolation) {
        // Clamped, unlike the numeric path, so an overshooting easing stops at the end rotation in
        // this mode.
        rotation = Nlerp(fromQuaternion, toQuaternion, std::clamp(factor, 0.0f, 1.0f));
        const Engine::Vector3 e = rotation.ToEuler();
        _value = {PositiveAngle(e.x), PositiveAngle(e.y), PositiveAngle(e.z)};
        // The vector PerformTween is bypassed here, so the callback has to be run by hand, before
        // the transform is written as in the other path.
        if (_onTween) _onTween(_value);
    } else {
        // Each angle is blended as a plain number: 350 to 10 passes through 180 at the halfway
        // point, where the quaternion path would turn only 20 degrees, through 0.
        KVTVector3Tweener::PerformTween(factor, isFinished);
        rotation = Engine::Quaternion::Euler(_value);
    }
    if (tweenInWorldSpace) {
        object->GetTransform().SetRotation(rotation);
    } else {
        object->GetTransform().SetLocalRotation(rotation);
    }
}

void KVTRectTweenerBase::Init(Engine::Vector2 argFrom, Engine::Vector2 argTo,
                              Engine::UI::RectTransform* rect, KVT_TWEEN_TIMING_DEFS) {
    // A null rectangle gives a null target as well, and the tween then runs its time without
    // writing anything.
    KVTTransformTweenerBase::Init(
        Engine::Vector3(argFrom.x, argFrom.y, 0.0f), Engine::Vector3(argTo.x, argTo.y, 0.0f),
        rect ? &rect->GetObject() : nullptr, false, KVT_TWEEN_TIMING_ARGS);
    _rectTransform = rect;
}

void KVTRectTweenerBase::CleanupTweenForReuse() {
    // Runs the clean-up callbacks while both handles are still set; the rectangle is dropped only
    // afterwards.
    KVTTransformTweenerBase::CleanupTweenForReuse();
    _rectTransform.Reset();
}

void KVTAnchoredPositionTweener::PerformTween(float factor, bool isFinished) {
    Engine::UI::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    KVTVector3Tweener::PerformTween(factor, isFinished);
    // z is 0 at both ends and is left out here, though the callback still receives all three
    // components.
    rect->SetAnchoredPosition(Engine::Vector2(_value.x, _value.y));
}

void KVTSizeDeltaTweener::PerformTween(float factor, bool isFinished) {
    Engine::UI::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    KVTVector3Tweener::PerformTween(factor, isFinished);
    rect->SetSizeDelta(Engine::Vector2(_value.x, _value.y));
}

}  // namespace KVT::UI
