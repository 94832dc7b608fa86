#pragma once
// Draws the weekly saga map's views into a world: a background, the path as
// lines along each segment's curve (filled up to the current level, locked beyond; a segment being
// filled is drawn whole in both looks, the filled one inside a sprite mask
// swept along the fill and the locked one outside it), each node's buttons
// in their parts (the disc's layers with the level number, the padlock and
// its opening, the achieved mark and the current level's glow; the badge
// with its outline, border and shadow; the decoration's icons and card),
// each element's scenery, the marker and the blocker. The views stay the truth; Sync copies them
// onto the objects.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "events/sagamap/KVTSagaMapBackground.h"
#include "events/sagamap/KVTSagaMapNodeObjects.h"
#include "events/sagamap/KVTSagaMapPathFill.h"
#include "events/sagamap/KVTSagaMapProceduralVerticalScroller.h"

namespace Engine {
class BoxCollider2D;
class Camera;
class Object;
class Texture;
class World;
class SpriteRenderer;
class LineRenderer;
class SpriteMask;
class TrailRenderer;
class ParticleEmitter;
namespace UI {
class Label;
}
}  // namespace Engine

namespace KVT::SagaMap {

// The scene templates the view builds its objects from (resource paths).
struct KVTSagaMapSceneTemplates {
    std::string background, path, node, decorationCard, marker, blocker;
    // The shipped ones under "sagamap/templates".
    static KVTSagaMapSceneTemplates Shipped();
};

// The colours of the view's own pictures.
struct KVTSagaMapColours {
    Engine::Color card{0.95f, 0.6f, 0.85f, 1.0f};
};

class KVTSagaMapSceneView {
public:
    KVTSagaMapSceneView(const KVTSagaMapSceneView&) = delete;
    KVTSagaMapSceneView& operator=(const KVTSagaMapSceneView&) = delete;
    ~KVTSagaMapSceneView();
    // A template that cannot be built is logged and leaves its part blank.
    KVTSagaMapSceneView(Engine::World& world, Engine::Object& parent,
                        KVTSagaMapSceneTemplates templates = KVTSagaMapSceneTemplates::Shipped(),
                        KVTSagaMapColours colours = {});
    // The background's picture follows the theme's when one is given.
    void Sync(const KVTSagaMapProceduralVerticalScroller& scroller,
              const KVTSagaMapBackground* background = nullptr);
    Engine::Object& root() { return *root_; }
    // Taps and drags from the engine's input reach the scroller's node
    // buttons and input area (through its reference camera, by the engine's
    // event system) until the view goes; the scroller must outlive the view.
    // A press that no UI graphic takes and that lands on a node's collider
    // goes to that node; any other press to the scroller. A release off the
    // pressed node is no tap.
    void ListenForInput(KVTSagaMapProceduralVerticalScroller& scroller);
    // Where a node's object stands in the map: its element's slot and the
    // node's place in that element.
    struct NodeSpot {
        std::size_t slot = 0;
        std::size_t node = 0;
    };
    std::optional<NodeSpot> FindNode(const Engine::Object& object) const;
    // The map's cameras, switched on and off with the map.
    void AddCamera(Engine::Camera& camera) { cameras_.push_back(&camera); }
    void SetShown(bool shown);

    static constexpr float NODE_SIZE = 1.1f;
    // A button's marker spot above its centre: its top rim.
    static constexpr float MARKER_SPOT_Y = NODE_SIZE / 2;
    // World units per label canvas unit: a font size of 12 is 0.4 units tall.
    static constexpr float LABEL_SCALE = 1.0f / 30.0f;
    static constexpr float PATH_WIDTH = 0.28f;
    // The touch area's depth along the camera's view: behind the nodes, so
    // a tap on a node is the node's.
    static constexpr float TOUCH_AREA_Z = 4.0f;
    // Scenery draws over the background and under the path.
    static constexpr int SCENERY_SORTING_ORDER = -5;

private:
    // A button's objects under its node: its own object (which takes the
    // button's scale) holding its parts.
    struct ButtonObjects {
        Engine::Object* object = nullptr;
        std::optional<KVTSagaMapDiscNodeObjects> disc;     // normal and decoration
        std::optional<KVTSagaMapBadgeNodeObjects> badge;   // badge
        Engine::SpriteRenderer* incompleteIcon = nullptr;  // decoration
        Engine::SpriteRenderer* completedIcon = nullptr;   // decoration
        Engine::UI::Label* label = nullptr;
        Engine::ParticleEmitter* effect = nullptr;
    };
    struct NodeObjects {
        Engine::Object* object;
        std::map<KVTNodeType, ButtonObjects> buttons;
        Engine::Object* card;
        Engine::SpriteRenderer* cardSprite;
        // The template's card art, tint and size, shown for a level without
        // a decoration picture.
        std::optional<Engine::Sprite> cardArt{};
        Engine::Color cardTint{};
        Engine::Vector2 cardSize{};
    };
    // A scenery holder's picture and the path it shows.
    struct SceneryObjects {
        Engine::SpriteRenderer* sprite = nullptr;
        std::string shownPath;
    };
    struct ElementObjects {
        Engine::Object* object = nullptr;
        std::vector<NodeObjects> nodes{};
        std::vector<SceneryObjects> scenery{};
    };
    void EnsureElement(std::size_t slot, const KVTSagaMapScrollerElement& view);
    ButtonObjects& EnsureButton(NodeObjects& n, KVTSagaMapLevelNodeButton& button);
    void SyncButton(ButtonObjects& b, const KVTSagaMapLevelNodeButton& button);
    void SyncScenery(ElementObjects& e, const KVTSagaMapScrollerElement& view);
    // A drawn part's picture by its name, or a resource path; none when
    // neither is.
    std::shared_ptr<const Engine::Texture> Picture(const std::string& name);
    void ListenToNode(Engine::Object& node, NodeSpot spot);
    // The touch area covers the reference camera's view.
    void SyncTouchArea();

    Engine::World& world_;
    Engine::Object* root_;
    KVTSagaMapSceneTemplates templates_;
    // The templates' own pictures, shown while the event gives none.
    std::optional<Engine::Sprite> defaultBackground_, defaultMarker_;
    KVTSagaMapColours colours_;
    // The path, filled through the mask swept along the segment filling.
    std::optional<KVTSagaMapPathFill> pathFill_;
    // A picture by resource path, kept while its path stays; the drawn
    // default when the path gives none.
    void FollowPicture(Engine::SpriteRenderer& renderer, const std::string& path,
                       std::string& shownPath, const std::optional<Engine::Sprite>& fallback);
    Engine::Object& Build(const std::string& path, Engine::Object& parent);

    Engine::SpriteRenderer* backgroundSprite_ = nullptr;
    std::string backgroundPath_;
    Engine::SpriteRenderer* markerSprite_ = nullptr;
    std::string markerPath_;
    Engine::Object* marker_ = nullptr;
    Engine::Object* blocker_ = nullptr;
    std::vector<ElementObjects> elements_;
    // The node buttons' drawn parts.
    struct PartPictures {
        std::shared_ptr<const Engine::Texture> disc, ring, achieved, lockBody, lockShackle, star,
            iconCard, iconTick;
    } parts_;
    std::vector<Engine::Camera*> cameras_;
    // The scroller taking the input while the view lives; handlers hold it
    // weakly so none outlives the view.
    std::shared_ptr<KVTSagaMapProceduralVerticalScroller*> listening_ =
        std::make_shared<KVTSagaMapProceduralVerticalScroller*>(nullptr);
    Engine::BoxCollider2D* touchArea_ = nullptr;
};

}  // namespace KVT::SagaMap
