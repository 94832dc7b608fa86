/*
 * Samples a chain of curves by distance. A position t is multiplied by the total length, Locate
 * finds the curve holding that distance and the parameter inside it, and the curve then gives the
 * point or tangent. The total grows with each added curve, and the step from t to distance relies
 * on it matching the curve list.
 */
#include "foundations/engine_bound/KVTBezierPath.h"

#include <algorithm>

namespace KVT::Common {

using Engine::Vector2;
using Engine::Vector3;

// The size is read before the move because _totalCurves is declared ahead of _bezierCurves; keep
// that order.
KVTBezierPath::KVTBezierPath(std::vector<KVTBezierCurve> curves)
    : _totalCurves(static_cast<int>(curves.size())), _bezierCurves(std::move(curves)) {
    for (const KVTBezierCurve& curve : _bezierCurves) _totalCurveLength += curve.GetLengthOfCurve();
}

void KVTBezierPath::AddBezierCurve(KVTBezierCurve curve) {
    _totalCurveLength += curve.GetLengthOfCurve();
    _bezierCurves.push_back(std::move(curve));
    ++_totalCurves;
}

// Adds up lengths until the sum reaches d. With curves of length 2 and 6, t = 0.5 gives d = 4: the
// second curve is taken, sum is 8 and localT is (6 - (8 - 4)) / 6 = 1/3. A d on a joint belongs to
// the earlier curve. The pointer aims into _bezierCurves, so adding a curve can invalidate it.
KVTBezierPath::Location KVTBezierPath::Locate(float d) const {
    Location location;
    if (_bezierCurves.empty()) return location;
    float sum = 0.0f;
    float length = 0.0f;
    for (const KVTBezierCurve& curve : _bezierCurves) {
        length = curve.GetLengthOfCurve();
        sum += length;
        if (d <= sum) {
            location.curve = &curve;
            break;
        }
    }
    // Past the last curve (only for positions beyond the end): extrapolate it.
    if (location.curve == nullptr) location.curve = &_bezierCurves.back();
    // A curve without length can only be reached at the very start of the
    // path, so it is taken at its start.
    location.localT = length > 0.0f ? (length - (sum - d)) / length : 0.0f;
    return location;
}

Vector3 KVTBezierPath::GetPointOnPath(float t) const {
    const float d = std::clamp(_totalCurveLength * t, 0.0f, std::max(_totalCurveLength, 0.0f));
    const Location at = Locate(d);
    return at.curve ? at.curve->GetPointAlongCurve(at.localT) : Vector3::Zero();
}

Vector3 KVTBezierPath::GetTangentAlongPath(float t) const {
    const Location at = Locate(_totalCurveLength * t);
    return at.curve ? at.curve->GetTangentAlongCurve(at.localT) : Vector3::Zero();
}

void KVTBezierPath::GetPointAndTanAlongPath(float t, Vector3& point, Vector3& tangent) const {
    const Location at = Locate(_totalCurveLength * t);
    point = at.curve ? at.curve->GetPointAlongCurve(at.localT) : Vector3::Zero();
    tangent = at.curve ? at.curve->GetTangentAlongCurve(at.localT) : Vector3::Zero();
}

std::vector<Vector2> KVTBezierPath::GetPointsAlongPath(int n) const {
    std::vector<Vector2> points;
    if (n <= 0) return points;
    points.reserve(static_cast<std::size_t>(n));
    const float step = 1.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) points.push_back(GetPointOnPath(static_cast<float>(i) * step).XY());
    return points;
}

}  // namespace KVT::Common
