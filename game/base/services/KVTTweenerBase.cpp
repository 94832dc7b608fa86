/*
 * Turns elapsed game time into an eased factor and hands it to the derived tween's SampleTween.
 * Start() queues the tween with the manager, which then calls Advance() each update until the
 * tween is completed, and Cleanup() after dropping it. The completed flag is the shared end state:
 * natural ends, early removal and a lost target all set it, and nothing here clears it.
 */
#include "game/base/services/KVTTweenerBase.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTTweenManager.h"

namespace KVT::UI {

// _hasTarget records whether there was a live target at construction, so a tween made without one
// is not mistaken later for one whose target has died. It reads _target, which must therefore stay
// declared before it.
KVTTweenerBase::KVTTweenerBase(Engine::Handle<Engine::Object> argTarget, float argDuration,
                               float argDelay, TweenEasing argEasing,
                               OnTweenCompletedCallback argOnComplete, PlayStyle argStyle)
    : duration(argDuration),
      delay(argDelay),
      easing(argEasing),
      style(argStyle),
      _target(std::move(argTarget)),
      _hasTarget(_target.IsAlive()) {
    if (argOnComplete) onTweenCompleted.push_back(std::move(argOnComplete));
}

// QuadOut is ahead of linear, 0.5 giving 0.75; smoothstep starts slowly, 0.25 giving about 0.16.
// Every case maps 0 to 0 and 1 to 1.
float KVTTweenerBase::Ease(TweenEasing e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (e) {
        case TweenEasing::QuadOut:
            return t * (2.0f - t);
        case TweenEasing::IOSEaseInOut:
            // A gentle ease in and out (smoothstep).
            return t * t * (3.0f - 2.0f * t);
        default:
            return t;
    }
}

void KVTTweenerBase::Start() {
    KVTTweenManager* manager = KVTTweenManager::instance();
    if (manager == nullptr) {
        Common::KVTLogger::LogError("KVTTweenerBase: no tween manager to run the tween");
        return;
    }
    if (_started || _queued || _completed) return;
    // With a delay the target keeps its present value until the delay has passed.
    if (delay <= 0.0f) SampleTween(Ease(easing, 0.0f), false);
    // Needs the tween to be owned by a shared_ptr already; otherwise shared_from_this throws.
    manager->AddTweener(shared_from_this());
}

float KVTTweenerBase::EndFactor() const {
    return (style == PlayStyle::PingPong || style == PlayStyle::PingPongOnce) ? 0.0f : 1.0f;
}

void KVTTweenerBase::EndTween(bool tweenValueToEnd, bool callOnComplete) {
    if (_completed) return;
    if (tweenValueToEnd && (!_hasTarget || _target.IsAlive())) {
        SampleTween(Ease(easing, EndFactor()), true);
    }
    Complete(callOnComplete);
}

void KVTTweenerBase::Remove(bool tweenValueToEnd, bool callOnComplete) {
    EndTween(tweenValueToEnd, callOnComplete);
}

void KVTTweenerBase::Complete(bool callOnComplete) {
    // Set before the callbacks run, so a callback that ends or removes this tween again does
    // nothing.
    _completed = true;
    if (!callOnComplete) return;
    // Iterates a copy because a callback may change the list.
    const auto callbacks = onTweenCompleted;
    for (const auto& cb : callbacks) {
        if (cb) cb();
    }
}

bool KVTTweenerBase::Advance(float deltaGameTime) {
    if (_completed) return false;
    _started = true;
    // No completion callbacks run here, but the manager still sweeps the tween and runs its
    // clean-up.
    if (_hasTarget && !_target.IsAlive()) {
        // The target is gone: the tween ends quietly.
        _completed = true;
        return false;
    }
    _elapsed += deltaGameTime;
    if (_elapsed < delay) return true;
    // Progress in durations after the delay: elapsed 1.5, delay 0.5 and duration 2 give 0.5.
    const float t = duration > 0.0f ? (_elapsed - delay) / duration : 1.0f;
    switch (style) {
        case PlayStyle::Once:
            SampleTween(Ease(easing, std::min(t, 1.0f)), t >= 1.0f);
            if (t >= 1.0f) Complete(true);
            break;
        case PlayStyle::Loop:
            // Keeps the fraction, so 2.3 plays as 0.3; a loop runs until it is ended from outside
            // or loses its target.
            SampleTween(Ease(easing, t - std::floor(t)), false);
            break;
        case PlayStyle::PingPong: {
            // One duration covers one leg, so a round trip takes two: t = 3.25 gives phase 1.25,
            // which plays as 0.75 on the way back.
            const float phase = std::fmod(t, 2.0f);
            SampleTween(Ease(easing, phase <= 1.0f ? phase : 2.0f - phase), false);
            break;
        }
        case PlayStyle::PingPongOnce: {
            const float phase = std::min(t, 2.0f);
            SampleTween(Ease(easing, phase <= 1.0f ? phase : 2.0f - phase), t >= 2.0f);
            if (t >= 2.0f) Complete(true);
            break;
        }
    }
    return !_completed;
}

void KVTTweenerBase::Cleanup() {
    if (_cleanedUp) return;
    _cleanedUp = true;
    const auto callbacks = onTweenCleanup;
    for (const auto& cb : callbacks) {
        if (cb) cb(*this);
    }
}

}  // namespace KVT::UI
