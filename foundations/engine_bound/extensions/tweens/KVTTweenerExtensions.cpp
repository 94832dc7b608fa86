/*
 * Fades alpha either at once or through a started tween. Both overloads first drop a null target,
 * then take the instant path when no animation is wanted, and otherwise hand the completion
 * callback over to the tweener.
 */
#include "foundations/engine_bound/extensions/tweens/KVTTweenerExtensions.h"

#include <algorithm>
#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundations/extensions/DelegateExtensions.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Extensions::KVTTweenerExtensions {

namespace {
// The limit is the smallest positive float, so only a zero or negative duration counts as instant.
bool Instant(bool animate, float duration) {
    return !animate || duration < std::numeric_limits<float>::denorm_min();
}
}  // namespace

void FadeTo(Engine::UI::CanvasGroup* target, float argToAlpha, bool animate, float argDuration,
            float argDelay, Easing argEasing, std::function<void()> argOnComplete) {
    if (!target) return;
    if (Instant(animate, argDuration)) {
        target->SetAlpha(argToAlpha);
        InvokeNullCheck(argOnComplete);
        return;
    }
    // The starting alpha is read now, at the call, not when the delay has passed.
    KVT::UI::KVTCanvasGroupAlphaTweener::GetPooledTween(target->Alpha(), argToAlpha, target,
                                                        argDuration, argDelay, argEasing,
                                                        std::move(argOnComplete))
        ->Start();
}

void FadeTo(Engine::UI::Image* target, float argToAlpha, bool animate, float argDuration,
            float argDelay, Easing argEasing, std::function<void()> argOnComplete) {
    if (!target) return;
    if (Instant(animate, argDuration)) {
        Engine::Color c = target->GetColor();
        c.a = argToAlpha;
        target->SetColor(c);
        InvokeNullCheck(argOnComplete);
        return;
    }
    // The step runs after this call has returned, so it holds a handle and does nothing once the
    // image is gone.
    Engine::Handle<Engine::UI::Image> image(target);
    std::make_shared<KVT::UI::KVTGenericTweener>(
        [image, argToAlpha](float t, bool) {
            Engine::UI::Image* i = image.Get();
            if (!i) return;
            Engine::Color c = i->GetColor();
            // Blends from the present alpha, not the first one: from 1 to 0, factors 0.25 and 0.5
            // give 0.75 and then 0.375. A factor of 1 lands on the target.
            c.a = c.a + std::clamp(t, 0.0f, 1.0f) * (argToAlpha - c.a);
            i->SetColor(c);
        },
        argDuration, argDelay, argEasing, std::move(argOnComplete))
        ->Start();
}

}  // namespace KVT::Extensions::KVTTweenerExtensions
