/*
 * Holds the geometry, timing and curve helpers that avatar carousels share. They keep no selection
 * of their own: the caller owns the redraw counter and the returned tween, and passes in the
 * carousel to measure or move.
 */
#include "player/screens/KVTCarouselSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace KVT::UI {

float CarouselTapFraction(const KVTCarouselScroller& carousel, Engine::Vector2 screenPosition) {
    const auto* rect = carousel.ScrollRect();
    if (!rect) return 0.0f;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their x values give the left and right edges.
    float left = corners[0].x, right = corners[2].x;
    // Walks up from the carousel to the nearest canvas with a camera. If none is found, the world
    // x values are compared with the screen position directly.
    for (const Engine::Object* o = &carousel.GetObject(); o; o = o->Parent())
        if (const auto* canvas = o->Find<Engine::UI::Canvas>(); canvas && canvas->WorldCamera()) {
            left = canvas->WorldCamera()->WorldToScreenPoint(corners[0]).x;
            right = canvas->WorldCamera()->WorldToScreenPoint(corners[2]).x;
            break;
        }
    const float width = right - left;
    // With edges at 100 and 500, a tap at x = 200 gives 0.25.
    return width > 0 ? std::clamp((screenPosition.x - left) / width, 0.0f, 1.0f) : 0.0f;
}

bool KVTCarouselRedrawCounter::Step(float scrollPosition) {
    bool redraw = false;
    // The count runs 2, 1, 0 and the redraw comes on the call that finds 0, leaving -1. During
    // steady movement the next call starts a new count, so cells are redrawn on every fourth call.
    if (pendingScrollPosUpdateCount >= 0 && pendingScrollPosUpdateCount-- == 0) {
        lastKnownScrollPosition = scrollPosition;
        redraw = true;
    }
    if (pendingScrollPosUpdateCount < 0) {
        const float tolerance =
            std::max(1e-6f * std::max(std::abs(scrollPosition), std::abs(lastKnownScrollPosition)),
                     8.0f * std::numeric_limits<float>::denorm_min());
        if (std::abs(scrollPosition - lastKnownScrollPosition) > tolerance)
            pendingScrollPosUpdateCount = 2;
    }
    return redraw;
}

std::shared_ptr<KVTVector3Tweener> SlideCarousel(KVTCarouselScroller& carousel, float to,
                                                 float time, KVTTweenerBase::TweenEasing easing,
                                                 std::function<void()> afterStep) {
    // Held as a handle, so steps that run after the carousel is gone do nothing.
    Engine::Handle<KVTCarouselScroller> list(&carousel);
    auto tween = std::make_shared<KVTVector3Tweener>(
        Engine::Vector3{carousel.ScrollPosition(), 0, 0}, Engine::Vector3{to, 0, 0},
        [list, afterStep = std::move(afterStep)](Engine::Vector3 v) {
            auto* c = list.Get();
            if (!c) return;
            c->SetScrollPosition(v.x);
            c->DecorateActiveCells();
            if (afterStep) afterStep();
        },
        time, 0.0f, easing);
    tween->Start();
    return tween;
}

std::shared_ptr<const Engine::Anim::AnimationCurve> DefaultCellDistanceCurve() {
    static const auto curve = std::make_shared<const Engine::Anim::AnimationCurve>(
        Engine::Anim::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    return curve;
}

float EvaluateCellCurve(const std::shared_ptr<const Engine::Anim::AnimationCurve>& curve,
                        float distance) {
    // When the default is used, the reference keeps the temporary pointer alive until the end of
    // the function.
    const auto& used = curve ? curve : DefaultCellDistanceCurve();
    return used->Evaluate(std::clamp(distance, 0.0f, 1.0f));
}

}  // namespace KVT::UI
