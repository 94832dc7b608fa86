/*
 * Declares tweeners that turn the factor into a computed pose and apply it to an object or a rect.
 * A constructor or GetPooledTween leads to Init, which stores the shape of the motion, and
 * PerformTween evaluates that shape at each step. The Bezier types share a template base and a
 * macro for their constructors and pool functions; the two shake types share KVTShakeExtents.
 * Bounce and shake read the target's rest state in Init, so the target should be at rest when Init
 * runs.
 */
#pragma once
// Tweeners whose sample is computed rather than interpolated: a position or
// scale along a Bezier curve, a position along a line with a curve-shaped
// sideways offset, a spin about chosen axes, a squash-and-stretch bounce and a
// shake about the start position. A gone target takes no sample.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "foundations/engine_bound/KVTBezierCurve.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::UI {

// The curve's point at the raw factor; from, to and value come from the curve
// and cannot be set.
template <typename Base>
class KVTBezierCurveTweenerBase : public Base {
public:
    using OnTweenCompletedCallback = KVTTweenerBase::OnTweenCompletedCallback;
    using TweenEasing = KVTTweenerBase::TweenEasing;
    using PlayStyle = KVTTweenerBase::PlayStyle;

    // The end points are read before the curve is moved into the member, because a moved-from
    // curve may no longer hold them.
    void Init(Common::KVTBezierCurve bezier, Engine::Object* argTarget, bool worldSpace,
              KVT_TWEEN_TIMING_DEFS) {
        Base::Init(bezier.GetStartPoint(), bezier.GetEndPoint(), argTarget, worldSpace,
                   KVT_TWEEN_TIMING_ARGS);
        bezierCurve = std::move(bezier);
    }
    // With the curve gone, from(), to() and value() return default vectors and PerformTween does
    // nothing until the next Init.
    void CleanupTweenForReuse() override {
        Base::CleanupTweenForReuse();
        bezierCurve.reset();
    }
    Engine::Vector3 from() const override {
        return bezierCurve ? bezierCurve->GetStartPoint() : Engine::Vector3();
    }
    // Calls through the value interface are accepted and ignored. To change the path, replace
    // bezierCurve as a whole.
    void setFrom(Engine::Vector3) override {}
    Engine::Vector3 to() const override {
        return bezierCurve ? bezierCurve->GetEndPoint() : Engine::Vector3();
    }
    void setTo(Engine::Vector3) override {}
    // Evaluated on demand at the current tween factor, since the Bezier steps do not store their
    // result in _value. The this-> is needed because the method comes from a base that depends on
    // the template parameter.
    Engine::Vector3 value() const override {
        return bezierCurve ? (*bezierCurve)[this->tweenFactor()] : Engine::Vector3();
    }

    // Empty until Init has run. It is public, so a curve assigned during a tween is used from the
    // next step on.
    std::optional<Common::KVTBezierCurve> bezierCurve;

protected:
    // The curve point at the clamped eased factor: overshooting easings hold
    // at the curve's ends.
    Engine::Vector3 CurvePoint(float factor) const { return (*bezierCurve)[factor]; }
};

// Supplies the members that must name the concrete class: constructors, pool functions and
// ReturnToPool. Three points make a curve with one control point, four points one with two, and a
// ready curve is also accepted; the constructors all lead to the same Init. The pool functions
// take a ready curve or three points, so a pooled four-point path is made by building the
// KVTBezierCurve first.
#define KVT_BEZIER_TWEENER_MAKERS(Type)                                                           \
    Type() = default;                                                                             \
    Type(Engine::Vector3 start, Engine::Vector3 control, Engine::Vector3 end,                     \
         Engine::Object* argTarget, bool worldSpace, KVT_TWEEN_TIMING_PARAMS) {                   \
        Init(Common::KVTBezierCurve(start, control, end), argTarget, worldSpace,                  \
             KVT_TWEEN_TIMING_ARGS);                                                              \
    }                                                                                             \
    Type(Engine::Vector3 start, Engine::Vector3 controlA, Engine::Vector3 controlB,               \
         Engine::Vector3 end, Engine::Object* argTarget, bool worldSpace,                         \
         KVT_TWEEN_TIMING_PARAMS) {                                                               \
        Init(Common::KVTBezierCurve(start, controlA, controlB, end), argTarget, worldSpace,       \
             KVT_TWEEN_TIMING_ARGS);                                                              \
    }                                                                                             \
    Type(Common::KVTBezierCurve bezier, Engine::Object* argTarget, bool worldSpace,               \
         KVT_TWEEN_TIMING_PARAMS) {                                                               \
        Init(std::move(bezier), argTarget, worldSpace, KVT_TWEEN_TIMING_ARGS);                    \
    }                                                                                             \
    static std::shared_ptr<Type> GetPooledTween(Common::KVTBezierCurve bezier,                    \
                                                Engine::Object* argTarget, bool worldSpace,       \
                                                KVT_TWEEN_TIMING_PARAMS) {                        \
        return KVTTweenerBase::FetchAndInit<Type>(std::move(bezier), argTarget, worldSpace,       \
                                                  KVT_TWEEN_TIMING_ARGS);                         \
    }                                                                                             \
    static std::shared_ptr<Type> GetPooledTween(Engine::Vector3 start, Engine::Vector3 control,   \
                                                Engine::Vector3 end, Engine::Object* argTarget,   \
                                                bool worldSpace, KVT_TWEEN_TIMING_PARAMS) {       \
        return GetPooledTween(Common::KVTBezierCurve(start, control, end), argTarget, worldSpace, \
                              KVT_TWEEN_TIMING_ARGS);                                             \
    }                                                                                             \
    void ReturnToPool() override {                                                                \
        KVTTweenerBase::ReturnToPoolOf(*this);                                                    \
    }

// Moves the target along the curve, in world or local space according to the flag given to Init.
class KVTBezierCurvePositionTweener : public KVTBezierCurveTweenerBase<KVTPositionTweener> {
public:
    KVT_BEZIER_TWEENER_MAKERS(KVTBezierCurvePositionTweener)

protected:
    void PerformTween(float factor, bool isFinished) override;
};

// Always the local scale (the world-space flag is kept but not used).
class KVTBezierCurveScaleTweener : public KVTBezierCurveTweenerBase<KVTScaleTweener> {
public:
    KVT_BEZIER_TWEENER_MAKERS(KVTBezierCurveScaleTweener)

protected:
    // Writes the curve point as the scale itself, not as a factor on the scale the target had
    // before.
    void PerformTween(float factor, bool isFinished) override;
};

// Along the line from `from` to `to`, offset sideways by positionCurve(t).
class KVTPositionAlongCurveTweener : public KVTPositionTweener {
public:
    KVTPositionAlongCurveTweener() = default;
    KVTPositionAlongCurveTweener(Engine::Vector3 argFrom, Engine::Vector3 argTo,
                                 Engine::Object* argTarget, KVTAnimationCurvePtr argPositionCurve,
                                 bool worldSpace, KVT_TWEEN_TIMING_PARAMS) {
        Init(argFrom, argTo, argTarget, std::move(argPositionCurve), worldSpace,
             KVT_TWEEN_TIMING_ARGS);
    }
    // Moves the curve pointer along instead of copying it; a null curve is allowed and is replaced
    // in Init.
    static std::shared_ptr<KVTPositionAlongCurveTweener> GetPooledTween(
        Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object* argTarget,
        KVTAnimationCurvePtr argPositionCurve, bool worldSpace, KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTPositionAlongCurveTweener>(argFrom, argTo, argTarget,
                                                          std::move(argPositionCurve), worldSpace,
                                                          KVT_TWEEN_TIMING_ARGS);
    }
    // Without a curve, a straight ramp from 0 to 1.
    void Init(Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object* argTarget,
              KVTAnimationCurvePtr argPositionCurve, bool worldSpace, KVT_TWEEN_TIMING_DEFS);
    void ReturnToPool() override { ReturnToPoolOf(*this); }

    // Measured in the same units as the positions, not as a fraction of the line's length. If it
    // is set to null after Init, the offset is 0 and the target follows the plain line.
    KVTAnimationCurvePtr positionCurve;

protected:
    // Unlike the Bezier versions, this one stores the computed position in _value before applying
    // it.
    void PerformTween(float factor, bool isFinished) override;
};

// Spins the flagged Euler axes to revolutions x 360 x t (an absolute angle).
class KVTSpinTween : public KVTTweenerBase, public KVTITargetTweener<Engine::Object> {
public:
    // A default instance has no target and no flagged axis, so its steps change nothing until Init
    // fills it in.
    KVTSpinTween() = default;
    KVTSpinTween(float argRevolutions, Engine::Object* argTarget, bool x, bool y, bool z,
                 bool worldSpace, KVT_TWEEN_TIMING_PARAMS) {
        Init(argRevolutions, argTarget, x, y, z, worldSpace, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTSpinTween> GetPooledTween(float argRevolutions,
                                                        Engine::Object* argTarget, bool x, bool y,
                                                        bool z, bool worldSpace,
                                                        KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTSpinTween>(argRevolutions, argTarget, x, y, z, worldSpace,
                                          KVT_TWEEN_TIMING_ARGS);
    }
    void Init(float argRevolutions, Engine::Object* argTarget, bool x, bool y, bool z,
              bool worldSpace, KVT_TWEEN_TIMING_DEFS);
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    // Null once the object has been destroyed, so callers should check it before use.
    Engine::Object* target() const override { return _target.Get(); }

    // May be fractional or negative: 0.25 ends at 90 degrees, -0.25 at -90.
    float revolutions = 0.0f;
    // The flags are independent, and the flagged axes all receive the same angle.
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    // Chooses which Euler angles are both read and written, so the axes left alone are preserved
    // in that same space.
    bool tweenInWorldSpace = false;

protected:
    void PerformTween(float factor, bool isFinished) override;

private:
    Engine::Handle<Engine::Object> _target;
};

// Scales the target through keyed squash factors times its starting scale.
class KVTBounceTweener : public KVTTweenerBase, public KVTITargetTweener<Engine::Object> {
public:
    using Key = std::pair<float, Engine::Vector3>;  // time, scale factor
    static const std::vector<Key>& DEFAULT_KEYS_AND_VALUES();

    KVTBounceTweener() = default;
    // Without keys of its own the bounce uses the default squash and stretch, copied into this
    // instance.
    KVTBounceTweener(Engine::Object* argTarget, KVT_TWEEN_TIMING_PARAMS) {
        Init(DEFAULT_KEYS_AND_VALUES(), argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    KVTBounceTweener(std::vector<Key> keys, Engine::Object* argTarget, KVT_TWEEN_TIMING_PARAMS) {
        Init(std::move(keys), argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTBounceTweener> GetPooledTween(std::vector<Key> keys,
                                                            Engine::Object* argTarget,
                                                            KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTBounceTweener>(std::move(keys), argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    // Records the target's local scale as the rest scale.
    void Init(std::vector<Key> keys, Engine::Object* argTarget, KVT_TWEEN_TIMING_DEFS);
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    // Also sets the starting scale back to one, so the rest size of one target does not carry over
    // to the next.
    void CleanupTweenForReuse() override;
    Engine::Object* target() const override { return _target.Get(); }
    // The scale factor at t; past the last key, the last key's factor.
    Engine::Vector3 FactorAt(float t) const;

    // The factors multiply this scale, so it must be the undistorted one. Running Init while
    // another bounce has the target squashed would record the squashed scale as the rest scale.
    Engine::Vector3 startingScale = Engine::Vector3::One();
    // Keys must be in ascending time order, because FactorAt takes the first one that is not
    // before t. An empty list gives a factor of one, and a single key gives its own factor
    // throughout.
    std::vector<Key> bounceValues;

protected:
    void PerformTween(float factor, bool isFinished) override;

private:
    Engine::Handle<Engine::Object> _target;
};

// Triangle wave between start - distance and start + distance, shakeCount
// times; the end sample puts the target back at its start.
template <typename Vec>
struct KVTShakeExtents {
    // Filled by Init and then read by At, which works for any t without keeping state between
    // steps.
    Vec startingPoint;
    Vec maxExtent;
    Vec minExtent;
    // Number of full swings over the whole tween. With 0 the wave does not move, and At returns
    // minExtent until the finishing sample.
    int shakeCount = 0;
    // A start of 10 with a distance of 3 swings between 7 and 13. A negative distance swaps the
    // two extents, so the shake begins on the other side.
    void Init(int count, Vec start, Vec distance) {
        shakeCount = count;
        startingPoint = start;
        maxExtent = start + distance;
        minExtent = start - distance;
    }
    Vec At(float t, bool isFinished) const;
};

// Shakes an object's local position around the place it had when Init ran.
class KVTShakeTween : public KVTTweenerBase, public KVTITargetTweener<Engine::Object> {
public:
    KVTShakeTween() = default;
    KVTShakeTween(int count, Engine::Vector3 distance, Engine::Object* argTarget,
                  KVT_TWEEN_TIMING_PARAMS) {
        Init(count, distance, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTShakeTween> GetPooledTween(int count, Engine::Vector3 distance,
                                                         Engine::Object* argTarget,
                                                         KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTShakeTween>(count, distance, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    void Init(int count, Engine::Vector3 distance, Engine::Object* argTarget,
              KVT_TWEEN_TIMING_DEFS);
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    Engine::Object* target() const override { return _target.Get(); }

    // Holds the centre as well as the extents, so moving the target during a shake has no lasting
    // effect: the next step places it from these values.
    KVTShakeExtents<Engine::Vector3> extents;

protected:
    void PerformTween(float factor, bool isFinished) override;

private:
    Engine::Handle<Engine::Object> _target;
};

// The counterpart for UI rects, working in two dimensions on the anchored position.
class KVTUIShakeTween : public KVTTweenerBase, public KVTITargetTweener<Engine::UI::RectTransform> {
public:
    KVTUIShakeTween() = default;
    KVTUIShakeTween(int count, Engine::Vector2 distance, Engine::UI::RectTransform* argTarget,
                    KVT_TWEEN_TIMING_PARAMS) {
        Init(count, distance, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    static std::shared_ptr<KVTUIShakeTween> GetPooledTween(int count, Engine::Vector2 distance,
                                                           Engine::UI::RectTransform* argTarget,
                                                           KVT_TWEEN_TIMING_PARAMS) {
        return FetchAndInit<KVTUIShakeTween>(count, distance, argTarget, KVT_TWEEN_TIMING_ARGS);
    }
    // Must run after the rect has its intended place, since the anchored position read here is
    // where the shake ends.
    void Init(int count, Engine::Vector2 distance, Engine::UI::RectTransform* argTarget,
              KVT_TWEEN_TIMING_DEFS);
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    Engine::UI::RectTransform* target() const override { return _target.Get(); }

    KVTShakeExtents<Engine::Vector2> extents;

protected:
    // The finishing flag matters here: it makes the last sample the exact starting point instead
    // of a point on the wave.
    void PerformTween(float factor, bool isFinished) override;

private:
    // A handle, so a rect destroyed during the shake is noticed and the remaining steps do
    // nothing.
    Engine::Handle<Engine::UI::RectTransform> _target;
};

}  // namespace KVT::UI
