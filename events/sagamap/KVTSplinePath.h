#pragma once
// A path through points as a chain of cubic Bezier curves: the shape of a
// path segment, followed by its fill and by the level marker.
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundations/engine_bound/KVTBezierCurve.h"
#include "foundations/engine_bound/KVTBezierPath.h"

namespace KVT::SagaMap {

class KVTSplinePath {
public:
    std::vector<Engine::Vector3> points;
    float curvature = 0.5f;

    // None below two points; one straight curve for two.
    std::optional<Common::KVTBezierPath> GetBezierSplinePath() const;
    std::vector<Engine::Vector3> CalculateHermiteTangents() const;
    static Common::KVTBezierCurve HermiteSplineToCubicBezierCurve(Engine::Vector3 startPoint,
                                                                  Engine::Vector3 startTangent,
                                                                  Engine::Vector3 endTangent,
                                                                  Engine::Vector3 endPoint);
};

}  // namespace KVT::SagaMap
