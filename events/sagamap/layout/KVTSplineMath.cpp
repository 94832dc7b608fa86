/*
 * Turns a list of points into one cubic Bezier curve per gap: SplineToBezierCurves takes a tangent
 * for each point from CalculateHermiteTangents and converts gap by gap, so neighbouring curves
 * share the tangent at their common point.
 */
#include "events/sagamap/layout/KVTSplineMath.h"

namespace KVT::SagaMap {

std::vector<KVTPoint3> CalculateHermiteTangents(const std::vector<KVTPoint3>& p, float curvature) {
    std::vector<KVTPoint3> t;
    const std::size_t n = p.size();
    if (n < 2) return t;
    t.resize(n);
    // The end points have one neighbour, so their tangents span one gap instead of two.
    t[0] = (p[1] - p[0]) * curvature;
    t[n - 1] = (p[n - 1] - p[n - 2]) * curvature;
    for (std::size_t i = 1; i + 1 < n; ++i) t[i] = (p[i + 1] - p[i - 1]) * curvature;
    return t;
}

KVTCubicControlPoints HermiteToCubicBezier(KVTPoint3 p0, KVTPoint3 t0, KVTPoint3 t1, KVTPoint3 p1) {
    // A cubic Bezier leaves its start at three times the step to the next control point, hence the
    // thirds.
    return {p0, p0 + t0 * (1.0f / 3.0f), p1 - t1 * (1.0f / 3.0f), p1};
}

std::vector<KVTCubicControlPoints> SplineToBezierCurves(const std::vector<KVTPoint3>& p,
                                                        float curvature) {
    std::vector<KVTCubicControlPoints> curves;
    if (p.size() < 2) return curves;
    if (p.size() == 2) {
        const KVTPoint3 d = p[1] - p[0];
        curves.push_back({p[0], p[0] + d * (1.0f / 3.0f), p[0] + d * (2.0f / 3.0f), p[1]});
        return curves;
    }
    const auto t = CalculateHermiteTangents(p, curvature);
    curves.reserve(p.size() - 1);
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        curves.push_back(HermiteToCubicBezier(p[i], t[i], t[i + 1], p[i + 1]));
    return curves;
}

}  // namespace KVT::SagaMap
