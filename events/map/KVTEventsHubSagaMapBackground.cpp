#include "events/map/KVTEventsHubSagaMapBackground.h"

#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/sagamap/layout/KVTSagaMapScreenMath.h"

namespace KVT::Events {

void KVTEventsHubSagaMapBackground::InitBackground() {
    if (isInitialized) return;
    isInitialized = true;
    z = BACKGROUND_Z_DEPTH;
}

void KVTEventsHubSagaMapBackground::ResizeWithRect(float w, float h) {
    width = w;
    height = h;
}

void KVTHolidayEventsSagaMapBackground::UpdateBackgroundWithConfigData(
    const KVTEventsHubSagaMapConfigData* config) {
    const auto* holiday = dynamic_cast<const KVTHolidayEventsSagaMapConfigData*>(config);
    if (holiday && hasRenderer && !holiday->backgroundSprite.empty())
        backgroundSprite = holiday->backgroundSprite;
}

void KVTHolidayEventsSagaMapBackground::ResizeWithRect(float w, float h) {
    KVTEventsHubSagaMapBackground::ResizeWithRect(w, h);
    if (!hasRenderer) return;
    vignetteWidth = w;
    vignetteHeight = h;
}

void KVTHolidayEventsSagaMapBackground::UpdateMaterialOffset(float offset) {
    if (!hasMaterial) return;
    // The pattern drifts down against the map at a fraction of its speed.
    textureOffsetY += -1.0f * offset * scrollSpeed;
}

template <typename Config>
void KVTTravelMapBackground<Config>::UpdateBackgroundWithConfigData(
    const KVTEventsHubSagaMapConfigData* config) {
    const auto* own = dynamic_cast<const Config*>(config);
    if (!own) return;
    baseSpriteRenderer.color = own->backgroundBaseColor;
    gradientSpriteRenderer.color = own->backgroundGradientColor;
}

template <typename Config>
void KVTTravelMapBackground<Config>::ResizeWithRect(float w, float h) {
    KVTEventsHubSagaMapBackground::ResizeWithRect(w, h);
    for (auto* r : {&baseSpriteRenderer, &gradientSpriteRenderer}) {
        if (r->sprite.empty()) continue;
        const auto s =
            SagaMap::SpriteScaleToCover(w, h, r->pixelWidth, r->pixelHeight, r->pixelsPerUnit);
        r->scaleX = s.x;
        r->scaleY = s.y;
    }
}

template class KVTTravelMapBackground<KVTTravelEventsSagaMapConfigData>;
template class KVTTravelMapBackground<KVTTravelSouvenirEventsSagaMapConfigData>;

}  // namespace KVT::Events
