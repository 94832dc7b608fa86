#pragma once
// Recognises shapes drawn in one continuous stroke: the stroke's sampled points
// are reduced to its corner points, and five corners are tested for a
// five-pointed star or a W. Points use x (rightwards) and y (upwards); lengths
// are 3D Euclidean in single precision.
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace KVT::Common::KVTUtil {

// The start, every corner found and the end of the stroke, in stroke order. A
// corner is where the stroke's direction turns by at least the minimum angle
// within a window of findVertexWindowSizeRatio of its length; the window moves
// in steps of 1 / numLineSegmentsToDivideInto of the length (no steps when that
// count is 0 or less, so only the first window is tested).
std::vector<Engine::Vector3> FindShapeVertices(std::span<const Engine::Vector3> shapePoints,
                                               float minAngleDegreesToBeConsideredVertex,
                                               int numLineSegmentsToDivideInto,
                                               float findVertexWindowSizeRatio);

// The sum of the distances between consecutive points; 0 for fewer than two.
float GetTotalLengthOfAllLineSegments(std::span<const Engine::Vector3> lineSegments);

// The point at `distance` along the polyline with the unit direction of the
// segment it lies on (zero for a segment shorter than 0.00001). Distances
// outside the polyline give its start or end. A polyline of fewer than two
// points gives its only point (or the origin) with a zero direction.
Engine::Ray GetRayAtDistanceAlongLineSegments(std::span<const Engine::Vector3> lineSegments,
                                              float distance);

// The mean of the points; the origin for none.
Engine::Vector3 FindMidpointOfPoints(std::span<const Engine::Vector3> points);

// The index of the vertex lying most nearly down and to the left of midPoint
// (the first one on ties); -1 when there are no vertices.
int FindBottomLeftMostVertexIndex(std::span<const Engine::Vector3> vertices,
                                  Engine::Vector3 midPoint);

// Rotates the list in place so that element i becomes the old element
// (index + i) mod count; a negative index rotates the other way.
void ReorderListStartingWithIndex(std::vector<Engine::Vector3>& points, int index);

// Strictly inside on both axes.
bool IsPointInsideRect(Engine::Vector3 p, float minX, float maxX, float minY, float maxY);

// Whether the first five points form a star drawn from its bottom-left point up
// to the top, down to the bottom right, across to the left and across to the
// right (started at any of its corners, turning the same way).
bool IsShapeA5PointedStar(std::span<const Engine::Vector3> points);

// Whether the first five points, in stroke order, form a W drawn from its top
// left: down, up to a middle peak, down again and up to about the start height.
bool IsShapeAW(std::span<const Engine::Vector3> points);

}  // namespace KVT::Common::KVTUtil
