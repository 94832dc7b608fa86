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

class KVTEventsHubSagaMapLevelNodeButtonBadge;
class KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge;

using SagaMap::AddSpritePart;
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

// The badge button's parts, back to front: shadow, outline (the badge's
// fill), base (the badge), the achieved border, and the lock over the
// locked badge picture, which hides with it.
class KVTEventsHubSagaMapBadgeNodeObjects {
public:
    struct Look {
        KVTSagaMapLockObjects::Look lock;
        int shadowOrder = 0, outlineOrder = 0, baseOrder = 0, borderOrder = 0;
        float size = 1.0f;  // the badge's width in world units
        KVTSagaMapPictureLookup picture;
    };
    static constexpr float SHADOW_DROP = 0.08f;

    KVTEventsHubSagaMapBadgeNodeObjects(Engine::World& world, Engine::Object& button, Look look);
    // The badge picture's renderer: the part the pointer lights.
    Engine::SpriteRenderer& base() const { return *base_.renderer; }
    const KVTSagaMapLockObjects& lock() const { return lock_; }
    void Sync(const KVTEventsHubSagaMapLevelNodeButtonBadge& button);

private:
    // A part and the picture it was last given, so a name is looked up
    // only when it changes.
    struct Part {
        Engine::SpriteRenderer* renderer = nullptr;
        float w = 0, h = 0;
        std::string picture;
        bool named = false;
    };
    Part MakePart(Engine::World& world, Engine::Object& parent, const char* name, float size,
                  int order, float dy = 0.0f);
    void Show(Part& part, const KVTSagaMapSpritePart& model);

    Look look_;
    Part shadow_, outline_, base_, border_, lockedBadge_;
    KVTSagaMapLockObjects lock_;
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
