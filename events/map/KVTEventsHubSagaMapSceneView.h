#pragma once
// Draws an events map into a world: the background's base and gradient, the
// path (filled up to its fill, locked beyond), a node per live level in its
// button's kind and tint, the scenery zones, the marker, the blocker and the
// cloud banks. The map's objects stay the truth; Sync copies them onto the
// world's objects, which are made once and reused.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"

namespace Engine {
class Camera;
class Object;
class Texture;
class World;
class SpriteRenderer;
class LineRenderer;
}  // namespace Engine

namespace KVT::Events {

struct KVTEventsHubSagaMapSprites {
    std::shared_ptr<const Engine::Texture> node, badge, shop, marker, blocker, cloud, base,
        gradient;
    // Prop sprites by the names the zones use.
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>> props;
    // All from a folder of the art tool's pictures.
    static KVTEventsHubSagaMapSprites LoadFolder(const std::string& folder);
};

class KVTEventsHubSagaMapSceneView {
public:
    KVTEventsHubSagaMapSceneView(Engine::World& world, Engine::Object& parent,
                                 KVTEventsHubSagaMapSprites sprites);
    void Sync(KVTEventsHubSagaMapWorldSpaceController& map);
    Engine::Object& root() { return *root_; }

    static constexpr float NODE_SIZE = 1.1f;
    static constexpr float PATH_WIDTH = 0.28f;
    static constexpr std::size_t MAX_ZONES = 64;
    static constexpr std::size_t MAX_PROPS_PER_ZONE = 4;

private:
    struct NodeObjects {
        Engine::Object* object = nullptr;
        Engine::SpriteRenderer* disc = nullptr;
        Engine::SpriteRenderer* badge = nullptr;
        Engine::SpriteRenderer* shop = nullptr;
    };
    struct ElementObjects {
        Engine::Object* object = nullptr;
        std::vector<NodeObjects> nodes;
    };
    void EnsureElement(std::size_t slot, const KVTEventsHubSagaMapScrollerElement& element);
    Engine::SpriteRenderer& Sprite(Engine::Object& o,
                                   const std::shared_ptr<const Engine::Texture>& t, float w,
                                   float h, int order);
    const std::shared_ptr<const Engine::Texture>* PropSprite(const std::string& name) const;

    Engine::World& world_;
    Engine::Object* root_ = nullptr;
    KVTEventsHubSagaMapSprites sprites_;
    Engine::Object* base_ = nullptr;
    Engine::Object* gradient_ = nullptr;
    Engine::SpriteRenderer* baseSprite_ = nullptr;
    Engine::SpriteRenderer* gradientSprite_ = nullptr;
    Engine::LineRenderer* path_ = nullptr;
    Engine::Object* marker_ = nullptr;
    Engine::Object* blocker_ = nullptr;
    Engine::Object* leftCloud_ = nullptr;
    Engine::Object* rightCloud_ = nullptr;
    std::vector<ElementObjects> elements_;
    // Prop sprites, reused across zones each frame.
    std::vector<Engine::Object*> props_;
    std::vector<const Engine::Texture*> propTextures_;
};

}  // namespace KVT::Events
