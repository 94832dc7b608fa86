/*
 * Drives an animation clip from a tween: setup picks a clip and a duration, and each step poses
 * the component at the eased factor. The constructor, Create and GetPooledTween differ in how they
 * treat a missing clip, but all of them end in Init. Init registers the clip with the component's
 * player under the clip's name, and PerformTween finds its state again by that name.
 */
#include "ui/framework/tween/KVTClipAnimationTweener.h"

#include <stdexcept>

#include "engine/anim/ClipAnimationComponent.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

namespace {

// A given clip wins over the component's default; the result is null when there is neither, which
// the callers treat as failure.
KVTClipAnimationTweener::ClipPtr ClipOrDefault(Engine::Anim::ClipAnimationComponent* animation,
                                               const KVTClipAnimationTweener::ClipPtr& clip) {
    if (clip) return clip;
    return animation ? animation->Player().DefaultClip() : nullptr;
}

}  // namespace

std::shared_ptr<KVTClipAnimationTweener> KVTClipAnimationTweener::Create(
    Engine::Anim::ClipAnimationComponent* animation, ClipPtr clip, float argDelay,
    TweenEasing argEasing, OnTweenCompletedCallback onComplete, PlayStyle playStyle,
    KVTAnimationCurvePtr curve) {
    // Stricter than the constructor: a default clip on the component does not make up for a
    // missing argument.
    if (!clip) throw std::invalid_argument("KVTClipAnimationTweener needs a clip");
    return std::make_shared<KVTClipAnimationTweener>(animation, std::move(clip), -1.0f, argDelay,
                                                     argEasing, std::move(onComplete), playStyle,
                                                     std::move(curve));
}

KVTClipAnimationTweener::KVTClipAnimationTweener(Engine::Anim::ClipAnimationComponent* animation,
                                                 ClipPtr clip, KVT_TWEEN_TIMING_DEFS) {
    // Checked before Init, which would merely log a missing clip and carry on.
    if (!ClipOrDefault(animation, clip))
        throw std::invalid_argument("KVTClipAnimationTweener needs a clip or a default clip");
    Init(animation, std::move(clip), KVT_TWEEN_TIMING_ARGS);
}

std::shared_ptr<KVTClipAnimationTweener> KVTClipAnimationTweener::GetPooledTween(
    Engine::Anim::ClipAnimationComponent* animation, ClipPtr clip, float argDelay,
    TweenEasing argEasing, OnTweenCompletedCallback onComplete, PlayStyle playStyle,
    KVTAnimationCurvePtr curve) {
    auto tweener = PoolOf<KVTClipAnimationTweener>().Fetch();
    if (!ClipOrDefault(animation, clip)) {
        Common::KVTLogger::LogError(
            "Failed to create animation tweener. No clip and no default clip on animation");
        return nullptr;
    }
    tweener->Init(animation, std::move(clip), -1.0f, argDelay, argEasing, std::move(onComplete),
                  playStyle, std::move(curve));
    return tweener;
}

void KVTClipAnimationTweener::Init(Engine::Anim::ClipAnimationComponent* animation, ClipPtr clip,
                                   KVT_TWEEN_TIMING_DEFS) {
    _target = animation;
    _animationClip = nullptr;
    if (animation) {
        // Stops the component from starting playback by itself, which would compete with the poses
        // set by the tween. The flag is not restored afterwards.
        animation->playAutomatically = false;
        if (clip) {
            animation->Player().AddClip(clip, clip->Name());
            _animationClip = std::move(clip);
        } else if (animation->Player().DefaultClip()) {
            _animationClip = animation->Player().DefaultClip();
        }
    }
    if (!_animationClip)
        Common::KVTLogger::LogError("KVTClipAnimationTweener - The clip is missing!");
    // Resolved before the base Init so that the base receives the real length: -1 with a clip of 2
    // seconds becomes a duration of 2, and with no clip it becomes 0.
    if (argDuration < 0.0f) argDuration = _animationClip ? _animationClip->Length() : 0.0f;
    KVTTweenerBase::Init(KVT_TWEEN_TIMING_ARGS);
}

void KVTClipAnimationTweener::CleanupTweenForReuse() {
    KVTTweenerBase::CleanupTweenForReuse();
    _target.Reset();
}

void KVTClipAnimationTweener::PerformTween(float factor, bool /*isFinished*/) {
    Engine::Anim::ClipAnimationComponent* animation = _target.Get();
    if (!animation || !_animationClip) return;
    auto& player = animation->Player();
    auto* state = player.FindState(_animationClip->Name());
    // Another clip may have been added under the same name since Init, so the tween's own clip is
    // put back before sampling.
    if (state && state->clip != _animationClip) {
        player.AddClip(_animationClip, _animationClip->Name());
        state = player.FindState(_animationClip->Name());
    }
    if (!state) {
        Common::KVTLogger::LogError("Failed to get state for: " + _animationClip->Name());
        return;
    }
    // The state is enabled at full weight just for this one sample, then disabled again so that it
    // does not go on playing between tween steps.
    state->enabled = true;
    state->weight = 1.0f;
    state->SetNormalizedTime(factor);
    animation->Sample();
    state->enabled = false;
}

}  // namespace KVT::UI
