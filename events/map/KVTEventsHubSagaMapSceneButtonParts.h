#pragma once
// The drawn parts of the events map's node buttons that the map's scene
// view makes for them: each part an object of its own under the button's
// object, shown and tinted from the button's state. The lock (its shackle
// over its body, posed by the lock's opening clip) serves the holiday
// buttons and the badge button; the badge button's shadow, outline, base,
// achieved border and locked picture show the pictures its badge record
// names; the souvenir shop's parts are posed by the shop's current clip.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/map/KVTEventsHubSagaMapButtonParts.h"
#include "events/sagamap/KVTSagaMapLockObjects.h"
#include "events/sagamap/KVTSagaMapNodeObjects.h"

namespace Engine {
class Object;
class SpriteRenderer;
class Texture;
class World;
}  // namespace Engine

namespace Engine::Anim {
class ClipAnimationComponent;
}

namespace KVT::Events {

class KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge;

using SagaMap::AddSpritePart;
using SagaMap::KVTSagaMapBadgeNodeObjects;
using SagaMap::KVTSagaMapDiscNodeObjects;
using SagaMap::KVTSagaMapLockObjects;
using SagaMap::KVTSagaMapPictureLookup;
using SagaMap::KVTSagaMapTexture;
using SagaMap::SetSpritePicture;

// The object the level marker stands at on a button, at the button's
// centre: bound to the button's markerPosition when it has one.
void MakeMarkerPosition(Engine::World& world, Engine::Object& buttonObject,
                        KVTEventsHubSagaMapNodeButtonBase& button);

// The pictures of the button parts drawn here, from the art tool's folder:
// the badge records' pictures by the names the test records use (other
// names are resource paths), and the shop template's pictures and clips
// ("eventsmap_shop_clips.json", the clips as component fields are written;
// no file gives no clips, and one that does not read is logged).
struct KVTEventsHubSagaMapButtonPartSprites {
    std::vector<std::pair<std::string, KVTSagaMapTexture>> badges;
    KVTSagaMapTexture shopBody, shopDoor, shopAwning, shopSign, shopCoin, shopShadow;
    std::vector<KVTSagaMapClip> shopClips;
    static KVTEventsHubSagaMapButtonPartSprites LoadFolder(const std::string& folder);
};

// The souvenir shop's parts: "Shop" holding its shadow, its body with the
// door (hinged at its left edge), awning and sign, and the coins it pays
// out, hidden until its coin clip throws them. "Shop" carries the shop's
// animation component with the template's clips, which pose these objects
// by their paths below it; the shop faces the path by its button's turn
// (on the button's own object).
class KVTEventsHubSagaMapShopNodeObjects {
public:
    struct Look {
        KVTEventsHubSagaMapButtonPartSprites const* sprites = nullptr;
        int shadowOrder = 0, bodyOrder = 0, doorOrder = 0, awningOrder = 0, signOrder = 0,
            coinOrder = 0;
    };
    static constexpr int COINS = 3;
    static constexpr float WIDTH = 1.2f;  // the body's width in world units

    KVTEventsHubSagaMapShopNodeObjects(Engine::World& world, Engine::Object& button,
                                       const Look& look);
    // The body's renderer: the part the pointer lights.
    Engine::SpriteRenderer& body() const { return *body_; }
    Engine::Object& root() const { return *root_; }
    Engine::Anim::ClipAnimationComponent& animation() const { return *animation_; }
    // Turns the shop's button to face the path.
    void Sync(const KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge& shop);

private:
    Engine::Object* button_ = nullptr;
    Engine::Object* root_ = nullptr;
    Engine::SpriteRenderer* body_ = nullptr;
    Engine::Anim::ClipAnimationComponent* animation_ = nullptr;
    float facing_ = 0.0f;
};

}  // namespace KVT::Events
