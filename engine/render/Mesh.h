#pragma once
// Geometry: vertex positions, normals, tangents (xyz and a handedness sign in
// w), up to four texture-coordinate sets of two to four components, vertex
// colours, and triangles as index triples. The renderer does not light, so
// normals and tangents are kept for the code that reads them. Attribute
// arrays other than positions are optional; when given they have one entry a
// vertex. The version changes on every edit, so caches know when to rebuild.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Mesh {
public:
    static constexpr int kMaxUvSets = 4;

    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Positions; recomputes the bounds. Attribute arrays of another length are
    // dropped, and triangles that refer past the end are removed.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    // Texture coordinates of set 0..3 with 2, 3 or 4 components (missing ones
    // read as 0). An empty array clears the set. False (nothing changes) for a
    // bad set index or a length other than the vertex count.
    bool SetUVs(int set, const std::vector<Vector2>& uvs);
    bool SetUVs(int set, const std::vector<Vector3>& uvs);
    bool SetUVs(int set, std::vector<Vector4> uvs, int components = 4);
    // Empty when the set is absent.
    const std::vector<Vector4>& UVs(int set) const;
    // 0 when the set is absent.
    int UvComponents(int set) const;

    // One colour a vertex (an empty array clears them: white is drawn). False
    // for another length.
    bool SetColors(std::vector<Color> colors);
    const std::vector<Color>& Colors() const { return colors_; }

    // One normal, one tangent a vertex (an empty array clears them). False for
    // another length.
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector3>& Normals() const { return normals_; }
    bool SetTangents(std::vector<Vector4> tangents);
    const std::vector<Vector4>& Tangents() const { return tangents_; }

    // Index triples into the vertices. False (nothing changes) when the count is
    // not a multiple of three or an index is out of range.
    bool SetTriangles(std::vector<int> triangles);
    const std::vector<int>& Triangles() const { return triangles_; }

    const Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();
    void Clear();

    std::uint64_t Version() const { return version_; }

    // A quad of the given size centred on the origin in the xy plane, facing a
    // camera that looks along +z: vertices bottom-left, top-left, top-right,
    // bottom-right, UV set 0 the unit square.
    static Mesh Quad(float width, float height);

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::array<std::vector<Vector4>, kMaxUvSets> uvs_;
    std::array<std::uint8_t, kMaxUvSets> uvComponents_{};
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

}  // namespace Engine
