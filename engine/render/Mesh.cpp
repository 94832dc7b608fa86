/*
 * Holds a mesh's vertex and index arrays and keeps them consistent with each other. The position
 * count is the length that UVs, colours, normals, tangents and triangle indices are checked
 * against, so SetVertices comes first when a mesh is built. The setters that return false leave
 * the mesh untouched, version included. Successful edits to the geometry raise version_.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {
namespace {
// UVs returns a reference, so a bad set index needs an empty array that outlives the call.
const std::vector<Vector4> kNoUvs;

// One entry a vertex, or none.
template <typename T>
bool SetPerVertex(std::vector<T>& field, std::vector<T> values, std::size_t vertices,
                  std::uint64_t& version) {
    // An empty array passes for any vertex count and clears the field. The test runs before the
    // move, so a refused call changes nothing.
    if (!values.empty() && values.size() != vertices) return false;
    field = std::move(values);
    ++version;
    return true;
}
}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    const size_t n = vertices_.size();
    // Only lengths are compared: replacing four positions by four others keeps UVs, colours and
    // normals as they were, and normals are not recomputed.
    for (int s = 0; s < kMaxUvSets; ++s) {
        if (uvs_[s].size() != n) {
            uvs_[s].clear();
            uvComponents_[s] = 0;
        }
    }
    if (colors_.size() != n) colors_.clear();
    if (normals_.size() != n) normals_.clear();
    if (tangents_.size() != n) tangents_.clear();
    const int count = static_cast<int>(n);
    bool valid = std::all_of(triangles_.begin(), triangles_.end(),
                             [count](int i) { return i >= 0 && i < count; });
    // Bad indices cost the whole triangle. Cutting a quad {0,1,2, 0,2,3} to three vertices keeps
    // 0,1,2 and drops 0,2,3.
    if (!valid) {
        std::vector<int> kept;
        for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
            if (std::all_of(&triangles_[t], &triangles_[t] + 3,
                            [count](int i) { return i >= 0 && i < count; }))
                kept.insert(kept.end(), &triangles_[t], &triangles_[t] + 3);
        }
        triangles_ = std::move(kept);
    }
    // Raises version_ too, so no separate increment is needed here.
    RecalculateBounds();
}

bool Mesh::SetUVs(int set, const std::vector<Vector2>& uvs) {
    std::vector<Vector4> wide(uvs.size());
    for (size_t i = 0; i < uvs.size(); ++i) wide[i] = {uvs[i].x, uvs[i].y, 0, 0};
    // The moved Vector4 array selects the overload below, which does the checks.
    return SetUVs(set, std::move(wide), 2);
}

bool Mesh::SetUVs(int set, const std::vector<Vector3>& uvs) {
    std::vector<Vector4> wide(uvs.size());
    for (size_t i = 0; i < uvs.size(); ++i) wide[i] = {uvs[i], 0};
    return SetUVs(set, std::move(wide), 3);
}

bool Mesh::SetUVs(int set, std::vector<Vector4> uvs, int components) {
    if (set < 0 || set >= kMaxUvSets || components < 2 || components > 4) return false;
    if (!uvs.empty() && uvs.size() != vertices_.size()) return false;
    // Must read uvs before the next line moves it away.
    uvComponents_[set] = uvs.empty() ? 0 : static_cast<std::uint8_t>(components);
    uvs_[set] = std::move(uvs);
    ++version_;
    return true;
}

const std::vector<Vector4>& Mesh::UVs(int set) const {
    return set >= 0 && set < kMaxUvSets ? uvs_[set] : kNoUvs;
}

int Mesh::UvComponents(int set) const {
    return set >= 0 && set < kMaxUvSets ? uvComponents_[set] : 0;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    return SetPerVertex(colors_, std::move(colors), vertices_.size(), version_);
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    return SetPerVertex(normals_, std::move(normals), vertices_.size(), version_);
}

bool Mesh::SetTangents(std::vector<Vector4> tangents) {
    return SetPerVertex(tangents_, std::move(tangents), vertices_.size(), version_);
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    const int count = VertexCount();
    if (triangles.size() % 3 != 0) return false;
    if (!std::all_of(triangles.begin(), triangles.end(),
                     [count](int i) { return i >= 0 && i < count; }))
        return false;
    triangles_ = std::move(triangles);
    ++version_;
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
    } else {
        // Starting from a vertex, not from zero, keeps the origin out of the box of a mesh that
        // lies elsewhere.
        Vector3 lo = vertices_[0], hi = vertices_[0];
        for (const Vector3& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        bounds_ = Bounds::MinMax(lo, hi);
    }
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    for (auto& set : uvs_) set.clear();
    uvComponents_.fill(0);
    colors_.clear();
    normals_.clear();
    tangents_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    // Counts on instead of restarting at 0, so a cache holding an older number still sees a
    // change.
    ++version_;
}

Mesh Mesh::Quad(float width, float height) {
    Mesh mesh("Quad");
    const float w = width * 0.5f, h = height * 0.5f;
    // Positions go in first, because the two calls below are checked against their count. A 2 by 1
    // quad gets corners at x ±1 and y ±0.5.
    mesh.SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}});
    mesh.SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace Engine
