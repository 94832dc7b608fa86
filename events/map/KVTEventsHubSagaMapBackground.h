#pragma once
// What lies behind an events map: the base background places itself far
// behind; the holiday one shows its sprite and scrolls its pattern with the
// map, the travel ones tint their base and gradient and cover the camera.
#include <string>

#include "engine/math/Color.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"

namespace KVT::Events {

class KVTEventsHubSagaMapConfigData;

class KVTEventsHubSagaMapBackground {
public:
    static constexpr float BACKGROUND_Z_DEPTH = 300.0f;
    virtual ~KVTEventsHubSagaMapBackground() = default;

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
    std::string backgroundSprite;
    bool hasRenderer = true;
    bool hasMaterial = true;
    float textureOffsetX = 0.0f, textureOffsetY = 0.0f;
    float scrollSpeed = 0.1f;
    float vignetteWidth = 0.0f, vignetteHeight = 0.0f;

    void UpdateBackgroundWithConfigData(const KVTEventsHubSagaMapConfigData* config) override;
    void ResizeWithRect(float rectWidth, float rectHeight) override;
    void UpdateMaterialOffset(float offset) override;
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
