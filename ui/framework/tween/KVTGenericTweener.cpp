/*
 * Feeds a tween's values to a stored function. The duration constructor goes through Init, which
 * keeps the function and lets the base set up the timing; from then on the base's SampleTween
 * works out the value and hands it to PerformTween.
 */
#include "ui/framework/tween/KVTGenericTweener.h"

#include "foundations/extensions/DelegateExtensions.h"

namespace KVT::UI {

KVTGenericTweener::KVTGenericTweener(PerformTweenFunction updateFunction, float argDuration,
                                     float argDelay, TweenEasing argEasing,
                                     OnTweenCompletedCallback onComplete, PlayStyle playStyle,
                                     KVTAnimationCurvePtr curve) {
    Init(std::move(updateFunction), argDuration, argDelay, argEasing, std::move(onComplete),
         playStyle, std::move(curve));
}

std::shared_ptr<KVTGenericTweener> KVTGenericTweener::WithAction(
    PerformTweenAction updateAction, float argDuration, float argDelay, TweenEasing argEasing,
    OnTweenCompletedCallback onComplete, PlayStyle playStyle, KVTAnimationCurvePtr curve) {
    PerformTweenFunction wrapped;
    // An empty action must stay an empty function: a lambda around it would count as set, and
    // PerformTween would call it for nothing.
    if (updateAction) {
        wrapped = [action = std::move(updateAction)](float factor, bool) {
            Extensions::InvokeNullCheck(action, factor);
        };
    }
    return std::make_shared<KVTGenericTweener>(std::move(wrapped), argDuration, argDelay, argEasing,
                                               std::move(onComplete), playStyle, std::move(curve));
}

KVTGenericTweener::KVTGenericTweener(float argDelay, OnTweenCompletedCallback onCompleted) {
    // With duration 0 and style Once, a delay of 0.5 counts down in DoUpdate and the tween ends in
    // the update that uses it up. The callback is added after Init, because Init clears
    // completeCallbacks.
    KVTTweenerBase::Init(0.0f, argDelay, TweenEasing::Linear, {}, PlayStyle::Once, nullptr);
    completeCallbacks.Add(std::move(onCompleted));
}

void KVTGenericTweener::Init(PerformTweenFunction updateFunction, float argDuration, float argDelay,
                             TweenEasing argEasing, OnTweenCompletedCallback onComplete,
                             PlayStyle playStyle, KVTAnimationCurvePtr curve) {
    tweenUpdateFunction = std::move(updateFunction);
    KVTTweenerBase::Init(argDuration, argDelay, argEasing, std::move(onComplete), playStyle,
                         std::move(curve));
}

void KVTGenericTweener::PerformTween(float easedFactor, bool isFinished) {
    if (tweenUpdateFunction) tweenUpdateFunction(easedFactor, isFinished);
}

}  // namespace KVT::UI
