/*
 * Builds the tween that fills one path segment, and the curve between the segment's two nodes. The
 * tween's callbacks reach the segment through a liveness check, so the tween can outlast it; the
 * curve is cached in the segment and rebuilt on demand. Starting and stepping the tween is left to
 * the caller.
 */
#include "events/sagamap/KVTSagaMapPathSegment.h"

#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::SagaMap {

std::shared_ptr<UI::KVTGenericTweener> KVTSagaMapPathSegment::GetPathFillTween(
    float argDuration, float argDelay, UI::KVTTweenerBase::TweenEasing argTweenEasing,
    std::function<void()> onComplete) {
    // The segment while the tween still reaches it, else none.
    const auto held = [hold = fillHold_->Watch(), self = this]() -> KVTSagaMapPathSegment* {
        return hold.expired() ? nullptr : self;
    };
    auto tween = std::make_shared<UI::KVTGenericTweener>(
        [held](float easedFactor, bool) {
            if (auto* segment = held()) segment->fill = easedFactor;
        },
        argDuration, argDelay, argTweenEasing,
        [held, done = std::move(onComplete)] {
            if (auto* segment = held()) segment->HandleCleanupPathFillTween();
            if (done) done();
        });
    tween->startCallbacks.Add([held] {
        if (auto* segment = held()) {
            segment->locked = false;
            segment->fill = 0.0f;
        }
    });
    return tween;
}

const Common::KVTBezierPath* KVTSagaMapPathSegment::CurveBetween(KVTMapPoint from,
                                                                 KVTMapPoint to) const {
    auto& points = splinePath.points;
    const std::size_t count = bends.size() + 2;
    const auto same = [](Engine::Vector3 a, KVTMapPoint b) { return a.x == b.x && a.y == b.y; };
    // The ends are compared exactly, the bends only by number: two bends need four points. The
    // pointer handed out leads into curve_, so callers must not keep it past a rebuild or the
    // segment's end.
    if (curve_ && points.size() == count && same(points.front(), from) && same(points.back(), to))
        return &*curve_;
    points.clear();
    points.push_back({from.x, from.y, 0.0f});
    for (const auto& b : bends) points.push_back({b.x, b.y, 0.0f});
    points.push_back({to.x, to.y, 0.0f});
    curve_ = GetBezierPath();
    return curve_ ? &*curve_ : nullptr;
}

}  // namespace KVT::SagaMap
