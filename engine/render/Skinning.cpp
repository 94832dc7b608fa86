/*
 * Two independent steps for bent meshes: blending vertex positions by bone matrices, and ordering
 * triangles by depth. Both write into vectors the caller passes in, and both pass over bad indices
 * instead of failing.
 */
#include "engine/render/Skinning.h"

#include <algorithm>

namespace Engine {

void SkinVertices(std::span<const Vector3> bind, std::span<const BoneWeight> weights,
                  std::span<const Matrix4x4> skin, std::vector<Vector3>& out) {
    out.resize(bind.size());
    const int boneCount = static_cast<int>(skin.size());
    for (std::size_t i = 0; i < bind.size(); ++i) {
        const Vector3 p = bind[i];
        if (i >= weights.size()) {
            out[i] = p;
            continue;
        }
        Vector3 sum{0, 0, 0};
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const int b = weights[i].bone[k];
            const float w = weights[i].weight[k];
            // Written as a negated comparison so that a NaN weight is skipped too.
            if (!(w > 0.0f) || b < 0 || b >= boneCount) continue;
            sum += skin[static_cast<std::size_t>(b)].MultiplyPoint3x4(p) * w;
            total += w;
        }
        // Dividing by the weights actually used keeps a vertex from shrinking towards the origin
        // when a slot is skipped. Bones giving x 2 at weight 0.5 and x 5 at 0.25 sum to 2.25; over
        // 0.75 that is 3.
        out[i] = total > 0.0f ? sum * (1.0f / total) : p;
    }
}

void SortTrianglesBackToFront(std::span<const Vector3> positions, std::span<const int> indices,
                              const Matrix4x4& worldToView, std::vector<int>& out,
                              std::vector<std::pair<float, int>>& depths) {
    depths.clear();
    const auto n = static_cast<int>(positions.size());
    const auto valid = [n](int i) { return i >= 0 && i < n; };
    // Leftover indices that make no full triangle are ignored: 7 indices give two triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // A triangle naming a missing vertex is left out, so the output can be shorter than the
        // input.
        if (!valid(a) || !valid(b) || !valid(c)) continue;
        const Vector3 centre =
            (positions[static_cast<std::size_t>(a)] + positions[static_cast<std::size_t>(b)] +
             positions[static_cast<std::size_t>(c)]) *
            (1.0f / 3.0f);
        depths.emplace_back(worldToView.MultiplyPoint3x4(centre).z, static_cast<int>(t));
    }
    // The triangle's place breaks ties, so the order is stable without the
    // buffer a stable sort would allocate.
    std::sort(depths.begin(), depths.end(), [](const auto& x, const auto& y) {
        // Depths 5, 9, 5 at places 0, 3, 6 come out as 3, 0, 6.
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    // Cleared before the indices are read below, so the output must not be the vector they view.
    out.clear();
    for (const auto& [depth, t] : depths) {
        const auto s = static_cast<std::size_t>(t);
        out.insert(out.end(), {indices[s], indices[s + 1], indices[s + 2]});
    }
}

}  // namespace Engine
