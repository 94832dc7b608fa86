#pragma once
// The CPU side of skinned meshes: blending bind-pose vertices by the bones'
// matrices, and ordering a mesh's triangles back to front for a camera (the
// rasteriser keeps no depth buffer, so a closed figure must draw its far side
// first).
#include <array>
#include <span>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Up to four bones move a vertex; weights of unused slots are 0.
struct BoneWeight {
    std::array<int, 4> bone{0, 0, 0, 0};
    std::array<float, 4> weight{1.0f, 0.0f, 0.0f, 0.0f};

    static BoneWeight Single(int boneIndex) { return {{boneIndex, 0, 0, 0}, {1, 0, 0, 0}}; }
};

// out[i] = the weighted sum of skin[bone] x bind[i]; the weights are taken
// over their own total, and a vertex with no usable bone (index out of range
// or all weights 0) keeps its bind position. `out` keeps its capacity.
void SkinVertices(std::span<const Vector3> bind, std::span<const BoneWeight> weights,
                  std::span<const Matrix4x4> skin, std::vector<Vector3>& out);

// The triangles of `indices` reordered so that the one whose centre lies
// farthest along the view's z comes first; equal depths keep their order.
// `depths` is scratch; both vectors keep their capacity.
void SortTrianglesBackToFront(std::span<const Vector3> positions, std::span<const int> indices,
                              const Matrix4x4& worldToView, std::vector<int>& out,
                              std::vector<std::pair<float, int>>& depths);

}  // namespace Engine
