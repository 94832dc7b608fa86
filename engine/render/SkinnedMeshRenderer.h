#pragma once
// Draws a mesh bent by bones: the bones are scene objects (moved by anything,
// an animation clip among them), each vertex follows up to four of them from
// its bind pose, and the skinned triangles are drawn farthest first for the
// camera that draws them. Skinning runs on the CPU once per draw into buffers
// that keep their capacity, so a playing figure does not allocate.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skinning.h"

namespace Engine {

class Mesh;
class Object;

class SkinnedMeshRenderer : public Renderer {
public:
    // The bind-pose mesh (positions in this object's space) whose UV set 0
    // and colours are drawn.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // Bone i moves the vertices that name index i; its bind pose is the
    // matrix from this object's space into the bone's space at binding.
    void SetBones(std::vector<Handle<Object>> bones, std::vector<Matrix4x4> bindPoses);
    // One a vertex; a vertex without one keeps its bind place.
    void SetBoneWeights(std::vector<BoneWeight> weights) { weights_ = std::move(weights); }
    std::size_t BoneCount() const { return bones_.size(); }
    Color GetColor() const { return colour_; }
    void SetColor(Color colour) { colour_ = colour; }

    // The vertices in world space as they are drawn now (a destroyed bone
    // leaves its vertices where the root puts them).
    const std::vector<Vector3>& SkinnedVertices() const;
    Bounds WorldBounds() const override;
    bool AddTo(DrawList& list) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Handle<Object>> bones_;
    std::vector<Matrix4x4> bindPoses_;
    std::vector<BoneWeight> weights_;
    Color colour_ = Color::White();
    // Per draw scratch.
    mutable std::vector<Matrix4x4> skin_;
    mutable std::vector<Vector3> skinned_;
    mutable std::vector<Vector2> uvs_;
    mutable std::vector<int> sorted_;
    mutable std::vector<std::pair<float, int>> depths_;
};

}  // namespace Engine
