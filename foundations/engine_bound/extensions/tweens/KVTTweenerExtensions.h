#pragma once
// Alpha fades of UI groups and images through the tween engine. A library of
// its own: it calls the UI framework's tween engine, which itself uses the
// rest of these foundations.
#include <functional>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace KVT::Extensions::KVTTweenerExtensions {

using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

// Without a target nothing happens (the callback is not called). With no
// duration or no animation the alpha is set and the callback called at once.
void FadeTo(Engine::UI::CanvasGroup* target, float argToAlpha, bool animate, float argDuration,
            float argDelay = 0.0f, Easing argEasing = Easing::Linear,
            std::function<void()> argOnComplete = {});
// The image's fade moves its alpha toward the target by the eased factor each
// step, from where the previous step left it.
void FadeTo(Engine::UI::Image* target, float argToAlpha, bool animate, float argDuration,
            float argDelay = 0.0f, Easing argEasing = Easing::Linear,
            std::function<void()> argOnComplete = {});

}  // namespace KVT::Extensions::KVTTweenerExtensions
