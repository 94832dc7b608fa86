#pragma once
// A smooth path through a list of points as a chain of cubic Bezier curves
// built from Hermite (with curvature 0.5, Catmull-Rom) tangents.
#include <array>
#include <vector>

namespace KVT::SagaMap {

struct KVTPoint3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    friend KVTPoint3 operator+(KVTPoint3 a, KVTPoint3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend KVTPoint3 operator-(KVTPoint3 a, KVTPoint3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend KVTPoint3 operator*(KVTPoint3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    bool operator==(const KVTPoint3&) const = default;
};

using KVTCubicControlPoints = std::array<KVTPoint3, 4>;

// Empty for fewer than two points.
std::vector<KVTPoint3> CalculateHermiteTangents(const std::vector<KVTPoint3>& points,
                                                float curvature = 0.5f);
KVTCubicControlPoints HermiteToCubicBezier(KVTPoint3 start, KVTPoint3 startTangent,
                                           KVTPoint3 endTangent, KVTPoint3 end);
// The curves of the path: none below two points, one straight curve for two
// (its inner control points on the thirds of the line).
std::vector<KVTCubicControlPoints> SplineToBezierCurves(const std::vector<KVTPoint3>& points,
                                                        float curvature = 0.5f);

}  // namespace KVT::SagaMap
