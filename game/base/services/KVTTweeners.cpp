/*
 * Builds the tweens and applies their eased factors to the target's transform. Each sample looks
 * the target up again and does nothing when it is gone. Position and scale depend on the factor
 * alone, while the shake also remembers where its target stood at the first sample.
 */
#include "game/base/services/KVTTweeners.h"

#include <algorithm>
#include <cmath>

namespace KVT::UI {

// Allocates a new tween at each call; nothing is reused, so state from an earlier tween cannot
// leak in.
std::shared_ptr<KVTPositionTweener> KVTPositionTweener::GetPooledTween(
    Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object& argTarget, bool argWorldSpace,
    float argDuration, float argDelay, TweenEasing argEasing,
    OnTweenCompletedCallback argOnComplete, PlayStyle argStyle) {
    return std::make_shared<KVTPositionTweener>(argFrom, argTo, argTarget, argWorldSpace,
                                                argDuration, argDelay, argEasing,
                                                std::move(argOnComplete), argStyle);
}

void KVTPositionTweener::SampleTween(float easedFactor, bool) {
    Engine::Object* o = target().Get();
    // Start() samples without checking the target first, so the check is needed here.
    if (o == nullptr) return;
    if (_worldSpace) {
        o->GetTransform().SetPosition(Value(easedFactor));
    } else {
        o->GetTransform().SetLocalPosition(Value(easedFactor));
    }
}

std::shared_ptr<KVTScaleTweener> KVTScaleTweener::GetPooledTween(
    Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object& argTarget, float argDuration,
    float argDelay, TweenEasing argEasing, OnTweenCompletedCallback argOnComplete,
    PlayStyle argStyle) {
    return std::make_shared<KVTScaleTweener>(argFrom, argTo, argTarget, argDuration, argDelay,
                                             argEasing, std::move(argOnComplete), argStyle);
}

void KVTScaleTweener::SampleTween(float easedFactor, bool) {
    if (Engine::Object* o = target().Get()) o->GetTransform().SetLocalScale(Value(easedFactor));
}

std::shared_ptr<KVTShakeTween> KVTShakeTween::GetPooledTween(
    int argShakeCount, Engine::Vector3 argDistance, Engine::Object& argTarget, float argDuration,
    float argDelay, TweenEasing argEasing, OnTweenCompletedCallback argOnComplete,
    PlayStyle argStyle) {
    return std::make_shared<KVTShakeTween>(argShakeCount, argDistance, argTarget, argDuration,
                                           argDelay, argEasing, std::move(argOnComplete), argStyle);
}

void KVTShakeTween::SampleTween(float easedFactor, bool finished) {
    Engine::Object* o = target().Get();
    if (o == nullptr) return;
    auto& t = o->GetTransform();
    // The start is read at the first sample, not at construction, so a delayed shake swings around
    // the place its target has reached by then.
    if (!_haveStart) {
        _start = t.LocalPosition();
        _haveStart = true;
    }
    // The wave would not end at rest: factor 1 gives phase 0 and wave -1, leaving the target at
    // start - distance. The last sample therefore writes the start itself.
    if (finished) {
        t.SetLocalPosition(_start);
        return;
    }
    // Triangle wave over [-1, 1], starting at -1, `_shakeCount` full cycles.
    const float cycles = easedFactor * static_cast<float>(std::max(_shakeCount, 1));
    const float phase = cycles - std::floor(cycles);
    // Phase 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again. With three cycles,
    // factor 0.5 is cycle position 1.5, phase 0.5, the far side of the swing.
    const float wave = phase < 0.5f ? -1.0f + 4.0f * phase : 3.0f - 4.0f * phase;
    t.SetLocalPosition(_start + _distance * wave);
}

}  // namespace KVT::UI
