/*
 * Copies the look and touch box of one card-like object onto another, and sets an object up as a
 * quad. Each part is copied only when both sides have that component; otherwise the target's part
 * stays as it was.
 */
#include "game/base/KVTMeshComponents.h"

#include <memory>

namespace KVT::Common {

void KVTMeshComponents::CopyMeshComponents(const KVTMeshComponents& source,
                                           const KVTMeshComponents& target,
                                           bool makeMaterialCopies) {
    if (source.filter() && target.filter()) {
        // The target gets a mesh of its own, so reshaping it leaves the source alone; a source
        // filter without a mesh empties the target's.
        target.filter()->SetSharedMesh(source.filter()->SharedMesh()
                                           ? std::make_shared<Engine::Mesh>(*source.mesh())
                                           : nullptr);
    }
    if (source.renderer() && target.renderer()) {
        const auto& material = source.renderer()->SharedMaterial();
        if (makeMaterialCopies && material) {
            target.renderer()->SetSharedMaterial(std::make_shared<Engine::Material>(*material));
        } else {
            // Without copies both renderers share one material, so a change to it shows on both. A
            // source without a material also ends here and clears the target's.
            target.renderer()->SetSharedMaterial(material);
        }
        target.renderer()->SetSortingOrder(source.renderer()->SortingOrder());
        target.renderer()->SetEnabled(source.renderer()->IsEnabled());
    }
    if (source.collider() && target.collider()) {
        target.collider()->size = source.collider()->size;
        target.collider()->offset = source.collider()->offset;
    }
}

KVTMeshComponents KVTMeshComponents::CreateQuad(Engine::Object& object, float width, float height) {
    KVTMeshComponents c;
    Engine::MeshFilter* filter = object.Find<Engine::MeshFilter>();
    if (filter == nullptr) filter = &object.Add<Engine::MeshFilter>();
    filter->SetQuad({width, height});
    Engine::MeshRenderer* renderer = object.Find<Engine::MeshRenderer>();
    if (renderer == nullptr) renderer = &object.Add<Engine::MeshRenderer>();
    c.meshFilter = filter;
    c.meshRenderer = renderer;
    // The collider handle stays empty even when the object has a box collider.
    return c;
}

}  // namespace KVT::Common
