#pragma once
// A tween that hands each eased factor to a callback. Without a callback it is
// the system's timed delay: it completes when its delay has run out.
#include <functional>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTGenericTweener : public KVTTweenerBase {
public:
    using PerformTweenFunction = std::function<void(float easedFactor, bool isFinished)>;
    using PerformTweenAction = std::function<void(float easedFactor)>;

    KVTGenericTweener() = default;
    KVTGenericTweener(PerformTweenFunction updateFunction, float argDuration, float argDelay = 0.0f,
                      TweenEasing argEasing = TweenEasing::Linear,
                      OnTweenCompletedCallback onComplete = {},
                      PlayStyle playStyle = PlayStyle::Once, KVTAnimationCurvePtr curve = nullptr);
    // A one-argument action, called through the null-checking invocation: an
    // exception it throws is reported and goes no further.
    static std::shared_ptr<KVTGenericTweener> WithAction(
        PerformTweenAction updateAction, float argDuration, float argDelay = 0.0f,
        TweenEasing argEasing = TweenEasing::Linear, OnTweenCompletedCallback onComplete = {},
        PlayStyle playStyle = PlayStyle::Once, KVTAnimationCurvePtr curve = nullptr);
    // The pure delay.
    KVTGenericTweener(float argDelay, OnTweenCompletedCallback onCompleted);

    void Init(PerformTweenFunction updateFunction, float argDuration, float argDelay,
              TweenEasing argEasing, OnTweenCompletedCallback onComplete, PlayStyle playStyle,
              KVTAnimationCurvePtr curve);

    PerformTweenFunction tweenUpdateFunction;

protected:
    void PerformTween(float easedFactor, bool isFinished) override;
};

}  // namespace KVT::UI
