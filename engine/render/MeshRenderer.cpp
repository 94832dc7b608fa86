/*
 * Looks up the mesh through the object's MeshFilter on each call, so a swapped mesh shows at once,
 * and passes it to the draw list with the transform, material and colour.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/WorldBounds.h"

namespace Engine {

const Mesh* MeshRenderer::GetMesh() const {
    const MeshFilter* filter = GetObject().Find<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = GetMesh();
    // Without a mesh the bounds shrink to a point at the object's position.
    if (!mesh) return Bounds(GetTransform().Position(), Vector3::Zero());
    return TransformBounds(mesh->GetBounds(), GetTransform().LocalToWorld());
}

bool MeshRenderer::AddTo(DrawList& list) const {
    const Mesh* mesh = GetMesh();
    if (!mesh) return false;
    return list.AddMesh(*mesh, GetTransform().LocalToWorld(), MaterialForDrawing(), Key(), colour_);
}

}  // namespace Engine
