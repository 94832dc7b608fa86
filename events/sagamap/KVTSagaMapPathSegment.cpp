#include "events/sagamap/KVTSagaMapPathSegment.h"

namespace KVT::SagaMap {

const Common::KVTBezierPath* KVTSagaMapPathSegment::CurveBetween(KVTMapPoint from,
                                                                 KVTMapPoint to) const {
    auto& points = splinePath.points;
    const std::size_t count = bends.size() + 2;
    const auto same = [](Engine::Vector3 a, KVTMapPoint b) { return a.x == b.x && a.y == b.y; };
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
