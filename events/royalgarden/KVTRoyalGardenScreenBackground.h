#pragma once
// The garden's background: sprite layers behind the board, each resized to
// the screen camera's world rectangle on every layout update, either
// stretched to it or covering it with its aspect kept (cropped on the longer
// side).
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace Engine {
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
    void InitBackground();
    void ResizeWithRect(const Engine::Rect& rect, float orthographicSize);
    void SetVisible(bool visible);
    const std::vector<BackgroundSpriteRenderer>& backgroundSpriteRenderers() const {
        return layers_;
    }

private:
    Engine::Object* visualsContainer_;
    std::vector<BackgroundSpriteRenderer> layers_;
};

}  // namespace KVT::Events::RoyalGarden
