/*
 * Holds a view's entry and exit as plain data, one parameter set for showing and one for
 * dismissing. In each set animationType chooses between a slide and a clip, and easingStyle
 * chooses between the named easing and the curve. The constructors fill the fields their kind of
 * animation needs and leave the others at their defaults.
 */
#pragma once
// How a view enters and leaves the screen: a slide between anchor points of
// the canvas, or an animation clip, with a duration and an easing.
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

// Bit values, so that a vertical and a horizontal edge can be joined into a corner. Center differs
// from None: in a slide Center means the middle of the canvas, while None keeps the element's
// present position.
enum class KVTAnchor : std::int32_t {
    None = 0,
    Center = 1,
    Top = 2,
    Right = 4,
    Bottom = 8,
    Left = 16
};
// Top joined with Left is 18: asking for Top gives 18 & 2 = 2, so true, and asking for Right gives
// 18 & 4 = 0, so false. Asking for None is false for any value.
constexpr bool HasAnchor(KVTAnchor value, KVTAnchor flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

struct KVTPresentationParameter {
    enum class EasingStyle : std::int32_t { KVT = 0, EngineCurve = 1 };
    enum class AnimationType : std::int32_t { Position = 0, AnimationClip = 1 };
    using Easing = KVTTweenerBase::TweenEasing;
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;

    static constexpr float DEFAULT_DURATION = 0.2f;
    static constexpr KVTAnchor DEFAULT_FROM_DIRECTION = KVTAnchor::Bottom;
    static constexpr KVTAnchor DEFAULT_TO_DIRECTION = KVTAnchor::Center;

    KVTPresentationParameter() = default;
    KVTPresentationParameter(EasingStyle style, KVTAnimationCurvePtr curve, Easing argEasing,
                             AnimationType type, float duration, KVTAnchor from, KVTAnchor to,
                             ClipPtr clip)
        : easingStyle(style),
          tweenCurve(std::move(curve)),
          tweenEasing(argEasing),
          animationType(type),
          tweenDuration(duration),
          fromDirection(from),
          toDirection(to),
          animClip(std::move(clip)) {}
    KVTPresentationParameter(float duration, Easing argEasing, KVTAnchor from, KVTAnchor to)
        : tweenEasing(argEasing), tweenDuration(duration), fromDirection(from), toDirection(to) {}
    KVTPresentationParameter(float duration, KVTAnimationCurvePtr curve, KVTAnchor from,
                             KVTAnchor to)
        : easingStyle(EasingStyle::EngineCurve),
          tweenCurve(std::move(curve)),
          tweenDuration(duration),
          fromDirection(from),
          toDirection(to) {}
    // tweenDuration keeps its default here, and GetDuration falls back to it when the clip is
    // null.
    KVTPresentationParameter(ClipPtr clip, Easing argEasing)
        : tweenEasing(argEasing),
          animationType(AnimationType::AnimationClip),
          animClip(std::move(clip)) {}
    KVTPresentationParameter(ClipPtr clip, KVTAnimationCurvePtr curve)
        : easingStyle(EasingStyle::EngineCurve),
          tweenCurve(std::move(curve)),
          animationType(AnimationType::AnimationClip),
          animClip(std::move(clip)) {}

    // The clip's length for a clip presentation with a clip, else tweenDuration.
    float GetDuration() const {
        return animationType == AnimationType::AnimationClip && animClip ? animClip->Length()
                                                                         : tweenDuration;
    }

    EasingStyle easingStyle = EasingStyle::KVT;
    // Takes effect only with EasingStyle::EngineCurve; under KVT the tween is built without it,
    // even when it is set.
    KVTAnimationCurvePtr tweenCurve;
    Easing tweenEasing = Easing::Linear;
    AnimationType animationType = AnimationType::Position;
    float tweenDuration = DEFAULT_DURATION;
    KVTAnchor fromDirection = DEFAULT_FROM_DIRECTION;
    KVTAnchor toDirection = DEFAULT_TO_DIRECTION;
    ClipPtr animClip;
};

struct KVTPresentationParams {
    KVTPresentationParameter presentParameters{};
    // The default entry reversed, so a view that rose from the bottom edge leaves through it.
    KVTPresentationParameter dismissParameters{KVTPresentationParameter::DEFAULT_DURATION,
                                               KVTTweenerBase::TweenEasing::Linear,
                                               KVTAnchor::Center, KVTAnchor::Bottom};
};

}  // namespace KVT::UI
