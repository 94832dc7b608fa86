#pragma once
// A chain of Bezier curves walked by a normalised position along its total
// length: equal lengths get equal shares of the position, and inside a curve
// the position runs linearly in the curve's own parameter.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/engine_bound/KVTBezierCurve.h"

namespace KVT::Common {

class KVTBezierPath {
public:
    KVTBezierPath() = default;
    // Takes over the curves and adds up their lengths.
    explicit KVTBezierPath(std::vector<KVTBezierCurve> curves);

    int totalCurves() const { return _totalCurves; }
    // The start of the path (of its last subpath when read from path data).
    Engine::Vector2 startPoint() const { return _startPoint; }
    void SetStartPoint(Engine::Vector2 point) { _startPoint = point; }
    // The sum of the curves' lengths as they were added.
    float totalCurveLength() const { return _totalCurveLength; }
    const std::vector<KVTBezierCurve>& bezierCurves() const { return _bezierCurves; }

    void AddBezierCurve(KVTBezierCurve curve);

    // The point at t (0 the start, 1 the end, clamped); the origin for a path
    // without curves.
    Engine::Vector3 GetPointOnPath(float t) const;
    // The tangent of the curve at t, not normalised; t is not clamped (beyond
    // either end the first or last curve is extrapolated). Zero for a path
    // without curves.
    Engine::Vector3 GetTangentAlongPath(float t) const;
    void GetPointAndTanAlongPath(float t, Engine::Vector3& point, Engine::Vector3& tangent) const;
    // n points at t = i / n for i = 0 to n - 1 (the end itself is not sampled);
    // none for n of 0 or less.
    std::vector<Engine::Vector2> GetPointsAlongPath(int n) const;

private:
    struct Location {
        const KVTBezierCurve* curve = nullptr;
        float localT = 0.0f;
    };
    // The curve that the distance d along the path falls on, with the curve's
    // own parameter there.
    Location Locate(float d) const;

    int _totalCurves = 0;
    Engine::Vector2 _startPoint;
    std::vector<KVTBezierCurve> _bezierCurves;
    float _totalCurveLength = 0.0f;
};

}  // namespace KVT::Common
