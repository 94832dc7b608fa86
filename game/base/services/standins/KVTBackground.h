#pragma once
// Stand-in for the table background: a quad behind the table showing the
// chosen background definition (here: its tint) at a given size.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/base/KVTMeshComponents.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTBackground : public Engine::Component {
public:
    void ChangeBackground(const KVTBackgroundDefinition* definition, float width, float height);
    // Nothing without a definition; otherwise the quad takes the new size.
    void SetBackgroundDimensions(float width, float height);
    void SetBackgroundColor(Engine::Color colour);
    Engine::MeshRenderer* meshRenderer() const { return _mesh.renderer(); }
    const KVTBackgroundDefinition* definition() const { return _definition; }

private:
    void EnsureQuad();

    const KVTBackgroundDefinition* _definition = nullptr;
    KVTMeshComponents _mesh;
};

}  // namespace KVT::Common
