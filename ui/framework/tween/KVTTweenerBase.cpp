/*
 * Advances one tween through its delay, its run and its end. DoUpdate turns game time into a
 * factor, ApplyPlayStyle folds or ends it by style, and SampleTween eases it and passes the value
 * to PerformTween. Ends by time go through EndCheck to EndTween, which raises the completion
 * callbacks. The sign of _tweenAmountPerDelta carries the direction, and clearing _tweenStarted
 * makes the next update wait out the delay again.
 */
#include "ui/framework/tween/KVTTweenerBase.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::UI {

void KVTTweenerBase::Init(float argDuration, float argDelay, TweenEasing argEasing,
                          OnTweenCompletedCallback onComplete, PlayStyle playStyle,
                          KVTAnimationCurvePtr animCurve, float argRuntimeLimit) {
    delay = argDelay;
    duration = argDuration;
    style = playStyle;
    easing = argEasing;
    runtimeLimit = argRuntimeLimit;
    // A missing curve or one without keys leaves the present curve in place; CleanupTweenForReuse
    // is what clears it.
    if (animCurve && !animCurve->Keys().empty()) animationCurve = std::move(animCurve);
    completeCallbacks.Clear();
    completeCallbacks.Add(std::move(onComplete));
    ResetRun();
}

void KVTTweenerBase::Retime(float argDuration, float argDelay, TweenEasing argEasing) {
    delay = argDelay;
    duration = argDuration;
    easing = argEasing;
    ResetRun();
}

void KVTTweenerBase::ResetRun() {
    _tweenStarted = false;
    _tweenCompleted = false;
    _tweenFactor = 0.0f;
    blockFrameRateLimiter = true;
    _tweenAmountPerDelta = 0.0f;
    _runtime = 0.0f;
    // Forces tweenAmountPerDelta to work out the step again for a non-zero duration; with the old
    // step at 0, it comes out forwards.
    lastKnownDuration = 0.0f;
    countdownDelayTime = 0.0f;
    _speedTimeScale = 1.0f;
}

void KVTTweenerBase::Start() {
    if (auto* manager = KVTTweenManager::instance()) {
        // shared_from_this needs the tweener to be owned by a shared pointer, otherwise it throws.
        manager->StartTween(shared_from_this());
    } else {
        Common::KVTLogger::LogError("No tween manager to start the tweener");
    }
}

void KVTTweenerBase::Remove(bool tweenValueToEnd, bool callOnComplete) {
    if (auto* manager = KVTTweenManager::instance()) {
        manager->RemoveTweener(shared_from_this(), tweenValueToEnd, callOnComplete);
    } else {
        EndTween(tweenValueToEnd, callOnComplete);
    }
}

float KVTTweenerBase::tweenAmountPerDelta() {
    if (duration != lastKnownDuration) {
        const float magnitude = duration == 0.0f ? 0.0f : std::fabs(1.0f / duration);
        // The sign survives a change of duration: going from 0.5 to 0.25 while running backwards
        // turns -2 into -4. A zero duration gives step 0, and DoUpdate moves such a tween without
        // it.
        _tweenAmountPerDelta = _tweenAmountPerDelta < 0.0f ? -magnitude : magnitude;
        lastKnownDuration = duration;
    }
    return _tweenAmountPerDelta;
}

void KVTTweenerBase::setTweenFactor(float factor) {
    _tweenFactor = std::clamp(factor, 0.0f, 1.0f);
}

bool KVTTweenerBase::tweenRunning() const {
    if (_tweenCompleted) return false;
    if (_tweenStarted) return true;
    auto* manager = KVTTweenManager::instance();
    // Locking the weak pointer gives null for a tweener without a shared owner, where
    // shared_from_this would throw; the answer is then false.
    auto self = std::const_pointer_cast<KVTTweenerBase>(weak_from_this().lock());
    return manager && self && manager->IsTweenerWaitingToStart(self);
}

void KVTTweenerBase::Play(bool playForwards) {
    const float magnitude = std::fabs(tweenAmountPerDelta());
    _tweenAmountPerDelta = playForwards ? magnitude : -magnitude;
    _tweenForwards = playForwards;
    _tweenFactor = playForwards ? 0.0f : 1.0f;
    _tweenStarted = false;
    _tweenCompleted = false;
    // Marks the tween started and, without a delay, shows its first value at once. With a delay,
    // it returns before sampling.
    DoUpdate(Common::KVTTimeVals::ZERO);
}

void KVTTweenerBase::Reset() {
    _tweenStarted = false;
    _tweenCompleted = false;
    _speedTimeScale = 1.0f;
    const float step = tweenAmountPerDelta();
    // The direction is kept, so a tween running backwards begins again at 1.
    _tweenFactor = step < 0.0f ? 1.0f : 0.0f;
    SampleTween(_tweenFactor, false);
}

void KVTTweenerBase::TogglePlayDirection() {
    const float step = tweenAmountPerDelta();
    // At factor 0 the tween can only go forwards. Anywhere else it turns round where it stands: at
    // 0.4 with step 2, the step becomes -2.
    _tweenAmountPerDelta = _tweenFactor > 0.0f ? -step : std::fabs(step);
    _tweenStarted = false;
    _tweenCompleted = false;
}

void KVTTweenerBase::SetSpeedMultiplier(float scale) {
    if (scale <= 0.0f) {
        Common::KVTLogger::LogError(
            "[KVTTweenerBase] Speed multiplier for tween should not be <= 0.");
        return;
    }
    // DoUpdate scales the whole time step, so at 2 the delay also runs out in half the time.
    _speedTimeScale = scale;
}

void KVTTweenerBase::SetCurrentTweenFactor(float factor, bool sampleTween) {
    setTweenFactor(factor);
    if (sampleTween) SampleTween(_tweenFactor, false);
}

void KVTTweenerBase::SampleTween(float factor, bool isFinished) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    float value = customEaseMethod ? customEaseMethod(t) : EaseValue(easing, t);
    // The curve is read at the eased value, not at the raw factor, and its result is passed on
    // unclamped.
    if (animationCurve) value = animationCurve->Evaluate(value);
    PerformTween(value, isFinished);
}

void KVTTweenerBase::EndTween(bool tweenValueToEnd, bool callOnComplete) {
    if (_tweenCompleted) return;
    _tweenFactor = std::clamp(_tweenFactor, 0.0f, 1.0f);
    std::exception_ptr held;
    if (tweenValueToEnd) {
        const bool pingPong = style == PlayStyle::PingPong || style == PlayStyle::PingPongOnce;
        try {
            // The ping-pong styles finish where they began, at 0; the others finish at 1 when
            // played forwards and at 0 backwards.
            SampleTween(!pingPong && _tweenForwards ? 1.0f : 0.0f, true);
        } catch (...) {
            held = std::current_exception();
        }
    }
    // Set before the callbacks, so one that ends this tween again returns at the first check. A
    // failed sample is held until they have run, so completion is still reported.
    _tweenCompleted = true;
    if (callOnComplete) completeCallbacks.Invoke();
    if (held) std::rethrow_exception(held);
}

void KVTTweenerBase::MarkCompletedWithoutSample(bool callOnComplete) {
    _tweenFactor = std::clamp(_tweenFactor, 0.0f, 1.0f);
    // Unlike EndTween, this does not test for an earlier completion; a second call would raise the
    // callbacks again, so StopAllTweeners checks first.
    _tweenCompleted = true;
    if (callOnComplete) completeCallbacks.Invoke();
}

void KVTTweenerBase::SetOnTweenCompleted(OnTweenCompletedCallback callback) {
    completeCallbacks.Clear();
    completeCallbacks.Add(std::move(callback));
}

void KVTTweenerBase::TweenRemovedFromManager() {
    if (_wasFetchedFromPool) {
        // This path raises the clean-up callbacks itself, so they run once either way.
        CleanupTweenForReuse();
    } else {
        cleanupCallbacks.Invoke(*this);
    }
}

void KVTTweenerBase::CleanupTweenForReuse() {
    // Comes before the state is wiped because callbacks may read it: the sequence wrapper's looks
    // at tweenStarted.
    cleanupCallbacks.Invoke(*this);
    _tweenStarted = false;
    _tweenCompleted = false;
    animationCurve.reset();
    customEaseMethod = nullptr;
    _speedTimeScale = 1.0f;
    startCallbacks.Clear();
    completeCallbacks.Clear();
    cleanupCallbacks.Clear();
}

void KVTTweenerBase::EndCheck() {
    if (IsTweenReadyToEnd()) {
        EndTween(true, true);
    } else {
        // Not ready yet: the tween shows its clamped value and stays uncompleted, so a later
        // update can ask again.
        SampleTween(_tweenFactor, false);
    }
}

void KVTTweenerBase::DoUpdate(Common::KVTTimeVals timeVals) {
    float dt = timeVals.deltaGameTime() * _speedTimeScale;
    _runtime += dt;
    if (_tweenCompleted) return;
    if (!_tweenStarted) {
        _tweenStarted = true;
        countdownDelayTime = 0.0f;
        if (delay <= 0.0f) startCallbacks.Invoke();
        dt = 0.0f;  // the first update after a (re)start only marks it started
    }
    if (countdownDelayTime < delay) {
        countdownDelayTime += dt;
        if (countdownDelayTime < delay) return;
        // Time beyond the delay is not lost. With delay 0.5, duration 1 and steps of 0.2, the
        // countdown reads 0.2, 0.4 and 0.6, and the spare 0.1 moves the factor to 0.1.
        _tweenFactor += (countdownDelayTime - delay) * tweenAmountPerDelta();
        startCallbacks.Invoke();
    } else if (duration < 0.0001f) {
        // Too short to divide by: the factor jumps a full pass in one update.
        _tweenFactor += 1.0f;
    } else {
        _tweenFactor += dt * tweenAmountPerDelta();
    }
    ApplyPlayStyle();
}

void KVTTweenerBase::ApplyPlayStyle() {
    float& f = _tweenFactor;
    switch (style) {
        case PlayStyle::Loop:
            if (f > 1.0f) {
                // A factor of 1.25 goes on at 0.25. The runtime limit is tested only at this wrap,
                // so a loop ends between passes.
                f -= std::floor(f);
                if (_runtime >= runtimeLimit) {
                    EndCheck();
                    return;
                }
            }
            SampleTween(f, false);
            return;
        case PlayStyle::PingPong:
            if (f > 1.0f) {
                // Mirrors the overshoot at the top: 1.3 becomes 1 - 1.3 + 1 = 0.7, and the step
                // turns negative.
                f = std::floor(f) - f + 1.0f;
                _tweenAmountPerDelta = -tweenAmountPerDelta();
            } else if (f < 0.0f) {
                // Mirrors at the bottom, -0.2 becoming 0.2. The limit is tested only here, so the
                // tween ends after a full trip there and back.
                f = (-f) - std::floor(-f);
                _tweenAmountPerDelta = -tweenAmountPerDelta();
                if (_runtime >= runtimeLimit) {
                    EndCheck();
                    return;
                }
            }
            SampleTween(f, false);
            return;
        case PlayStyle::PingPongOnce:
            if (f > 1.0f) {
                f = std::floor(f) - f + 1.0f;
                _tweenAmountPerDelta = -tweenAmountPerDelta();
            }
            if (f >= 0.0f && f <= 1.0f) {
                SampleTween(f, false);
            } else {
                // The top was folded back above, so what arrives here has fallen below 0 on the
                // way back.
                EndCheck();
            }
            return;
        case PlayStyle::Once:
            // A factor of exactly 1 is still sampled, and the end comes in the next update; a zero
            // duration ends at once.
            if (duration != 0.0f && f >= 0.0f && f <= 1.0f) {
                SampleTween(f, false);
            } else {
                EndCheck();
            }
            return;
    }
    SampleTween(f, false);
}

}  // namespace KVT::UI
