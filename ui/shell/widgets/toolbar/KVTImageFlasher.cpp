/*
 * Swings a graphic's colour between two set colours by means of a looping tween. SetFlashing turns
 * its times into a cycle and a hold fraction, and each tween step passes through ColourAt, which
 * shapes the swing, and OverlayColour, which adapts the result to the blend type. The tween's
 * callback reads the members live and captures the flasher itself, so the tween is removed before
 * a restart and on destruction.
 */
#include "ui/shell/widgets/toolbar/KVTImageFlasher.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::UI {

void KVTImageFlasher::DescribeFields(Engine::FieldTable<KVTImageFlasher>& t) {
    using F = KVTImageFlasher;
    t.Field("flashGraphic", &F::flashGraphic)
        .Field("startColor", &F::startColor)
        .Field("fullIntensityColor", &F::fullIntensityColor)
        .Field("modificationType", &F::modificationType);
}

Engine::Color KVTImageFlasher::ColourAt(float cyclePoint) const {
    // Up over the first half of the swing, held at the top, down again.
    const float swing = std::max(0.0f, 1.0f - holdFraction);
    const float p = std::clamp(cyclePoint, 0.0f, 1.0f);
    float f;
    if (p < swing / 2)
        f = swing > 0 ? p / (swing / 2) : 1.0f;
    else if (p < swing / 2 + holdFraction)
        f = 1.0f;
    else
        f = swing > 0 ? (1.0f - p) / (swing / 2) : 1.0f;
    // Intensity lowers the peak: at 0.5 the colour gets halfway to the full one.
    f = std::clamp(f, 0.0f, 1.0f) * intensity;
    const Engine::Color& a = startColor;
    const Engine::Color& b = fullIntensityColor;
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

Engine::Color KVTImageFlasher::OverlayColour(Engine::Color colour) const {
    if (modificationType == ColorModificationType::Add) return colour;
    // The glow graphic lies over the button, so a multiplying tint is drawn
    // as black at the strength that darkens the button by the tint's mean:
    // white leaves the button as it is, grey dims it.
    const float mean = (colour.r + colour.g + colour.b) / 3.0f;
    // A grey of 0.5 gives black at alpha 0.5, and white gives alpha 0. The colour's own alpha
    // plays no part here.
    return {0.0f, 0.0f, 0.0f, std::clamp(1.0f - mean, 0.0f, 1.0f)};
}

void KVTImageFlasher::SetFlashing(bool isFlashing, float fullIntensityValue, float cycleLength,
                                  float fullIntensityTime, bool blockFrameRateLimiter,
                                  float runtimeLimit) {
    StopTween();
    _isFlashing = isFlashing;
    intensity = std::clamp(fullIntensityValue, 0.0f, 1.0f);
    auto* graphic = flashGraphic.Get();
    if (!isFlashing) {
        // The graphic returns to the start colour, which is clear with the default values.
        if (graphic) graphic->SetColor(OverlayColour(startColor));
        return;
    }
    // The lower bound keeps the division below valid for a zero or negative cycle. A cycle of 2
    // with 0.5 at full colour holds for 0.25 of it.
    const float cycle = std::max(cycleLength, 0.001f);
    holdFraction = std::clamp(fullIntensityTime / cycle, 0.0f, 1.0f);
    // The easing is linear because ColourAt already shapes the rise and fall.
    tweener = std::make_shared<KVTGenericTweener>(
        [this](float factor, bool) {
            if (auto* g = flashGraphic.Get()) g->SetColor(OverlayColour(ColourAt(factor)));
        },
        cycle, 0.0f, KVTTweenerBase::TweenEasing::Linear, nullptr, KVTTweenerBase::PlayStyle::Loop);
    tweener->runtimeLimit = runtimeLimit;
    tweener->blockFrameRateLimiter = blockFrameRateLimiter;
    tweener->Start();
}

void KVTImageFlasher::SetVisualParameters(Engine::Color startColour,
                                          Engine::Color fullIntensityColour,
                                          ColorModificationType type) {
    // Nothing is redrawn here. A running flash takes up the new colours at its next step;
    // otherwise they show from the next SetFlashing call.
    startColor = startColour;
    fullIntensityColor = fullIntensityColour;
    modificationType = type;
}

void KVTImageFlasher::StopTween() {
    if (!tweener) return;
    // Without a tween manager the pointer is simply let go.
    if (auto* manager = KVTTweenManager::instance()) manager->RemoveTweener(tweener, false, false);
    tweener.reset();
}

void KVTImageFlasher::OnDestroyed() {
    StopTween();
}

}  // namespace KVT::UI
