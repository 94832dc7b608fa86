/*
 * Sets what is drawn behind an events map: its depth, its picture or colours from the
 * configuration, and its size from the rectangle passed in. Configurations are matched by
 * dynamic_cast, so a null one or one of another type changes nothing. The holiday map adds up its
 * scroll in textureOffset and writes it through the material its InitBackground keeps, so offset
 * updates before that call are ignored.
 */
#include "events/map/KVTEventsHubSagaMapBackground.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/sagamap/layout/KVTSagaMapScreenMath.h"
#include "foundations/logging/KVTLogger.h"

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

void KVTHolidayEventsSagaMapBackground::InitBackground() {
    KVTEventsHubSagaMapBackground::InitBackground();
    auto* renderer = backgroundSpriteRenderer.Get();
    if (!renderer) return;
    // GetMaterial goes first, its result unused; SharedMaterial then gives the pointer that
    // UpdateMaterialOffset writes through.
    renderer->GetMaterial();
    backgroundMaterial = renderer->SharedMaterial();
    textureOffset = backgroundMaterial->GetTextureOffset(Engine::Material::kMainTexture);
}

void KVTHolidayEventsSagaMapBackground::UpdateBackgroundWithConfigData(
    const KVTEventsHubSagaMapConfigData* config) {
    const auto* holiday = dynamic_cast<const KVTHolidayEventsSagaMapConfigData*>(config);
    if (!holiday || !backgroundSpriteRenderer || holiday->backgroundSprite.empty()) return;
    if (holiday->backgroundSprite == backgroundSprite) return;
    auto picture = pictureNamed ? pictureNamed(holiday->backgroundSprite) : nullptr;
    if (!picture) {
        Common::KVTLogger::LogError("The holiday map's background picture '" +
                                    holiday->backgroundSprite + "' cannot be found.");
        return;
    }
    // Recorded only once a picture was found, so a failed lookup is tried and logged again on the
    // next update, while a name already shown returns early.
    backgroundSprite = holiday->backgroundSprite;
    ShowPicture(std::move(picture));
}

void KVTHolidayEventsSagaMapBackground::ShowPicture(
    std::shared_ptr<const Engine::Texture> picture) {
    auto* renderer = backgroundSpriteRenderer.Get();
    if (!renderer || !picture) return;
    // The offset soon leaves the 0 to 1 range, where only a repeating texture carries the pattern
    // on. The picture is const and may be shared, so the wrap is changed on a copy.
    if (picture->Wrap() != Engine::TextureWrap::Repeat) {
        auto repeating = std::make_shared<Engine::Texture>(*picture);
        repeating->SetWrap(Engine::TextureWrap::Repeat);
        picture = std::move(repeating);
    }
    // The drawing size stays the rectangle's.
    renderer->SetSprite(Engine::Sprite::FromTexture(picture, static_cast<float>(picture->Width())));
    // The material draws the sprite's own picture, so the sprite never
    // needs a copy of it with the picture swapped in as the offset moves.
    renderer->GetMaterial().SetMainTexture(std::move(picture));
}

void KVTHolidayEventsSagaMapBackground::ResizeWithRect(float w, float h) {
    KVTEventsHubSagaMapBackground::ResizeWithRect(w, h);
    auto* renderer = backgroundSpriteRenderer.Get();
    if (!renderer) return;
    renderer->SetSize({w, h});
    if (auto* vignette = backgroundVignette.Get()) vignette->SetSize({w, h});
}

// Takes a step, not a position: with scrollSpeed 0.1, an offset of 2 lowers textureOffset.y by
// 0.2, and the steps add up.
void KVTHolidayEventsSagaMapBackground::UpdateMaterialOffset(float offset) {
    if (!backgroundMaterial) return;
    // The pattern drifts down against the map at a fraction of its speed.
    textureOffset += Engine::Vector2(0.0f, -1.0f) * (offset * scrollSpeed);
    backgroundMaterial->SetTextureOffset(Engine::Material::kMainTexture, textureOffset);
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
        // A layer without a sprite keeps its scale; one named later is fitted at the next resize.
        if (r->sprite.empty()) continue;
        const auto s =
            SagaMap::SpriteScaleToCover(w, h, r->pixelWidth, r->pixelHeight, r->pixelsPerUnit);
        r->scaleX = s.x;
        r->scaleY = s.y;
    }
}

// The template bodies live in this source file, so a further configuration type needs its own
// instantiation here to link.
template class KVTTravelMapBackground<KVTTravelEventsSagaMapConfigData>;
template class KVTTravelMapBackground<KVTTravelSouvenirEventsSagaMapConfigData>;

}  // namespace KVT::Events
