#pragma once
// The mesh, its filter and its renderer of a card-like object: the card quad,
// its shadow, a stack's card spot.
#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace KVT::Common {

struct KVTMeshComponents {
    Engine::MeshRenderer* renderer() const { return meshRenderer.Get(); }
    Engine::MeshFilter* filter() const { return meshFilter.Get(); }
    Engine::Mesh* mesh() const {
        Engine::MeshFilter* f = meshFilter.Get();
        return f ? f->SharedMesh().get() : nullptr;
    }
    // The source's mesh (shared) and material (copied when asked) onto the
    // target's components.
    static void CopyMeshComponents(const KVTMeshComponents& source, const KVTMeshComponents& target,
                                   bool makeMaterialCopies);
    // A mesh filter holding a new quad of that size and a renderer, added to the
    // object (or the ones it already has).
    static KVTMeshComponents CreateQuad(Engine::Object& object, float width, float height);

    Engine::Handle<Engine::MeshRenderer> meshRenderer;
    Engine::Handle<Engine::MeshFilter> meshFilter;
};

}  // namespace KVT::Common
