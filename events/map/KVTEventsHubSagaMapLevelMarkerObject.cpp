/*
 * Builds a marker's scene object with a child pin sprite and copies a marker's state onto it.
 * Create makes the object inactive and remembers the pin's first sprite, and Follow then moves,
 * scales and shows it from the marker it is given. The name last looked up is kept between calls,
 * so the picture is changed on a new name and not on every call.
 */
#include "events/map/KVTEventsHubSagaMapLevelMarkerObject.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "events/map/KVTEventsHubSagaMapLevelMarker.h"

namespace KVT::Events {

KVTEventsHubSagaMapLevelMarkerObject& KVTEventsHubSagaMapLevelMarkerObject::Create(
    Engine::World& world, Engine::Object& parent,
    const std::shared_ptr<const Engine::Texture>& picture, float width, float height,
    int sortingOrder, PictureLookup lookup) {
    auto& object = world.CreateObject("LevelMarker", parent);
    auto& marker = object.Add<KVTEventsHubSagaMapLevelMarkerObject>();
    auto& pin = world.CreateObject("MarkerSprite", object);
    auto& sprite = pin.Add<Engine::SpriteRenderer>();
    // Without a picture the renderer keeps its own sprite, and that becomes the default below.
    if (picture)
        sprite.SetSprite(
            Engine::Sprite::FromTexture(picture, static_cast<float>(picture->Width())));
    sprite.SetSize({width, height});
    sprite.SetSortingOrder(sortingOrder);
    marker.markerSprite = Engine::Handle<Engine::SpriteRenderer>(&sprite);
    // Taken after the picture is set, as Follow returns to this sprite when a name is empty or
    // finds no picture.
    marker.defaultSprite_ = sprite.GetSprite();
    marker.lookup_ = std::move(lookup);
    // Hidden until Follow is given an active marker.
    object.SetActive(false);
    return marker;
}

void KVTEventsHubSagaMapLevelMarkerObject::Follow(const KVTEventsHubSagaMapLevelMarker* marker) {
    Engine::Object& object = GetObject();
    const bool shown = marker && marker->core.active();
    object.SetActive(shown);
    if (!shown) return;
    const auto& core = marker->core;
    auto& transform = object.GetTransform();
    transform.SetLocalPosition({core.position().x, core.position().y, -1});
    transform.SetLocalScale({core.scale(), core.scale(), 1});
    if (auto* pin = markerSprite.Get()) {
        const float scale = core.scale() > 0.0f ? core.scale() : 1.0f;
        // The pin is a child of the scaled object, so the height is divided by the scale first. At
        // scale 2 and height 0.55 the local offset is 0.275 plus half the pin, which doubles to
        // 0.55 plus half the enlarged pin. The 1.0 used for a scale of zero or less avoids
        // dividing by zero.
        pin->GetObject().GetTransform().SetLocalPosition(
            {0, standHeight / scale + pin->Size().y / 2, 0});
    }
    // The theme's picture, kept while its name stays.
    if (core.sprite() == shownPicture_) return;
    // Stored before the lookup, so a name without a picture is tried once and not again on every
    // call.
    shownPicture_ = core.sprite();
    auto* pin = markerSprite.Get();
    if (!pin) return;
    // Read before the sprite changes and set again afterwards, so the pin keeps its size whatever
    // the new picture measures.
    const Engine::Vector2 size = pin->Size();
    std::shared_ptr<const Engine::Texture> picture =
        shownPicture_.empty() || !lookup_ ? nullptr : lookup_(shownPicture_);
    if (picture)
        pin->SetSprite(Engine::Sprite::FromTexture(picture, static_cast<float>(picture->Width())));
    else
        pin->SetSprite(defaultSprite_);
    pin->SetSize(size);
}

}  // namespace KVT::Events
