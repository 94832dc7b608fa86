/*
 * Blends a 3-vector between two end points and leaves it to each subclass which property receives
 * the result. A tweener comes from a constructor or from GetPooledTween, and both end in the same
 * Init, which must run before the first sample. From then on the base class supplies eased factors
 * to PerformTween, the one step that the concrete types replace. Elements are held through handles
 * rather than owned, so a tween may outlive what it moves. When a tweener goes back to its pool,
 * the clean-up runs down the class chain and lets go of the elements.
 */
#pragma once
// The property tweeners of a 3-vector: a plain value, and the position, scale
// and rotation of a scene object and the anchored position and size delta of a
// UI rectangle. The step is not clamped, so overshooting easings overshoot.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

// Complete on its own: with an OnTween it pushes each value to the callback, and without one the
// owner can poll value().
class KVTVector3Tweener : public KVTTweenerBase, public KVTIValueTweener<Engine::Vector3> {
public:
    using OnTween = std::function<void(Engine::Vector3)>;

    // Needed by the pool, which makes its tweeners without arguments; such a tweener has no end
    // points or timing until Init has run.
    KVTVector3Tweener() = default;
    KVTVector3Tweener(Engine::Vector3 argFrom, Engine::Vector3 argTo, KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
    }
    KVTVector3Tweener(Engine::Vector3 argFrom, Engine::Vector3 argTo, OnTween argOnTween,
                      KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, std::move(argOnTween), KVT_TWEEN_TIMING_ARGS);
    }
    // The result may be a used tweener or a new one, and Init sets the end points and the timing
    // in both cases.
    static std::shared_ptr<KVTVector3Tweener> GetPooledTween(Engine::Vector3 argFrom,
                                                             Engine::Vector3 argTo,
                                                             KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTVector3Tweener>(argFrom, argTo, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTVector3Tweener> GetPooledTween(Engine::Vector3 argFrom,
                                                             Engine::Vector3 argTo,
                                                             OnTween argOnTween,
                                                             KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTVector3Tweener>(argFrom, argTo, std::move(argOnTween),
                                               KVT_TWEEN_TIMING_ARGS);
    }
    // Leaves onTween as it is.
    void Init(Engine::Vector3 argFrom, Engine::Vector3 argTo, KVT_TWEEN_TIMING_DEFS);
    // The Init functions are not virtual and differ in their parameters, so the static type of the
    // tweener decides which are found. Called through a KVTTweenerBase pointer, Init sets the
    // timing alone.
    void Init(Engine::Vector3 argFrom, Engine::Vector3 argTo, OnTween argOnTween,
              KVT_TWEEN_TIMING_DEFS);
    // The pool is chosen from the static type of *this, so every concrete subclass must repeat
    // this line; one that only inherited it would land in the pool of KVTVector3Tweener. The
    // tweener must be held by a shared pointer, since shared_from_this is used on the way.
    void ReturnToPool() override { ReturnToPoolOf(*this); }

    Engine::Vector3 from() const override { return _from; }
    void setFrom(Engine::Vector3 v) override;
    Engine::Vector3 to() const override { return _to; }
    void setTo(Engine::Vector3 v) override;
    // The result of the last sample. It is not recomputed when an end point changes, only when
    // PerformTween runs again.
    Engine::Vector3 value() const override { return _value; }
    const OnTween& onTween() const { return _onTween; }

protected:
    // value = from + deltaPos * factor, then onTween(value).
    void PerformTween(float factor, bool isFinished) override;
    // Must follow every write to _from or _to, because PerformTween reads deltaPos and never looks
    // at _to. It may run inside a constructor, where the virtual getters resolve to the class
    // under construction.
    void RecomputeDelta() { deltaPos = to() - from(); }

    Engine::Vector3 _from;
    Engine::Vector3 _to;
    // Cached _to - _from, so that a sample costs one multiplication and one addition per
    // component.
    Engine::Vector3 deltaPos;
    Engine::Vector3 _value;
    OnTween _onTween;
};

// A vector tween that drives a scene object's transform.
class KVTTransformTweenerBase : public KVTVector3Tweener, public KVTITargetTweener<Engine::Object> {
public:
    void Init(Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object* argTarget,
              bool worldSpace, KVT_TWEEN_TIMING_DEFS);
    Engine::Object* target() const override { return _target.Get(); }
    // Takes effect with the next sample, since the handle is resolved each time; the end points
    // are not adapted to the new object.
    void setTarget(Engine::Object* argTarget) { _target = argTarget; }
    void CleanupTweenForReuse() override;

    // Read at every sample, by the position and rotation tweeners; both end points must be given
    // in the space it selects.
    bool tweenInWorldSpace = false;

protected:
    using KVTVector3Tweener::Init;
    // Does not keep the object alive. Get() must be checked for null before each use.
    Engine::Handle<Engine::Object> _target;
};

// Writes the constructors and the pooled getter, which have to name the concrete type. The closing
// using-declaration makes the inherited Init overloads public, also the ones that
// KVTTransformTweenerBase keeps protected; they are told apart by their argument count. It ends
// without a semicolon because the place of use supplies it.
#define KVT_TRANSFORM_TWEENER_MAKERS(Type)                                                       \
    Type() = default;                                                                            \
    Type(Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object* argTarget,              \
         bool worldSpace, KVT_TWEEN_TIMING_PARAMS) {                                             \
        Init(argFrom, argTo, argTarget, worldSpace, KVT_TWEEN_TIMING_ARGS);                      \
    }                                                                                            \
    static std::shared_ptr<Type> GetPooledTween(Engine::Vector3 argFrom, Engine::Vector3 argTo,  \
                                                Engine::Object* argTarget, bool worldSpace,      \
                                                KVT_TWEEN_TIMING_PARAMS) {                       \
        return FetchAndInit<Type>(argFrom, argTo, argTarget, worldSpace, KVT_TWEEN_TIMING_ARGS); \
    }                                                                                            \
    using KVTTransformTweenerBase::Init

// World position when tweenInWorldSpace, else local position.
class KVTPositionTweener : public KVTTransformTweenerBase {
public:
    KVT_TRANSFORM_TWEENER_MAKERS(KVTPositionTweener);
    void ReturnToPool() override { ReturnToPoolOf(*this); }

protected:
    void PerformTween(float factor, bool isFinished) override;
};

// Always the local scale.
class KVTScaleTweener : public KVTTransformTweenerBase {
public:
    KVT_TRANSFORM_TWEENER_MAKERS(KVTScaleTweener);
    void ReturnToPool() override { ReturnToPoolOf(*this); }

protected:
    void PerformTween(float factor, bool isFinished) override;
};

// Euler angles in degrees, interpolated numerically; or, when enabled before
// the tween starts, a normalised interpolation of the two rotations.
class KVTRotationTweener : public KVTTransformTweenerBase {
public:
    KVT_TRANSFORM_TWEENER_MAKERS(KVTRotationTweener);
    // Its pool does not mark the tweeners as pooled, so they keep their
    // target and callbacks when the manager drops them.
    static constexpr bool kPoolMarksFetched = false;
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    // Call it after the end points are set and before the tween starts. Repeating the current
    // setting does nothing, so the stored rotations are not refreshed by it.
    void SetQuaternionInterpolationEnabled(bool enabled);
    bool useQuaternionInterpolation() const { return _useQuaternionInterpolation; }

    // The end points of the quaternion mode, filled in when that mode is enabled and unused by the
    // numeric mode. A later change to them shows at the next sample.
    Engine::Quaternion fromQuaternion;
    Engine::Quaternion toQuaternion;

protected:
    void PerformTween(float factor, bool isFinished) override;

private:
    bool _useQuaternionInterpolation = false;
};

// The rectangle tweeners take 2-vectors and always work in local space.
class KVTRectTweenerBase : public KVTTransformTweenerBase {
public:
    // Hides the 3-vector Init overloads for the rectangle types, so they can only be set up with a
    // rectangle. The object that owns the rectangle becomes the target, which lets the tween be
    // found by its element.
    void Init(Engine::Vector2 argFrom, Engine::Vector2 argTo, Engine::UI::RectTransform* rect,
              KVT_TWEEN_TIMING_DEFS);
    Engine::UI::RectTransform* rectTransform() const { return _rectTransform.Get(); }
    void CleanupTweenForReuse() override;

protected:
    // Kept beside _target because the samples go to the rectangle itself; this is the handle that
    // the rectangle tweeners test before writing.
    Engine::Handle<Engine::UI::RectTransform> _rectTransform;
};

// The counterpart of the transform macro for 2-vector end points. It has no world space argument,
// and again the place of use adds the last semicolon.
#define KVT_RECT_TWEENER_MAKERS(Type)                                                           \
    Type() = default;                                                                           \
    Type(Engine::Vector2 argFrom, Engine::Vector2 argTo, Engine::UI::RectTransform* rect,       \
         KVT_TWEEN_TIMING_PARAMS) {                                                             \
        Init(argFrom, argTo, rect, KVT_TWEEN_TIMING_ARGS);                                      \
    }                                                                                           \
    static std::shared_ptr<Type> GetPooledTween(Engine::Vector2 argFrom, Engine::Vector2 argTo, \
                                                Engine::UI::RectTransform* rect,                \
                                                KVT_TWEEN_TIMING_PARAMS) {                      \
        return FetchAndInit<Type>(argFrom, argTo, rect, KVT_TWEEN_TIMING_ARGS);                 \
    }                                                                                           \
    using KVTRectTweenerBase::Init

// Moves the rectangle relative to its anchors, so a change of the anchors moves the path as well.
class KVTAnchoredPositionTweener : public KVTRectTweenerBase {
public:
    KVT_RECT_TWEENER_MAKERS(KVTAnchoredPositionTweener);
    void ReturnToPool() override { ReturnToPoolOf(*this); }

protected:
    void PerformTween(float factor, bool isFinished) override;
};

// Changes the size relative to the anchors: the values equal the width and height only where the
// anchors coincide, and with stretched anchors they are added to the stretched size.
class KVTSizeDeltaTweener : public KVTRectTweenerBase {
public:
    KVT_RECT_TWEENER_MAKERS(KVTSizeDeltaTweener);
    void ReturnToPool() override { ReturnToPoolOf(*this); }

protected:
    void PerformTween(float factor, bool isFinished) override;
};

}  // namespace KVT::UI
