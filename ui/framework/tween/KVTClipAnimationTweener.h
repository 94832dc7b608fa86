#pragma once
// Places an animation clip at the tween's eased factor every step, so the clip
// follows the tween's duration, delay, easing, curve, play style and speed
// rather than the engine clock.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::Anim {
class ClipAnimationComponent;
}

namespace KVT::UI {

class KVTClipAnimationTweener : public KVTTweenerBase,
                                public KVTITargetTweener<Engine::Anim::ClipAnimationComponent> {
public:
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;

    KVTClipAnimationTweener() = default;
    // A given clip at its own length; throws std::invalid_argument without one.
    static std::shared_ptr<KVTClipAnimationTweener> Create(
        Engine::Anim::ClipAnimationComponent* animation, ClipPtr clip, float argDelay = 0.0f,
        TweenEasing argEasing = TweenEasing::Linear, OnTweenCompletedCallback onComplete = {},
        PlayStyle playStyle = PlayStyle::Once, KVTAnimationCurvePtr curve = nullptr);
    // A negative duration means the clip's length; without a clip the
    // component's default clip, which must exist.
    KVTClipAnimationTweener(Engine::Anim::ClipAnimationComponent* animation, ClipPtr clip,
                            KVT_TWEEN_TIMING_PARAMS);
    // None (logged) when no clip is given and the component has no default clip.
    static std::shared_ptr<KVTClipAnimationTweener> GetPooledTween(
        Engine::Anim::ClipAnimationComponent* animation, ClipPtr clip, float argDelay = 0.0f,
        TweenEasing argEasing = TweenEasing::Linear, OnTweenCompletedCallback onComplete = {},
        PlayStyle playStyle = PlayStyle::Once, KVTAnimationCurvePtr curve = nullptr);

    void Init(Engine::Anim::ClipAnimationComponent* animation, ClipPtr clip, KVT_TWEEN_TIMING_DEFS);
    void ReturnToPool() override { ReturnToPoolOf(*this); }
    void CleanupTweenForReuse() override;
    Engine::Anim::ClipAnimationComponent* target() const override { return _target.Get(); }
    const ClipPtr& animationClip() const { return _animationClip; }

protected:
    void PerformTween(float factor, bool isFinished) override;

private:
    Engine::Handle<Engine::Anim::ClipAnimationComponent> _target;
    ClipPtr _animationClip;
};

}  // namespace KVT::UI
