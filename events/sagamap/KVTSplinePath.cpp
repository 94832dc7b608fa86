/*
 * Converts the stored points to the layout math's point type, runs the spline math on them and
 * converts the results back to engine vectors. Nothing is cached, so a change to the points or the
 * curvature shows in the next call.
 */
#include "events/sagamap/KVTSplinePath.h"

#include "events/sagamap/layout/KVTSplineMath.h"

namespace KVT::SagaMap {
namespace {

KVTPoint3 ToPoint(Engine::Vector3 v) {
    return {v.x, v.y, v.z};
}
Engine::Vector3 ToVector(KVTPoint3 p) {
    return {p.x, p.y, p.z};
}

std::vector<KVTPoint3> ToPoints(const std::vector<Engine::Vector3>& v) {
    std::vector<KVTPoint3> out;
    out.reserve(v.size());
    for (const auto& p : v) out.push_back(ToPoint(p));
    return out;
}

}  // namespace

std::optional<Common::KVTBezierPath> KVTSplinePath::GetBezierSplinePath() const {
    if (points.size() < 2) return std::nullopt;
    Common::KVTBezierPath path;
    // Two points bypass the spline math, so curvature has no effect on them.
    if (points.size() == 2) {
        path.AddBezierCurve(Common::KVTBezierCurve(points[0], points[1]));
        return path;
    }
    for (const auto& c : SplineToBezierCurves(ToPoints(points), curvature))
        path.AddBezierCurve(
            Common::KVTBezierCurve(ToVector(c[0]), ToVector(c[1]), ToVector(c[2]), ToVector(c[3])));
    return path;
}

std::vector<Engine::Vector3> KVTSplinePath::CalculateHermiteTangents() const {
    std::vector<Engine::Vector3> out;
    // The namespace is needed because the plain name would find this member, which takes no
    // arguments.
    for (const auto& t : KVT::SagaMap::CalculateHermiteTangents(ToPoints(points), curvature))
        out.push_back(ToVector(t));
    return out;
}

Common::KVTBezierCurve KVTSplinePath::HermiteSplineToCubicBezierCurve(Engine::Vector3 p0,
                                                                      Engine::Vector3 t0,
                                                                      Engine::Vector3 t1,
                                                                      Engine::Vector3 p1) {
    // The end tangent comes before the end point. All four arguments share one type, so a swapped
    // pair would still compile.
    const auto c = HermiteToCubicBezier(ToPoint(p0), ToPoint(t0), ToPoint(t1), ToPoint(p1));
    return Common::KVTBezierCurve(ToVector(c[0]), ToVector(c[1]), ToVector(c[2]), ToVector(c[3]));
}

}  // namespace KVT::SagaMap
