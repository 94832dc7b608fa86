#pragma once
// The picture behind the map: its texture scrolls with the map's speed, and
// it is sized to the rectangle the playfield gives its camera once it has
// been set up.
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"

namespace KVT::SagaMap {

class KVTSagaMapBackground {
public:
    static constexpr float BACKGROUND_Z_DEPTH = 300.0f;
    static constexpr float SCROLL_SPEED_PORTRAIT = 0.1f;

    float scrollSpeed = 0.1f;

    // Once only: the background's depth and the texture's starting offset.
    void InitBackground(KVTMapPoint startingOffset = {});
    void SetBackgroundTexture(const std::string& texture) { texture_ = texture; }
    // Ignored before InitBackground.
    void ResizeWithRect(float width, float height);
    void UpdateMaterialOffset(float offset);
    // The camera that draws the background, as the scene gives it.
    void SetBackgroundCamera(Engine::Camera* camera) { backgroundCamera_ = camera; }
    Engine::Camera* backgroundCamera() const { return backgroundCamera_.Get(); }

    bool isInitialized() const { return initialized_; }
    KVTMapPoint textureOffset() const { return textureOffset_; }
    float width() const { return width_; }
    float height() const { return height_; }
    float depth() const { return depth_; }
    const std::string& texture() const { return texture_; }

private:
    Engine::Handle<Engine::Camera> backgroundCamera_;
    bool initialized_ = false;
    KVTMapPoint textureOffset_;
    float width_ = 0.0f, height_ = 0.0f, depth_ = 0.0f;
    std::string texture_;
};

}  // namespace KVT::SagaMap
