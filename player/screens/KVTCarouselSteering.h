#pragma once
// What the avatar carousels share: where a tap falls across a carousel, the
// counter that draws the cells again three frames after the carousel last
// moved, the slide of a carousel to a scroll position, and the curves that
// shrink and fade cells with their distance from the middle.
#include <functional>
#include <limits>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "ui/controls/layout/KVTCarouselScroller.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::UI {

// The tap's place across the carousel's rectangle on the screen (through its
// canvas's camera when it has one): 0 at the left edge, 1 at the right one,
// clamped; 0 when the rectangle has no width.
float CarouselTapFraction(const KVTCarouselScroller& carousel, Engine::Vector2 screenPosition);

// Runs once a frame with the carousel's scroll position: a position that
// differs from the last drawn one (relative tolerance 1e-6, at least eight
// of the smallest floats) starts a count of two frames; on the third frame
// Step answers true (the cells are to be drawn again) and the position is
// recorded.
class KVTCarouselRedrawCounter {
public:
    bool Step(float scrollPosition);
    // Frames until the next redraw; -1 when none is due.
    int pendingScrollPosUpdateCount = -1;
    float lastKnownScrollPosition = std::numeric_limits<float>::lowest();
};

// Slides the carousel's scroll position to `to` over `time` with `easing`;
// after each step the visible cells are decorated and `afterStep` runs.
std::shared_ptr<KVTVector3Tweener> SlideCarousel(KVTCarouselScroller& carousel, float to,
                                                 float time, KVTTweenerBase::TweenEasing easing,
                                                 std::function<void()> afterStep);

// The cells' default scale and opacity by distance: 1 in the middle down to
// 0 half the carousel away.
std::shared_ptr<const Engine::Anim::AnimationCurve> DefaultCellDistanceCurve();
// The curve's value at the distance clamped to [0, 1]; without a curve, the
// default one's.
float EvaluateCellCurve(const std::shared_ptr<const Engine::Anim::AnimationCurve>& curve,
                        float distance);

}  // namespace KVT::UI
