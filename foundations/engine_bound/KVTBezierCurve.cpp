/*
 * Evaluates Bezier curves of degree one to three straight from their points, as weighted sums for
 * positions and as derivatives for tangents. KVTBezierCurve creates the concrete kind that matches
 * the number of points it is given and then works through the interface. Quadratic and cubic
 * curves share one length estimate, which samples their own point function.
 */
#include "foundations/engine_bound/KVTBezierCurve.h"

#include "engine/math/MathUtil.h"

namespace KVT::Common {
namespace {

using Engine::Vector3;

// The length of the polyline through the curve's points at i / numSteps.
template <typename Curve>
float PolylineLength(const Curve& curve, int numSteps) {
    // This also keeps the division below from meeting a step count of zero.
    if (numSteps < 1) return 0.0f;
    float length = 0.0f;
    Vector3 previous = curve.GetPointAlongCurve(0.0f);
    for (int i = 1; i <= numSteps; ++i) {
        // Dividing i afresh, instead of adding up a step, makes the last t exactly 1, so the
        // polyline ends on the end point. Ten steps sample 0, 0.1, 0.2 and so on up to 1.
        const Vector3 next =
            curve.GetPointAlongCurve(static_cast<float>(i) / static_cast<float>(numSteps));
        // A chord is never longer than its arc, so a bent curve measures a little short.
        length += Vector3::Distance(previous, next);
        previous = next;
    }
    return length;
}

}  // namespace

Vector3 KVTBezierCurve::LinearBezierCurve::GetPointAlongCurve(float t) const {
    return startPoint * (1.0f - t) + endPoint * t;
}
// The step count is ignored, so even 0 steps give the true distance here.
float KVTBezierCurve::LinearBezierCurve::GetLengthOfCurve(int) const {
    return Vector3::Distance(startPoint, endPoint);
}
Vector3 KVTBezierCurve::LinearBezierCurve::GetTangentAlongCurve(float) const {
    return endPoint - startPoint;
}
std::unique_ptr<KVTBezierCurve::IBezierCurve> KVTBezierCurve::LinearBezierCurve::Clone() const {
    return std::make_unique<LinearBezierCurve>(*this);
}

Vector3 KVTBezierCurve::QuadraticBezierCurve::GetPointAlongCurve(float t) const {
    const float u = 1.0f - t;
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, which puts the point
    // halfway between the control point and the middle of the two ends.
    return startPoint * (u * u) + controlPoint * (2.0f * u * t) + endPoint * (t * t);
}
float KVTBezierCurve::QuadraticBezierCurve::GetLengthOfCurve(int numSteps) const {
    return PolylineLength(*this, numSteps);
}
Vector3 KVTBezierCurve::QuadraticBezierCurve::GetTangentAlongCurve(float t) const {
    return (controlPoint - startPoint) * (2.0f * (1.0f - t)) +
           (endPoint - controlPoint) * (2.0f * t);
}
std::unique_ptr<KVTBezierCurve::IBezierCurve> KVTBezierCurve::QuadraticBezierCurve::Clone() const {
    return std::make_unique<QuadraticBezierCurve>(*this);
}

Vector3 KVTBezierCurve::CubicBezierCurve::GetPointAlongCurve(float t) const {
    const float u = 1.0f - t;
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
    return startPoint * (u * u * u) + controlPointOne * (3.0f * u * u * t) +
           controlPointTwo * (3.0f * u * t * t) + endPoint * (t * t * t);
}
float KVTBezierCurve::CubicBezierCurve::GetLengthOfCurve(int numSteps) const {
    return PolylineLength(*this, numSteps);
}
Vector3 KVTBezierCurve::CubicBezierCurve::GetTangentAlongCurve(float t) const {
    const float u = 1.0f - t;
    // At t = 0 only the first term is left, so a first control point equal to the start gives a
    // zero vector there, with no direction to normalise.
    return (controlPointOne - startPoint) * (3.0f * u * u) +
           (controlPointTwo - controlPointOne) * (6.0f * u * t) +
           (endPoint - controlPointTwo) * (3.0f * t * t);
}
std::unique_ptr<KVTBezierCurve::IBezierCurve> KVTBezierCurve::CubicBezierCurve::Clone() const {
    return std::make_unique<CubicBezierCurve>(*this);
}

KVTBezierCurve::KVTBezierCurve(Vector3 start, Vector3 end)
    : bezierCurve(std::make_unique<LinearBezierCurve>(start, end)) {}
KVTBezierCurve::KVTBezierCurve(Vector3 start, Vector3 control, Vector3 end)
    : bezierCurve(std::make_unique<QuadraticBezierCurve>(start, control, end)) {}
KVTBezierCurve::KVTBezierCurve(Vector3 start, Vector3 controlA, Vector3 controlB, Vector3 end)
    : bezierCurve(std::make_unique<CubicBezierCurve>(start, controlA, controlB, end)) {}

Vector3 KVTBezierCurve::operator[](float t) const {
    // Clamping keeps an overshooting t on the curve: 1.2 gives the end point.
    return bezierCurve->GetPointAlongCurve(Engine::Math::Clamp01(t));
}

}  // namespace KVT::Common
