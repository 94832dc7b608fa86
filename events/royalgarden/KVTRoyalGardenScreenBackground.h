#pragma once
// The garden's background: an optional quad filling the screen camera's
// world rectangle with the orientation's material, and sprite layers in front
// of it, each resized to that rectangle on every layout update, either
// stretched to it or covering it with its aspect kept (cropped on the longer
// side).
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Object;
class SpriteRenderer;
}  // namespace Engine

namespace KVT::Events::RoyalGarden {

enum class BackgroundSpriteScalingMode { PreserveAspect = 0, FitToScreen = 1 };

struct BackgroundSpriteRenderer {
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    BackgroundSpriteScalingMode scalingMode = BackgroundSpriteScalingMode::PreserveAspect;

    // Nothing without a renderer or a sprite; the orthographic size has no
    // effect on a sprite layer.
    void ResizeWithRect(const Engine::Rect& rect, float orthographicSize);
    void SetSprite(std::optional<Engine::Sprite> sprite);
    void SetSpriteColor(Engine::Color colour);
};

class KVTRoyalGardenScreenBackground {
public:
    static constexpr float MESH_Z_OFFSET = 2.0f;

    explicit KVTRoyalGardenScreenBackground(Engine::Object& visualsContainer)
        : visualsContainer_(&visualsContainer) {}

    // Adds a layer drawn behind the board.
    BackgroundSpriteRenderer& AddLayer(std::optional<Engine::Sprite> sprite,
                                       BackgroundSpriteScalingMode mode);
    // The quad's renderer (its object holds the mesh filter); set before
    // InitBackground.
    void SetMeshRenderer(Engine::MeshRenderer* renderer) { meshRenderer_ = renderer; }
    // With a quad: its own copy of the material and a new 1 x 1 quad mesh,
    // drawn from the first resize on.
    void InitBackground();
    void ResizeWithRect(const Engine::Rect& rect, float orthographicSize);
    void SetVisible(bool visible);
    // The quad's material, when there is a quad.
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);
    Engine::MeshRenderer* backgroundMeshRenderer() const { return meshRenderer_; }
    const std::vector<BackgroundSpriteRenderer>& backgroundSpriteRenderers() const {
        return layers_;
    }

private:
    Engine::Object* visualsContainer_;
    Engine::MeshRenderer* meshRenderer_ = nullptr;
    Engine::MeshFilter* meshFilter_ = nullptr;
    std::vector<BackgroundSpriteRenderer> layers_;
};

}  // namespace KVT::Events::RoyalGarden
