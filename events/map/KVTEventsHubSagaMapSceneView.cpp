#include "events/map/KVTEventsHubSagaMapSceneView.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"

namespace KVT::Events {
namespace {

// Draw order, back to front.
enum Order {
    kBase = -20,
    kGradient = -19,
    kProps = -5,
    kPath = 0,
    kNode = 10,
    kBlocker = 20,
    kMarker = 30,
    kClouds = 40,
};

std::shared_ptr<const Engine::Texture> Load(const std::string& folder, const char* name) {
    return Engine::Texture::LoadFile(folder + "/" + name);
}

}  // namespace

KVTEventsHubSagaMapSprites KVTEventsHubSagaMapSprites::LoadFolder(const std::string& folder) {
    KVTEventsHubSagaMapSprites s;
    s.node = Load(folder, "eventsmap_node.png");
    s.badge = Load(folder, "eventsmap_badge.png");
    s.shop = Load(folder, "eventsmap_shop.png");
    s.marker = Load(folder, "eventsmap_marker.png");
    s.blocker = Load(folder, "eventsmap_blocker.png");
    s.cloud = Load(folder, "eventsmap_cloud.png");
    s.base = Load(folder, "eventsmap_background_base.png");
    s.gradient = Load(folder, "eventsmap_background_gradient.png");
    for (const char* prop : {"tree", "house", "tower"})
        s.props.emplace_back(prop,
                             Load(folder, (std::string("eventsmap_") + prop + ".png").c_str()));
    return s;
}

Engine::SpriteRenderer& KVTEventsHubSagaMapSceneView::Sprite(
    Engine::Object& o, const std::shared_ptr<const Engine::Texture>& t, float w, float h,
    int order) {
    auto& s = o.Add<Engine::SpriteRenderer>();
    if (t) s.SetSprite(Engine::Sprite::FromTexture(t, static_cast<float>(t->Width())));
    s.SetSize({w, h});
    s.SetSortingOrder(order);
    return s;
}

KVTEventsHubSagaMapSceneView::KVTEventsHubSagaMapSceneView(Engine::World& world,
                                                           Engine::Object& parent,
                                                           KVTEventsHubSagaMapSprites sprites)
    : world_(world), sprites_(std::move(sprites)) {
    root_ = &world_.CreateObject("EventsSagaMapWorldSpace", parent);
    base_ = &world_.CreateObject("BackgroundBase", *root_);
    baseSprite_ = &Sprite(*base_, sprites_.base, 1, 1, kBase);
    gradient_ = &world_.CreateObject("BackgroundGradient", *root_);
    gradientSprite_ = &Sprite(*gradient_, sprites_.gradient, 1, 1, kGradient);
    auto& path = world_.CreateObject("Path", *root_);
    path_ = &path.Add<Engine::LineRenderer>();
    path_->SetWidth(PATH_WIDTH);
    path_->SetSortingOrder(kPath);
    marker_ = &world_.CreateObject("LevelMarker", *root_);
    Sprite(*marker_, sprites_.marker, 0.8f, 1.0f, kMarker);
    blocker_ = &world_.CreateObject("LevelBlocker", *root_);
    Sprite(*blocker_, sprites_.blocker, 1.8f, 0.9f, kBlocker);
    leftCloud_ = &world_.CreateObject("LeftClouds", *root_);
    Sprite(*leftCloud_, sprites_.cloud, 7.0f, 3.5f, kClouds);
    rightCloud_ = &world_.CreateObject("RightClouds", *root_);
    Sprite(*rightCloud_, sprites_.cloud, 7.0f, 3.5f, kClouds);
    // Enough prop sprites for every zone of a full window, made once.
    for (std::size_t i = 0; i < MAX_ZONES * MAX_PROPS_PER_ZONE; ++i) {
        auto& prop = world_.CreateObject("Prop", *root_);
        Sprite(prop, nullptr, 1.0f, 1.3f, kProps);
        prop.SetActive(false);
        props_.push_back(&prop);
        propTextures_.push_back(nullptr);
    }
}

const std::shared_ptr<const Engine::Texture>* KVTEventsHubSagaMapSceneView::PropSprite(
    const std::string& name) const {
    for (const auto& [n, t] : sprites_.props)
        if (n == name) return &t;
    return nullptr;
}

void KVTEventsHubSagaMapSceneView::EnsureElement(
    std::size_t slot, const KVTEventsHubSagaMapScrollerElement& element) {
    while (elements_.size() <= slot) elements_.push_back({});
    auto& e = elements_[slot];
    if (e.object) return;
    e.object = &world_.CreateObject(element.originalName(), *root_);
    for (std::size_t i = 0; i < element.levelNodes.size(); ++i) {
        NodeObjects n;
        n.object = &world_.CreateObject("Node", *root_);
        n.disc = &Sprite(*n.object, sprites_.node, NODE_SIZE, NODE_SIZE, kNode);
        auto& badge = world_.CreateObject("Badge", *n.object);
        n.badge = &Sprite(badge, sprites_.badge, NODE_SIZE * 1.2f, NODE_SIZE * 1.2f, kNode + 1);
        auto& shop = world_.CreateObject("Shop", *n.object);
        n.shop = &Sprite(shop, sprites_.shop, NODE_SIZE * 1.3f, NODE_SIZE * 1.3f, kNode + 1);
        e.nodes.push_back(n);
    }
}

void KVTEventsHubSagaMapSceneView::Sync(KVTEventsHubSagaMapWorldSpaceController& map) {
    root_->SetActive(map.active());
    auto& background = map.background();
    for (auto* o : {base_, gradient_}) {
        o->GetTransform().SetLocalPosition({0, 0, 5});
        o->GetTransform().SetLocalScale({background.width, background.height, 1});
    }
    if (const auto* travel =
            dynamic_cast<const KVTTravelEventsSagaMapConfigData*>(map.sagaMapConfigData())) {
        baseSprite_->SetColor(travel->backgroundBaseColor);
        gradientSprite_->SetColor(travel->backgroundGradientColor);
    }
    auto& scroller = map.scroller();
    const auto& elements = scroller.elements();
    std::size_t prop = 0;
    path_->ClearLines();
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        const auto& element = *elements[slot];
        EnsureElement(slot, element);
        auto& e = elements_[slot];
        e.object->SetName(element.name());
        for (std::size_t i = 0; i < element.levelNodes.size(); ++i) {
            const auto& node = element.levelNodes[i];
            auto& n = e.nodes[i];
            const auto* button = node.activeButton();
            const bool shown = element.active && node.active && button;
            n.object->SetActive(shown);
            if (!shown) continue;
            const float s = button->GetNodeButtonScale();
            n.object->GetTransform().SetLocalPosition({node.position.x, node.position.y, 0});
            n.object->GetTransform().SetLocalScale({s, s, 1});
            const auto type = button->type();
            n.badge->GetObject().SetActive(type == KVTEventsHubSagaMapNodeType::Badge);
            n.shop->GetObject().SetActive(type == KVTEventsHubSagaMapNodeType::TravelSouvenirBadge);
            Engine::Color tint = Engine::Color::White();
            if (const auto* travel =
                    dynamic_cast<const KVTTravelEventsSagaMapBaseLevelNode*>(button))
                tint = travel->baseSprite.color;
            if (type == KVTEventsHubSagaMapNodeType::Badge)
                tint = button->currentState == KVTEventsHubSagaMapNodeState::Locked
                           ? Engine::Color(0.62f, 0.62f, 0.66f, 1.0f)
                           : Engine::Color::White();
            n.disc->SetColor(tint);
            n.badge->SetColor(button->currentState == KVTEventsHubSagaMapNodeState::Locked
                                  ? Engine::Color(0.55f, 0.55f, 0.6f, 1.0f)
                                  : Engine::Color::White());
        }
        if (!element.active) continue;
        // The path: each shown segment from its node to the next level's node.
        for (std::size_t i = 0; i < element.pathSegments.size(); ++i) {
            const auto& segment = element.pathSegments[i];
            if (!segment.lockedPathSprite.active && !segment.unlockedPathSprite.active) continue;
            const auto& from = element.levelNodes[i];
            const auto* to = scroller.GetNodeForLevel(from.levelNumber() + 1);
            if (!to || !from.active) continue;
            const Engine::Vector3 a{from.position.x, from.position.y, 1};
            const Engine::Vector3 b{to->position.x, to->position.y, 1};
            const float f =
                segment.filling() ? segment.fillProgress() : (segment.locked() ? 0.0f : 1.0f);
            const Engine::Vector3 m = a + (b - a) * f;
            if (f > 0.0f) path_->AddLine(a, m, segment.unlockedPathSprite.color);
            if (f < 1.0f) path_->AddLine(m, b, segment.lockedPathSprite.color);
        }
        // The scenery: each zone's props beside the element.
        if (!element.propsGroup) continue;
        const auto& group = *element.propsGroup;
        const float side = group.segmentType == KVTSagaMapSegmentType::Left ? -3.3f : 3.3f;
        float stack = 0.0f;
        for (const auto* zone : group.zoneObjects) {
            for (const auto& p : zone->zoneTemplate->props) {
                if (prop >= props_.size()) break;
                const auto* texture = PropSprite(p.sprite);
                auto* o = props_[prop];
                const Engine::Texture* shown = texture ? texture->get() : nullptr;
                // A prop keeps its sprite until a zone of another picture takes it.
                if (shown && propTextures_[prop] != shown) {
                    o->Find<Engine::SpriteRenderer>()->SetSprite(
                        Engine::Sprite::FromTexture(*texture, static_cast<float>(shown->Width())));
                    propTextures_[prop] = shown;
                }
                ++prop;
                o->SetActive(shown != nullptr);
                if (!shown) continue;
                o->GetTransform().SetLocalPosition({side + p.x, element.y + stack + p.y, 0.5f});
                o->GetTransform().SetLocalScale({p.scale, p.scale, 1});
            }
            stack -= 1.6f;
        }
    }
    for (; prop < props_.size(); ++prop) props_[prop]->SetActive(false);

    const auto* marker = scroller.levelMarker();
    marker_->SetActive(marker && marker->core.active());
    if (marker) {
        marker_->GetTransform().SetLocalPosition(
            {marker->core.position().x, marker->core.position().y + 0.6f, -1});
        marker_->GetTransform().SetLocalScale({marker->core.scale(), marker->core.scale(), 1});
    }
    const auto* blocker = scroller.levelBlocker();
    blocker_->SetActive(blocker && blocker->active());
    if (blocker) {
        blocker_->GetTransform().SetLocalPosition(
            {blocker->position().x, blocker->position().y, -0.5f});
        blocker_->GetTransform().SetLocalScale({blocker->scale(), blocker->scale(), 1});
    }
    const auto* clouds = scroller.clouds();
    const bool cloudsShown = clouds && clouds->active;
    leftCloud_->SetActive(cloudsShown && clouds->leftCloudsParent);
    rightCloud_->SetActive(cloudsShown && clouds->rightCloudsParent);
    if (cloudsShown) {
        leftCloud_->GetTransform().SetLocalPosition(
            {clouds->position.x - 2.2f, clouds->position.y + 1.4f, -2});
        rightCloud_->GetTransform().SetLocalPosition(
            {clouds->position.x + 2.2f, clouds->position.y + 1.4f, -2});
    }
}

}  // namespace KVT::Events
