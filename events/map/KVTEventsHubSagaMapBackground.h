#pragma once
// What lies behind an events map: the base background places itself far
// behind; the holiday one shows its picture under a vignette and scrolls the
// picture's pattern through its material as the map scrolls, the travel
// ones tint their base and gradient and cover the camera.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"

namespace Engine {
class Camera;
class Material;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace KVT::Events {

class KVTEventsHubSagaMapConfigData;

class KVTEventsHubSagaMapBackground {
public:
    static constexpr float BACKGROUND_Z_DEPTH = 300.0f;
    virtual ~KVTEventsHubSagaMapBackground() = default;

    // The background's own camera, drawing the background's layer behind the
    // map's; sized with the map's cameras. None until the scene gives it.
    Engine::Handle<Engine::Camera> backgroundCamera;

    bool isInitialized = false;
    bool active = true;
    float z = 0.0f;
    float width = 0.0f, height = 0.0f;  // the rectangle it fills, world units

    virtual void InitBackground();
    virtual void UpdateBackgroundWithConfigData(const KVTEventsHubSagaMapConfigData* /*config*/) {}
    virtual void ResizeWithRect(float rectWidth, float rectHeight);
    virtual void UpdateMaterialOffset(float /*offset*/) {}
};

class KVTHolidayEventsSagaMapBackground : public KVTEventsHubSagaMapBackground {
public:
    // The background's picture and the vignette over it: the renderers of
    // the background's scene objects, none until those are made.
    Engine::Handle<Engine::SpriteRenderer> backgroundSpriteRenderer, backgroundVignette;
    Engine::Vector2 textureOffset;
    // The background renderer's own material: its main texture offset
    // scrolls the pattern.
    std::shared_ptr<Engine::Material> backgroundMaterial;
    float scrollSpeed = 0.1f;
    // The picture a configuration names (given with the renderers); the
    // name last shown, empty while the template's own picture shows.
    std::function<std::shared_ptr<const Engine::Texture>(const std::string&)> pictureNamed;
    std::string backgroundSprite;

    void InitBackground() override;
    void UpdateBackgroundWithConfigData(const KVTEventsHubSagaMapConfigData* config) override;
    void ResizeWithRect(float rectWidth, float rectHeight) override;
    void UpdateMaterialOffset(float offset) override;
    // Shows `picture` on the background renderer, its material drawing it
    // repeated (a picture that does not repeat is copied once into one that does).
    void ShowPicture(std::shared_ptr<const Engine::Texture> picture);
};

// A sprite that covers the background: its size in pixels and the scale.
struct KVTSagaMapCoverSprite {
    std::string sprite;
    float pixelWidth = 0.0f, pixelHeight = 0.0f, pixelsPerUnit = 100.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    Engine::Color color = Engine::Color::White();
};

template <typename Config>
class KVTTravelMapBackground : public KVTEventsHubSagaMapBackground {
public:
    KVTSagaMapCoverSprite baseSpriteRenderer, gradientSpriteRenderer;
    void UpdateBackgroundWithConfigData(const KVTEventsHubSagaMapConfigData* config) override;
    void ResizeWithRect(float rectWidth, float rectHeight) override;
};

}  // namespace KVT::Events

namespace KVT::Events {
class KVTTravelEventsSagaMapConfigData;
class KVTTravelSouvenirEventsSagaMapConfigData;
class KVTTravelEventsSagaMapBackground
    : public KVTTravelMapBackground<KVTTravelEventsSagaMapConfigData> {};
class KVTTravelSouvenirEventsSagaMapBackground
    : public KVTTravelMapBackground<KVTTravelSouvenirEventsSagaMapConfigData> {};
}  // namespace KVT::Events
