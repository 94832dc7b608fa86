#pragma once
// Holds the mesh that a MeshRenderer on the same object draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        quadSize_ = {};
    }

    // A new quad mesh of this size (see Mesh::Quad); the size of the last
    // quad made here, or zero.
    Vector2 QuadSize() const { return quadSize_; }
    void SetQuad(Vector2 size) {
        mesh_ = std::make_shared<Mesh>(Mesh::Quad(size.x, size.y));
        quadSize_ = size;
    }

    // Data field: "quad" [width, height]. Clones share the mesh.
    static void DescribeFields(FieldTable<MeshFilter>& t) {
        t.Property("quad", &MeshFilter::QuadSize, &MeshFilter::SetQuad).Cloned(&MeshFilter::mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
    Vector2 quadSize_;
};

}  // namespace Engine
