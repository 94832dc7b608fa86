/*
 * Skins a mesh into world space and adds its triangles, sorted for the list's camera, to a draw
 * list. Bounds and drawing both skin afresh on each call, so they follow the bones as they stand,
 * and both write the same mutable buffers, so one renderer must not be used from two threads at
 * once.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldBounds.h"

namespace Engine {

void SkinnedMeshRenderer::SetBones(std::vector<Handle<Object>> bones,
                                   std::vector<Matrix4x4> bindPoses) {
    // Keeps the two lists the same length, as skinning indexes both by bone.
    bindPoses.resize(bones.size());
    bones_ = std::move(bones);
    bindPoses_ = std::move(bindPoses);
}

// The result is valid until the next call, which refills the same buffer.
const std::vector<Vector3>& SkinnedMeshRenderer::SkinnedVertices() const {
    skinned_.clear();
    if (!mesh_) return skinned_;
    const Matrix4x4& root = GetTransform().LocalToWorld();
    skin_.resize(bones_.size());
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        const Object* bone = bones_[b].Get();
        // Read right to left: the bind pose takes a vertex from this object's space into the
        // bone's, then the bone's current transform takes it to the world.
        skin_[b] = bone ? bone->GetTransform().LocalToWorld() * bindPoses_[b] : root;
    }
    SkinVertices(mesh_->Vertices(), weights_, skin_, skinned_);
    // Vertices without weights follow the root.
    for (std::size_t i = weights_.size(); i < skinned_.size(); ++i)
        skinned_[i] = root.MultiplyPoint3x4(mesh_->Vertices()[i]);
    return skinned_;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const std::vector<Vector3>& v = SkinnedVertices();
    if (v.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    // Starts at a real vertex so that the box does not stretch to the world origin.
    Bounds b(v[0], Vector3::Zero());
    for (const Vector3& p : v) b.Encapsulate(p);
    return b;
}

bool SkinnedMeshRenderer::AddTo(DrawList& list) const {
    if (!mesh_) return false;
    const std::vector<Vector3>& world = SkinnedVertices();
    if (world.empty()) return false;
    SortTrianglesBackToFront(world, mesh_->Triangles(), list.Camera().WorldToCamera(), sorted_,
                             depths_);
    const std::vector<Vector4>& uv4 = mesh_->UVs(0);
    uvs_.resize(uv4.size());
    for (std::size_t i = 0; i < uv4.size(); ++i) uvs_[i] = {uv4[i].x, uv4[i].y};
    const Material& material = MaterialForDrawing();
    // Identity, because the vertices are already in world space.
    return list.AddGeometry(world, uvs_, mesh_->Colors(), sorted_, Matrix4x4::Identity(), material,
                            Key(), colour_, material.Cull());
}

}  // namespace Engine
