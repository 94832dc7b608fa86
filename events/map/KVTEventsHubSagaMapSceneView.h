#pragma once
// Draws an events map into a world: the background's base and gradient, the
// path (filled up to its fill through the saga map's masked path fill,
// locked beyond), a node per live level with an object per button it made
// (the button's look and its level number label), the scenery zones, the
// marker, the blocker in its theme's look and the cloud banks. The map's
// objects stay the truth; Sync copies them onto the world's objects, which
// are made once and reused.
//
// Input: each button object is a world-space button with a collider, and
// the scroller's own object behind the nodes carries its touch area (event
// trigger and collider over the scroll rect); through a camera's
// Physics2DRaycaster the engine's event system reaches them, so a tap on a
// node reports its level and a drag anywhere on the map scrolls it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "events/map/KVTEventsHubSagaMapSceneButtonParts.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/sagamap/KVTSagaMapPathFill.h"

namespace Engine {
class Camera;
class ParticleEmitter;
struct ParticleSettings;
class Object;
class Texture;
class World;
class SpriteRenderer;
namespace UI {
class Label;
}
}  // namespace Engine

namespace KVT::Common {
class KVTWorldSpaceButton2D;
}

namespace KVT::Events {

class KVTEventsHubSagaMapCloudsObject;
class KVTEventsHubSagaMapSceneBackground;
class KVTEventsHubSagaMapLevelMarkerObject;
class KVTEventsHubSagaMapLevelNodeButtonDecoration;
class KVTHolidayEventsSagaMapLevelNodeButton;

struct KVTEventsHubSagaMapSprites {
    std::shared_ptr<const Engine::Texture> node, shop, marker, blocker, cloud, sky, base, gradient;
    // Prop sprites by the names the zones use.
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>> props;
    // Blocker pictures by the names blocker themes use.
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>> blockers;
    // Marker pictures by the names event themes use.
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>> markers;
    // The decoration cards: back, outline, the node's tick and card icons,
    // and revealed faces by the names configurations use (other names are
    // resource paths).
    std::shared_ptr<const Engine::Texture> cardBack, cardOutline, tickIcon, cardIcon;
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>> cards;
    // The holiday node's parts: a white disc (shadow, outline, base and
    // centre), the ring, the lock's body and shackle, the achieved seal and
    // the challenge frame.
    std::shared_ptr<const Engine::Texture> disc, ring, lockBody, lockShackle, achieved,
        challengeFrame;
    // A star a level awards, drawn above its node.
    std::shared_ptr<const Engine::Texture> star;
    // The holiday background's own pattern (repeating) and its vignette.
    std::shared_ptr<const Engine::Texture> holidayBackground, vignette;
    // The badge and shop buttons' part pictures.
    KVTEventsHubSagaMapButtonPartSprites parts;
    // All from a folder of the art tool's pictures.
    static KVTEventsHubSagaMapSprites LoadFolder(const std::string& folder);
};

class KVTEventsHubSagaMapSceneView {
public:
    KVTEventsHubSagaMapSceneView(Engine::World& world, Engine::Object& parent,
                                 KVTEventsHubSagaMapSprites sprites);
    ~KVTEventsHubSagaMapSceneView();
    // The camera the map is seen and touched through: it gets a
    // Physics2DRaycaster, and the map's scroller turns its pointer through it.
    void SetCamera(Engine::Camera& camera);
    void Sync(KVTEventsHubSagaMapWorldSpaceController& map);
    // Only the live nodes (and their buttons' colliders): shown or hidden
    // and placed where the last synced map's elements now are. The 2-D
    // physics asks for it after a scrolling frame; Sync does all the rest.
    void SyncNodeColliders();
    Engine::Object& root() { return *root_; }
    // The marker's and the clouds' scene objects.
    KVTEventsHubSagaMapLevelMarkerObject& markerObject() { return *marker_; }
    KVTEventsHubSagaMapCloudsObject& cloudsObject() { return *clouds_; }
    KVTEventsHubSagaMapSceneBackground& backgroundObject() { return *background_; }

    static constexpr float NODE_SIZE = 1.1f;
    static constexpr float PATH_WIDTH = 0.28f;
    // World units per label canvas unit: a font size of 12 is 0.4 units tall.
    static constexpr float LABEL_SCALE = 1.0f / 30.0f;
    // A decoration card's face at scale 1; its back is the face at rest.
    static constexpr float CARD_WIDTH = 0.8f;
    static constexpr float CARD_HEIGHT = 1.12f;
    // The star group's place above its node, the centre star's lift above
    // the side stars, and a star's size.
    static constexpr float STAR_GROUP_HEIGHT = 0.85f;
    static constexpr float CENTER_STAR_LIFT = 0.12f;
    static constexpr float STAR_SIZE = 0.6f;
    static constexpr std::size_t MAX_ZONES = 64;
    static constexpr std::size_t MAX_PROPS_PER_ZONE = 4;

private:
    // A decoration button's card: its back (over its outline) in the slot
    // beside the path and its face, which flies out of the node when the
    // level opens; both hang from the map root, off the node's scale-up, and
    // the button places and shows them. They hide with their node.
    struct CardObjects {
        Engine::Object* back = nullptr;
        Engine::SpriteRenderer* backSprite = nullptr;
        Engine::SpriteRenderer* outlineSprite = nullptr;
        Engine::Object* front = nullptr;
        Engine::SpriteRenderer* frontSprite = nullptr;
        std::string frontPicture, backPicture;
        Engine::SpriteRenderer* tick = nullptr;
        Engine::SpriteRenderer* cardIcon = nullptr;
        // Hidden with their node: the button's look is applied again when
        // the node shows.
        bool hiddenWithNode = false;
    };
    // A holiday button's parts, each its own object under the button so
    // that each shows by the button's state: the challenge frame behind
    // it, the shadow, outline, base, ring and centre, the lock (its body
    // over its shackle, posed by the lock's clip) and the achieved seal.
    struct HolidayParts {
        Engine::SpriteRenderer* frame = nullptr;
        KVTSagaMapDiscNodeObjects disc;
    };
    struct ButtonObjects {
        Engine::Object* object = nullptr;
        // What the node's disc hangs from: the button's object, or the
        // decoration's node container (which alone takes the scale-up).
        Engine::Object* parts = nullptr;
        Engine::SpriteRenderer* disc = nullptr;
        Engine::UI::Label* label = nullptr;
        Common::KVTWorldSpaceButton2D* worldButton = nullptr;
        std::optional<CardObjects> card;                         // decoration buttons only
        std::optional<HolidayParts> holiday;                     // the holiday family's buttons
        std::optional<KVTSagaMapBadgeNodeObjects> badge;         // badge buttons only
        std::optional<KVTEventsHubSagaMapShopNodeObjects> shop;  // souvenir shops only
        // The sparkle round the current level's button, for buttons with one.
        Engine::ParticleEmitter* effect = nullptr;
    };
    struct NodeObjects {
        Engine::Object* object = nullptr;
        std::map<KVTEventsHubSagaMapNodeType, ButtonObjects> buttons;
        // The node's own number label, made when the node first has one.
        Engine::UI::Label* number = nullptr;
        // The star group above the node and its left, centre and right stars.
        Engine::Object* starGroup = nullptr;
        Engine::Object* stars[3] = {};
    };
    // An element's own scene object (the scroller's), with the nodes under it.
    struct ElementObjects {
        Engine::Object* object = nullptr;
        Engine::Handle<Engine::Object> source;
        std::vector<NodeObjects> nodes;
    };
    // False while the element has no scene object.
    bool EnsureElement(std::size_t slot, const KVTEventsHubSagaMapScrollerElement& element);
    // Shows or hides the node's object and places it; true when shown.
    bool PlaceNode(NodeObjects& n, const KVTEventsHubSagaMapScrollerElement& element,
                   const KVTEventsHubSagaMapLevelNode& node);
    ButtonObjects& EnsureButton(NodeObjects& n, KVTEventsHubSagaMapLevelNode& node,
                                KVTEventsHubSagaMapNodeButtonBase& button);
    void SyncButton(ButtonObjects& b, KVTEventsHubSagaMapNodeButtonBase& button);
    void MakeHolidayParts(ButtonObjects& b, bool challenge, bool withLock);
    // The decoration button's node container, bound to the button.
    void MakeNodeContainer(ButtonObjects& b, KVTEventsHubSagaMapLevelNodeButtonDecoration& button);
    // The lock's and the badge button's pictures and drawing orders.
    KVTSagaMapLockObjects::Look LockLook() const;
    KVTSagaMapBadgeNodeObjects::Look BadgeLook();
    KVTEventsHubSagaMapShopNodeObjects::Look ShopLook() const;
    void MakeEffect(ButtonObjects& b);
    // The star-picture sparks of the current level and the decoration
    // reveal: their shared look, and an emitter of them on an object.
    static Engine::ParticleSettings SparkSettings();
    Engine::ParticleEmitter& AddSparks(Engine::Object& o, const Engine::ParticleSettings& settings,
                                       int order);
    // Binds the button's effect to its emitter, once.
    void SyncEffect(ButtonObjects& b, KVTEventsHubSagaMapNodeButtonBase& button);
    void SyncHolidayParts(HolidayParts& h, const KVTHolidayEventsSagaMapLevelNodeButton& button);
    void SyncNumberText(NodeObjects& n, const KVTEventsHubSagaMapLevelNode& node);
    void MakeStars(NodeObjects& n);
    // Binds the node's stars to their objects, once.
    void SyncStars(NodeObjects& n, KVTEventsHubSagaMapLevelNode& node);
    void MakeCard(ButtonObjects& b, KVTEventsHubSagaMapLevelNodeButtonDecoration& button);
    void SyncCard(CardObjects& c, KVTEventsHubSagaMapLevelNodeButtonDecoration& button, bool shown);
    // A picture by a configuration's name: one of `list`, else a resource
    // path (".png" added when it has no extension); none when neither is.
    std::shared_ptr<const Engine::Texture> Picture(
        const std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>>& list,
        const std::string& name);
    void SetPicture(Engine::SpriteRenderer& renderer,
                    const std::shared_ptr<const Engine::Texture>& picture, float w, float h);
    void SyncInputArea(KVTEventsHubSagaMapProceduralVerticalScroller& scroller);
    void SyncBlocker(KVTEventsHubSagaMapBlocker* blocker);
    Engine::SpriteRenderer& Sprite(Engine::Object& o,
                                   const std::shared_ptr<const Engine::Texture>& t, float w,
                                   float h, int order);
    const std::shared_ptr<const Engine::Texture>* Named(
        const std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>>& list,
        const std::string& name) const;
    // A prop's picture: one of the folder's, else its resource path loaded
    // the first time it is named (a missing one is remembered as none).
    const std::shared_ptr<const Engine::Texture>* PropPicture(const std::string& name);

    Engine::World& world_;
    Engine::Object* root_ = nullptr;
    KVTEventsHubSagaMapSprites sprites_;
    Engine::Handle<Engine::Camera> camera_;
    std::unique_ptr<KVTEventsHubSagaMapSceneBackground> background_;
    std::optional<SagaMap::KVTSagaMapPathFill> pathFill_;
    KVTEventsHubSagaMapLevelMarkerObject* marker_ = nullptr;
    Engine::Object* blocker_ = nullptr;
    Engine::SpriteRenderer* blockerSprite_ = nullptr;
    Engine::UI::Label* blockerLabel_ = nullptr;
    Engine::Anim::ClipAnimationComponent* blockerAnimation_ = nullptr;
    std::string blockerPicture_;
    KVTEventsHubSagaMapCloudsObject* clouds_ = nullptr;
    // The scroller's scene object behind the nodes, given to the scroller
    // of the map synced (which makes its touch area on it).
    Engine::Object* scrollerObject_ = nullptr;
    // The parent of the live elements' scene objects, at the map's origin.
    Engine::Object* elementsContainer_ = nullptr;
    std::vector<ElementObjects> elements_;
    // Prop sprites, reused across zones each frame.
    std::vector<Engine::Object*> props_;
    std::vector<const Engine::Texture*> propTextures_;
    // The scroller of the map last synced, while it lives: its elements
    // place the node colliders between syncs.
    KVTEventsHubSagaMapProceduralVerticalScroller* syncedScroller_ = nullptr;
    std::weak_ptr<const void> syncedScrollerLifetime_;
    // Expires with the view, for the node collider sync on its root.
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace KVT::Events
