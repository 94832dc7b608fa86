#pragma once
// The level marker's scene object: its pin sprite stands where the marker
// stands, at the marker's scale, hidden while the marker is, and wears the
// active event's marker picture when the marker names one (the template's
// own picture otherwise).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Object;
class SpriteRenderer;
class Texture;
class World;
}  // namespace Engine

namespace KVT::Events {

class KVTEventsHubSagaMapLevelMarker;

class KVTEventsHubSagaMapLevelMarkerObject : public Engine::Component {
public:
    // A picture by the name a theme gives; none when there is no such picture.
    using PictureLookup =
        std::function<std::shared_ptr<const Engine::Texture>(const std::string& name)>;

    // An object under `parent` with the pin drawn from `picture` at `size`.
    static KVTEventsHubSagaMapLevelMarkerObject& Create(
        Engine::World& world, Engine::Object& parent,
        const std::shared_ptr<const Engine::Texture>& picture, float width, float height,
        int sortingOrder, PictureLookup lookup);

    Engine::Handle<Engine::SpriteRenderer> markerSprite;
    // The pin's point (the bottom of its picture) stands this far above the
    // node's marker point, whatever the marker's scale: it grows and shrinks
    // from its point.
    float standHeight = 0.55f;

    // Copies the marker's place, scale and picture; hidden without a marker.
    void Follow(const KVTEventsHubSagaMapLevelMarker* marker);
    const std::string& shownPicture() const { return shownPicture_; }

private:
    PictureLookup lookup_;
    std::optional<Engine::Sprite> defaultSprite_;
    std::string shownPicture_;
};

}  // namespace KVT::Events
