#pragma once
// The table background: a quad behind the table showing the chosen
// background's texture, cropped or stretched to the view by the definition's
// rules and turned by -90 degrees where the definition asks for it in
// landscape. It holds one loaded texture at a time.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/base/KVTMeshComponents.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace Engine {
class Texture;
}

namespace KVT::Common {

class KVTBackground : public Engine::Component {
public:
    // Shows the definition at the view's size; with none the texture shown
    // before stays, untinted, at its size.
    void ChangeBackground(KVTBackgroundDefinition* definition, float width, float height);
    // Puts the texture and tint on the quad's material; no texture changes
    // nothing.
    void SetBackgroundTexture(std::shared_ptr<const Engine::Texture> texture, Engine::Color tint);
    // Nothing without a definition; otherwise reloads when the definition
    // asks, turns the quad as needed and rebuilds it with the texture
    // rectangle for that size.
    void SetBackgroundDimensions(float width, float height);
    void ReloadBackground();
    void SetBackgroundColor(Engine::Color colour);

    Engine::MeshRenderer* meshRenderer() const { return _mesh.renderer(); }
    Engine::MeshFilter* meshFilter() const { return _mesh.filter(); }
    const KVTBackgroundDefinition* definition() const { return bgDefinition; }
    const std::shared_ptr<const Engine::Texture>& loadedBackgroundAsset() const { return _loaded; }

    void OnDestroyed() override;

private:
    void EnsureQuad();
    void LoadTexture();

    KVTBackgroundDefinition* bgDefinition = nullptr;
    std::shared_ptr<const Engine::Texture> _loaded;
    KVTMeshComponents _mesh;
};

}  // namespace KVT::Common
