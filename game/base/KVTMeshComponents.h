#pragma once
// The mesh, its filter and its renderer of a card-like object (the card quad,
// its shadow, a stack's card spot), and the box collider of those that can be
// touched.
#include "engine/core/Handle.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace KVT::Common {

struct KVTMeshComponents {
    Engine::MeshRenderer* renderer() const { return meshRenderer.Get(); }
    Engine::MeshFilter* filter() const { return meshFilter.Get(); }
    Engine::BoxCollider2D* collider() const { return boxCollider.Get(); }
    // The collider as the kind asked for; none when it is of another kind.
    template <typename ColliderType>
    ColliderType* GetCollider() const {
        return dynamic_cast<ColliderType*>(static_cast<Engine::Collider2D*>(boxCollider.Get()));
    }
    Engine::Mesh* mesh() const {
        Engine::MeshFilter* f = meshFilter.Get();
        return f ? f->SharedMesh().get() : nullptr;
    }
    // The source's mesh (copied), material (copied when asked) and touch box
    // onto the target's components.
    static void CopyMeshComponents(const KVTMeshComponents& source, const KVTMeshComponents& target,
                                   bool makeMaterialCopies);
    // A mesh filter holding a new quad of that size and a renderer, added to the
    // object (or the ones it already has).
    static KVTMeshComponents CreateQuad(Engine::Object& object, float width, float height);

    Engine::Handle<Engine::MeshRenderer> meshRenderer;
    Engine::Handle<Engine::MeshFilter> meshFilter;
    Engine::Handle<Engine::BoxCollider2D> boxCollider;
};

}  // namespace KVT::Common
