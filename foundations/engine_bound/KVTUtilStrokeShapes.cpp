#include "foundations/engine_bound/KVTUtilStrokeShapes.h"

#include <algorithm>
#include <cmath>

namespace KVT::Common::KVTUtil {
namespace {

using Engine::Vector3;

constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float RAD_TO_DEG = 57.29578f;
constexpr float MIN_SEGMENT_LENGTH = 0.00001f;
// An open side of a box in the shape tests.
constexpr float OPEN_MAX = 2147483648.0f;
constexpr float OPEN_MIN = -2147483648.0f;

Vector3 UnitOrZero(Vector3 v) {
    const float m = v.Magnitude();
    return m < MIN_SEGMENT_LENGTH ? Vector3::Zero() : v / m;
}

// A ray whose direction is taken as given (Engine::Ray would normalise it).
Engine::Ray MakeRay(Vector3 origin, Vector3 direction) {
    Engine::Ray ray;
    ray.origin = origin;
    ray.direction = direction;
    return ray;
}

}  // namespace

float GetTotalLengthOfAllLineSegments(std::span<const Vector3> lineSegments) {
    float total = 0.0f;
    for (std::size_t i = 1; i < lineSegments.size(); ++i) {
        total += Vector3::Distance(lineSegments[i - 1], lineSegments[i]);
    }
    return total;
}

Engine::Ray GetRayAtDistanceAlongLineSegments(std::span<const Vector3> lineSegments,
                                              float distance) {
    const std::size_t count = lineSegments.size();
    if (count < 2) {
        return MakeRay(count == 1 ? lineSegments[0] : Vector3::Zero(), Vector3::Zero());
    }
    std::size_t segment = 0;
    float t = 0.0f;
    if (!(distance <= 0.0f)) {
        bool found = false;
        float before = 0.0f;
        for (std::size_t k = 0; k + 1 < count; ++k) {
            const float length = Vector3::Distance(lineSegments[k], lineSegments[k + 1]);
            if (before + length >= distance) {
                segment = k;
                t = length > 0.0f ? (distance - before) / length : 0.0f;
                found = true;
                break;
            }
            before += length;
        }
        if (!found) {
            segment = count - 2;
            t = 1.0f;
        }
    }
    const Vector3 from = lineSegments[segment];
    const Vector3 to = lineSegments[segment + 1];
    return MakeRay(Vector3::LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f)),
                   UnitOrZero(to - from));
}

std::vector<Vector3> FindShapeVertices(std::span<const Vector3> shapePoints,
                                       float minAngleDegreesToBeConsideredVertex,
                                       int numLineSegmentsToDivideInto,
                                       float findVertexWindowSizeRatio) {
    std::vector<Vector3> result;
    if (shapePoints.empty()) return result;
    result.push_back(shapePoints.front());

    const float totalLength = GetTotalLengthOfAllLineSegments(shapePoints);
    const float window = totalLength * findVertexWindowSizeRatio;
    const float step = totalLength / static_cast<float>(numLineSegmentsToDivideInto);
    const float minCos = std::cos(minAngleDegreesToBeConsideredVertex * DEG_TO_RAD);

    if (totalLength > 2.0f * window) {
        float d = window;
        float e = 2.0f * window;
        do {
            const float passStart = d;
            const Vector3 u = GetRayAtDistanceAlongLineSegments(shapePoints, d).direction;
            const Vector3 v = GetRayAtDistanceAlongLineSegments(shapePoints, e).direction;
            if (Vector3::Dot(u, v) <= minCos) {
                result.push_back(
                    GetRayAtDistanceAlongLineSegments(shapePoints, d + window / 2.0f).origin);
                d = e;
            }
            d = d + step;
            e = d + window;
            // A step that does not move the window on (a count of 0 or less, or
            // one too fine for single precision) ends the scan instead of
            // repeating the same window for ever.
            if (!(d > passStart)) break;
        } while (e < totalLength);
    }

    result.push_back(shapePoints.back());
    return result;
}

Vector3 FindMidpointOfPoints(std::span<const Vector3> points) {
    if (points.empty()) return Vector3::Zero();
    Vector3 sum;
    for (const Vector3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

int FindBottomLeftMostVertexIndex(std::span<const Vector3> vertices, Vector3 midPoint) {
    const Vector3 diagonal(0.7071068f, 0.7071068f, 0.0f);
    float bestAngle = 9999.0f;
    int bestIndex = -1;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 toMid = UnitOrZero(midPoint - vertices[i]);
        const float lengths = toMid.Magnitude() * diagonal.Magnitude();
        float angle = 0.0f;
        if (!(lengths < 1e-15f)) {
            angle = std::acos(std::clamp(Vector3::Dot(toMid, diagonal) / lengths, -1.0f, 1.0f)) *
                    RAD_TO_DEG;
        }
        if (angle < bestAngle) {
            bestAngle = angle;
            bestIndex = static_cast<int>(i);
        }
    }
    return bestIndex;
}

void ReorderListStartingWithIndex(std::vector<Vector3>& points, int index) {
    const long long count = static_cast<long long>(points.size());
    if (count == 0) return;
    const long long shift = ((index % count) + count) % count;
    std::rotate(points.begin(), points.begin() + shift, points.end());
}

bool IsPointInsideRect(Vector3 p, float minX, float maxX, float minY, float maxY) {
    return minX < p.x && p.x < maxX && minY < p.y && p.y < maxY;
}

bool IsShapeA5PointedStar(std::span<const Vector3> points) {
    if (points.size() < 5) return false;
    std::vector<Vector3> p(points.begin(), points.begin() + 5);
    const Vector3 mid = FindMidpointOfPoints(p);
    ReorderListStartingWithIndex(p, FindBottomLeftMostVertexIndex(p, mid));

    const float crossingFloor = std::max(p[0].y, p[2].y);
    return IsPointInsideRect(p[0], OPEN_MIN, p[1].x, OPEN_MIN, p[3].y) &&
           IsPointInsideRect(p[1], p[0].x, p[2].x, std::max(p[3].y, p[4].y), OPEN_MAX) &&
           IsPointInsideRect(p[2], p[1].x, OPEN_MAX, OPEN_MIN, std::min(p[3].y, p[4].y)) &&
           IsPointInsideRect(p[3], OPEN_MIN, p[1].x, crossingFloor, p[1].y) &&
           IsPointInsideRect(p[4], p[1].x, OPEN_MAX, crossingFloor, p[1].y);
}

bool IsShapeAW(std::span<const Vector3> points) {
    if (points.size() < 5) return false;
    const Vector3 p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3], p4 = points[4];
    const float outerTop = std::max(p0.y, p4.y);
    const float endTolerance = (outerTop - std::min(p1.y, p3.y)) * 0.4f;
    return IsPointInsideRect(p1, p0.x, p2.x, OPEN_MIN, p2.y) &&
           IsPointInsideRect(p2, p1.x, p3.x, std::max(p1.y, p3.y),
                             outerTop + 0.15f * (p0.y - p1.y)) &&
           IsPointInsideRect(p3, p2.x, p4.x, OPEN_MIN, p2.y) &&
           IsPointInsideRect(p4, p3.x, OPEN_MAX, p0.y - endTolerance, p0.y + endTolerance);
}

}  // namespace KVT::Common::KVTUtil
