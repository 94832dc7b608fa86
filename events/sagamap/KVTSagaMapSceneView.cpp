/*
 * Mirrors the scroller's map state into engine objects under one root: background, scenery, node
 * buttons, cards, path, marker and blocker. The constructor builds the shared objects, and Sync,
 * meant to be repeated, creates slots and buttons when first met and then copies the current state
 * onto them. Input runs the other way: listeners on the nodes and on a touch area look up the
 * scroller through listening_ and call it or its elements. Elements are matched to their objects
 * by slot index and nodes by their position in the element, so both orders must stay stable.
 */
#include "events/sagamap/KVTSagaMapSceneView.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "events/sagamap/KVTSagaMapNeedComponent.h"
#include "events/sagamap/KVTSagaMapPathFill.h"
#include "events/sagamap/KVTSagaMapTouchArea.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/buttons/KVTEventTrigger.h"

namespace KVT::SagaMap {
namespace {

// The card front shows the level's decoration picture whole, centred,
// untinted, in the card's drawn size, or the template's art without one; the
// sprite is replaced only when what it shows changes.
template <typename Node>
void ShowPicture(Engine::SpriteRenderer& sprite,
                 const std::shared_ptr<const Engine::Texture>& picture, const Node& n) {
    const auto& current = sprite.GetSprite();
    const std::shared_ptr<const Engine::Texture> shown = current ? current->GetTexture() : nullptr;
    if (picture) {
        // Textures are compared, not sprites, so an unchanged picture costs nothing on repeated
        // calls.
        if (shown == picture) return;
        sprite.SetSprite(Engine::Sprite::FromTexture(picture));
        sprite.SetColor(Engine::Color::White());
    } else {
        if (shown == (n.cardArt ? n.cardArt->GetTexture() : nullptr)) return;
        sprite.SetSprite(n.cardArt);
        sprite.SetColor(n.cardTint);
    }
    // Set last, so the card keeps the template's size whichever sprite was just put in.
    sprite.SetSize(n.cardSize);
}

// Draw order of a node's parts, back to front: the glow round the node, the
// disc's shadow, outline, base, ring and centre, the number, the padlock's
// shackle and body, the achieved mark. A decoration card's face lies under
// them at rest (7) and over them in flight (15).
enum Order : int {
    kEffect = 8,
    kShadow = 9,
    kOutline = 10,
    kBase = 11,
    kRing = 12,
    kCenter = 13,
    kLabel = 14,
    kLockShackle = 16,
    kLockBody = 17,
    kAchieved = 18,
};

const char* const kPartFolder = "sagamap/weekly/sprites/sagamap_";
// The drawn parts the badge looks name.
const char* const kDrawnParts[] = {"badge_star", "badge_fill", "badge_locked", "badge_border",
                                   "badge_shadow"};

}  // namespace

KVTSagaMapSceneTemplates KVTSagaMapSceneTemplates::Shipped() {
    const std::string dir = "sagamap/templates/";
    // Filled by position, so this order must match the order of the struct's fields.
    return {dir + "KVTSagaMapBackground",     dir + "KVTSagaMapPath",   dir + "KVTSagaMapNode",
            dir + "KVTSagaMapDecorationCard", dir + "KVTSagaMapMarker", dir + "KVTSagaMapBlocker"};
}

// Always hands back an object, so callers can use the reference unchecked. An empty path, a failed
// load, a failed instantiation or an exception is logged, and an empty object named after the path
// takes the template's place.
Engine::Object& KVTSagaMapSceneView::Build(const std::string& path, Engine::Object& parent) {
    try {
        auto t = path.empty() ? nullptr : world_.GetResources().Load<Engine::ObjectTemplate>(path);
        if (Engine::Object* o = t ? world_.Instantiate(*t, &parent) : nullptr) return *o;
        Common::KVTLogger::LogErrorFormat("Saga map template '{0}' is missing", path);
    } catch (const std::exception& e) {
        Common::KVTLogger::LogErrorFormat("Saga map template '{0}' could not be built: {1}", path,
                                          std::string(e.what()));
    }
    return world_.CreateObject(path, parent);
}

KVTSagaMapSceneView::KVTSagaMapSceneView(Engine::World& world, Engine::Object& parent,
                                         KVTSagaMapSceneTemplates templates,
                                         KVTSagaMapColours colours)
    : world_(world), templates_(std::move(templates)), colours_(colours) {
    // The node template's collider needs its type known to template data.
    if (!world_.Registry().Find("BoxCollider2D")) Engine::RegisterPhysics2DTypes(world_);
    root_ = &world_.CreateObject("SagaMapWorldSpace", parent);
    backgroundSprite_ =
        &NeedComponent<Engine::SpriteRenderer>(Build(templates_.background, *root_));
    // Kept before a picture can replace it; FollowPicture returns to this sprite when the path is
    // empty or its texture is not found. The marker's default below serves the same way.
    defaultBackground_ = backgroundSprite_->GetSprite();
    pathFill_.emplace(world_, Build(templates_.path, *root_), PATH_WIDTH);
    marker_ = &Build(templates_.marker, *root_);
    markerSprite_ = &NeedComponent<Engine::SpriteRenderer>(*marker_);
    defaultMarker_ = markerSprite_->GetSprite();
    blocker_ = &Build(templates_.blocker, *root_);
    auto& r = world_.GetResources();
    // Builds the full path from a short name: "disc" loads
    // "sagamap/weekly/sprites/sagamap_disc.png".
    const auto part = [&r](const char* name) {
        return r.Load<Engine::Texture>(std::string(kPartFolder) + name + ".png");
    };
    // Also filled by position; swapping two entries would swap their pictures without a compile
    // error, since all share one type.
    parts_ = {part("disc"),         part("node_ring"), part("achieved"),  part("lock_body"),
              part("lock_shackle"), part("star"),      part("icon_card"), part("icon_tick")};
}

std::shared_ptr<const Engine::Texture> KVTSagaMapSceneView::Picture(const std::string& name) {
    if (name.empty()) return nullptr;
    // Names in the list are short part names and get the folder and extension added; other names
    // are taken as complete resource paths.
    for (const char* drawn : kDrawnParts)
        if (name == drawn)
            return world_.GetResources().Load<Engine::Texture>(std::string(kPartFolder) + name +
                                                               ".png");
    // An exception from loading such a path becomes null, so the caller sees it as no picture.
    try {
        return world_.GetResources().Load<Engine::Texture>(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void KVTSagaMapSceneView::FollowPicture(Engine::SpriteRenderer& renderer, const std::string& path,
                                        std::string& shownPath,
                                        const std::optional<Engine::Sprite>& fallback) {
    // The shown path starts empty, so an empty path leaves the template's sprite untouched until a
    // real picture has been shown.
    if (path == shownPath) return;
    // Recorded before the load, so a path whose texture comes back null is logged once and not
    // tried again on every Sync, until the path changes.
    shownPath = path;
    std::shared_ptr<const Engine::Texture> texture =
        path.empty() ? nullptr : world_.GetResources().Load<Engine::Texture>(path);
    if (!path.empty() && !texture)
        Common::KVTLogger::LogErrorFormat("Saga map picture '{0}' is missing; the default shows",
                                          path);
    // The drawn size stays the template's.
    const Engine::Vector2 size = renderer.Size();
    if (texture)
        renderer.SetSprite(
            Engine::Sprite::FromTexture(texture, static_cast<float>(texture->Width())));
    else
        renderer.SetSprite(fallback);
    renderer.SetSize(size);
}

// Builds the objects of a slot once; later calls return at the object check. The vector is grown
// before a reference into it is taken, because growing it afterwards could leave that reference
// dangling.
void KVTSagaMapSceneView::EnsureElement(std::size_t slot, const KVTSagaMapScrollerElement& view) {
    while (elements_.size() <= slot) elements_.push_back({nullptr, {}});
    auto& e = elements_[slot];
    if (e.object) return;
    e.object = &world_.CreateObject(view.originalName(), *root_);
    if (view.scenery) {
        for (const auto& holder : view.scenery->holders) {
            auto& o = world_.CreateObject("ImageHolder", *e.object);
            o.GetTransform().SetLocalPosition(
                {holder->localPosition.x, holder->localPosition.y, 0.5f});
            auto& sprite = o.Add<Engine::SpriteRenderer>();
            sprite.SetSortingOrder(SCENERY_SORTING_ORDER);
            // The size has to be set here, since FollowPicture keeps whatever size the renderer
            // already has when it changes the picture.
            sprite.SetSize(holder->size);
            // Hidden until SyncScenery finds a visible holder with a picture.
            o.SetActive(false);
            e.scenery.push_back({&sprite, {}});
        }
    }
    for (const auto& node : view.levelNodes) {
        NodeObjects n{nullptr, {}, nullptr, nullptr};
        n.object = &Build(templates_.node, *e.object);
        n.object->GetTransform().SetLocalPosition({node.localPosition.x, node.localPosition.y, 0});
        // The node's buttons are hit where their disc is drawn.
        if (!n.object->Find<Engine::BoxCollider2D>())
            n.object->Add<Engine::BoxCollider2D>().size = {NODE_SIZE, NODE_SIZE};
        // The size of e.nodes is the index this node will get from the push_back at the end of the
        // loop: the third node listens as node 2. Adding the node earlier would shift that index
        // by one.
        ListenToNode(*n.object, {slot, e.nodes.size()});
        // The card hangs from the map root: it flies between node and spot.
        n.card = &Build(templates_.decorationCard, *root_);
        n.cardSprite = &NeedComponent<Engine::SpriteRenderer>(*n.card);
        // The template's sprite, tint and size are saved now, as ShowPicture needs them to restore
        // the card after a decoration picture.
        n.cardArt = n.cardSprite->GetSprite();
        n.cardTint = n.cardSprite->GetColor();
        n.cardSize = n.cardSprite->Size();
        e.nodes.push_back(n);
    }
}

KVTSagaMapSceneView::~KVTSagaMapSceneView() {
    // The listeners hold only weak pointers to this, so from here on their lock fails and events
    // still arriving at the objects do nothing.
    listening_.reset();
}

namespace {

// Whether a screen point, seen through the scroller's camera, lies on the
// object's collider.
bool IsOver(const KVTSagaMapProceduralVerticalScroller& scroller, const Engine::Object& object,
            KVTScreenPoint point) {
    Engine::Camera* camera = scroller.referenceCamera();
    const auto* collider = object.Find<Engine::BoxCollider2D>();
    // Without a camera or a collider the point counts as off the object, so a release then gives
    // no tap.
    if (!camera || !collider) return false;
    const Engine::Vector3 w = camera->ScreenToWorldPoint({point.x, point.y, 0.0f});
    return collider->OverlapPoint({w.x, w.y});
}

}  // namespace

// Attaches the press, drag and release handlers to a node's object. They keep the slot and node
// indices rather than an element pointer, and look the element up at each event, so they act on
// whatever the scroller holds in that slot at that moment.
void KVTSagaMapSceneView::ListenToNode(Engine::Object& node, NodeSpot spot) {
    using Trigger = UI::KVTEventTrigger;
    // A trigger that came with the template is reused, so its own listeners stay in place.
    auto* trigger = node.Find<Trigger>();
    if (!trigger) trigger = &node.Add<Trigger>();
    // The listening scroller, and the node's element in its slot, while the
    // view listens; nothing once the view is gone.
    const std::weak_ptr<KVTSagaMapProceduralVerticalScroller*> weak = listening_;
    const auto scroller = [weak]() -> KVTSagaMapProceduralVerticalScroller* {
        const auto s = weak.lock();
        return s ? *s : nullptr;
    };
    const auto element = [scroller, spot]() -> KVTSagaMapScrollerElement* {
        auto* s = scroller();
        return s ? s->ElementInSlot(static_cast<int>(spot.slot)) : nullptr;
    };
    const auto at = [](const UI::KVTPointerEventData& d) {
        return KVTScreenPoint{d.position.x, d.position.y};
    };
    trigger->AddListener(Trigger::EventType::PointerDown, [element, at, spot](const auto& d) {
        if (auto* e = element()) e->NodePointerDown(spot.node, at(d));
    });
    trigger->AddListener(Trigger::EventType::Drag, [element, at, spot](const auto& d) {
        if (auto* e = element()) e->NodeDrag(spot.node, at(d));
    });
    trigger->AddListener(Trigger::EventType::PointerUp,
                         [scroller, element, at, spot, &node](const auto& d) {
                             auto* e = element();
                             // An element can only come from a live scroller, so past this check
                             // scroller() can be dereferenced.
                             if (!e) return;
                             // Let go off the node it pressed: no tap.
                             if (!IsOver(*scroller(), node, at(d))) e->CancelPossibleButtonClicks();
                             // Follows the cancel, which must come first to stop this up from
                             // counting as a tap.
                             e->NodePointerUp(spot.node, at(d));
                         });
}

// May be called again with another scroller: the stored pointer is replaced and the existing touch
// area is kept, since its callbacks read that pointer when they run.
void KVTSagaMapSceneView::ListenForInput(KVTSagaMapProceduralVerticalScroller& scroller) {
    *listening_ = &scroller;
    if (auto* camera = scroller.referenceCamera()) ReachMapThroughEventSystem(*camera);
    if (!touchArea_) {
        const std::weak_ptr<KVTSagaMapProceduralVerticalScroller*> weak = listening_;
        // Turns a scroller method into a callback that finds the scroller at call time and does
        // nothing when there is none.
        const auto to =
            [weak](void (KVTSagaMapProceduralVerticalScroller::*handle)(KVTScreenPoint)) {
                return [weak, handle](KVTScreenPoint p) {
                    if (auto s = weak.lock(); s && *s) ((**s).*handle)(p);
                };
            };
        using S = KVTSagaMapProceduralVerticalScroller;
        touchArea_ = &MakeTouchArea(world_, *root_, "SagaMapInputScrollRect",
                                    {to(&S::OnPointerDown), to(&S::OnDrag), to(&S::OnPointerUp)});
    }
    SyncTouchArea();
}

// Fits the touch area to what the camera sees now; Sync repeats it so that the area keeps up with
// the camera. World corners (-3, 10) and (3, 22) give a centre of (0, 16) and a size of 6 by 12.
void KVTSagaMapSceneView::SyncTouchArea() {
    auto* scroller = listening_ ? *listening_ : nullptr;
    Engine::Camera* camera = scroller ? scroller->referenceCamera() : nullptr;
    if (!touchArea_ || !camera) return;
    // Behind the nodes, over the whole view.
    const Engine::Vector3 low = camera->ScreenToWorldPoint({0, 0, 0});
    const Engine::Vector3 high = camera->ScreenToWorldPoint(
        {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()), 0});
    touchArea_->GetObject().GetTransform().SetPosition(
        {(low.x + high.x) / 2, (low.y + high.y) / 2, TOUCH_AREA_Z});
    touchArea_->size = {high.x - low.x, high.y - low.y};
}

// Compares addresses, so only the node's own object matches; a child such as a button gives no
// result. The scan covers every built slot, active or not.
std::optional<KVTSagaMapSceneView::NodeSpot> KVTSagaMapSceneView::FindNode(
    const Engine::Object& object) const {
    for (std::size_t slot = 0; slot < elements_.size(); ++slot)
        for (std::size_t i = 0; i < elements_[slot].nodes.size(); ++i)
            if (elements_[slot].nodes[i].object == &object) return NodeSpot{slot, i};
    return std::nullopt;
}

// Switches the root and the cameras in cameras_ together, so a hidden map is not rendered by them
// either.
void KVTSagaMapSceneView::SetShown(bool shown) {
    root_->SetActive(shown);
    for (auto* camera : cameras_) camera->SetEnabled(shown);
}

KVTSagaMapSceneView::ButtonObjects& KVTSagaMapSceneView::EnsureButton(
    NodeObjects& n, KVTSagaMapLevelNodeButton& button) {
    // Each node keeps one set of objects per button type. The entry is created empty on first use,
    // and the object check below makes every later call return it unchanged.
    auto& b = n.buttons[button.type()];
    if (b.object) return b;
    // Indexed by the button type's numeric value, so the order must follow the enum, and a type
    // beyond the third would need a name here.
    const char* names[] = {"NodeButton", "NodeButtonBadge", "NodeButtonDecoration"};
    b.object = &world_.CreateObject(names[static_cast<int>(button.type())], *n.object);
    const KVTSagaMapLockObjects::Look lock{parts_.lockBody, parts_.lockShackle, kLockShackle,
                                           kLockBody};
    if (auto* badged = dynamic_cast<KVTSagaMapLevelNodeButtonBadged*>(&button)) {
        // The picture callback keeps a pointer to this view, so the badge objects must not be used
        // after the view is gone.
        b.badge.emplace(world_, *b.object,
                        KVTSagaMapBadgeNodeObjects::Look{
                            lock, kShadow, kOutline, kBase, kAchieved, NODE_SIZE * 1.2f,
                            [this](const std::string& name) { return Picture(name); }});
        b.badge->lock().Bind(*badged);
    } else {
        const bool decoration = button.type() == KVTNodeType::Decoration;
        b.disc = KVTSagaMapDiscNodeObjects::Make(
            world_, *b.object,
            {parts_.disc, parts_.ring, parts_.achieved, lock, kShadow, kOutline, kBase, kRing,
             kCenter, kAchieved, NODE_SIZE},
            !decoration);
        if (b.disc->lock) b.disc->lock->Bind(button);
        if (decoration) {
            // The card icon stands for the padlock; the tick once reached.
            const auto icon = [this, &b](const char* name, const KVTSagaMapTexture& picture) {
                auto& o = world_.CreateObject(name, *b.object);
                o.GetTransform().SetLocalPosition({0, 0, -0.02f});
                return &AddSpritePart(o, picture, NODE_SIZE * 0.45f, NODE_SIZE * 0.45f, kLabel);
            };
            b.incompleteIcon = icon("NodeIncompleteSprite", parts_.iconCard);
            b.completedIcon = icon("NodeCompletedSprite", parts_.iconTick);
            // Moves the tick to the lower right. Its centre is at 0.33 of NODE_SIZE and its half
            // width is 0.225, so it reaches 0.555, slightly past the node's half size of 0.5.
            b.completedIcon->GetObject().GetTransform().SetLocalPosition(
                {NODE_SIZE * 0.33f, -NODE_SIZE * 0.33f, -0.02f});
        }
        b.label = &MakeWorldLabel(world_, *b.object, "LevelNumber", {30, 20}, kLabel, LABEL_SCALE);
    }
    // The marker stands on the button's top rim, clear of its number.
    auto& marker = world_.CreateObject("MarkerPosition", *b.object);
    marker.GetTransform().SetLocalPosition({0, MARKER_SPOT_Y, 0});
    // The spot is a child of the button object, so it moves outward when SyncButton scales the
    // button up.
    button.markerPosition = KVTSagaMapTransform(&marker);
    // The glow round the current level, hidden until the button shows it.
    auto& glow = world_.CreateObject("HighestUnlockLevelEffect", *b.object);
    glow.GetTransform().SetLocalPosition({0, 0, -0.08f});
    b.effect = &glow.Add<Engine::ParticleEmitter>();
    b.effect->Settings() = HighestLevelEffectSettings(NODE_SIZE);
    b.effect->SetSortingOrder(kEffect);
    if (parts_.star) b.effect->GetMaterial().SetMainTexture(parts_.star);
    // Hidden before the button's effect is given the emitter, so the Apply below has the last word
    // on its state.
    glow.SetActive(false);
    button.highestUnlockLevelEffect.particles = Engine::Handle<Engine::ParticleEmitter>(b.effect);
    button.highestUnlockLevelEffect.Apply();
    // The padlock takes its pose from the state drawn.
    button.UpdateState(button.currentState);
    return b;
}

void KVTSagaMapSceneView::SyncScenery(ElementObjects& e, const KVTSagaMapScrollerElement& view) {
    if (!view.scenery) return;
    // An empty fallback: a scenery picture that cannot be found leaves the holder without a sprite
    // rather than with an old one.
    static const std::optional<Engine::Sprite> kNone;
    const auto& holders = view.scenery->holders;
    // Bounded by both lists, so holders added after the slot was built are passed over instead of
    // read out of range.
    for (std::size_t i = 0; i < holders.size() && i < e.scenery.size(); ++i) {
        const auto& holder = *holders[i];
        auto& shown = e.scenery[i];
        // A holder without a picture of its type shows nothing.
        const bool visible = holder.visible && !holder.sprite.empty();
        shown.sprite->GetObject().SetActive(visible);
        // Skipped while hidden, so a holder that comes back with the same picture needs no reload.
        if (visible) FollowPicture(*shown.sprite, holder.sprite, shown.shownPath, kNone);
    }
}

void KVTSagaMapSceneView::SyncButton(ButtonObjects& b, const KVTSagaMapLevelNodeButton& button) {
    // Scaling the button's object scales its parts, label and marker spot with it.
    const float s = button.GetNodeButtonLocalScale();
    b.object->GetTransform().SetLocalScale({s, s, 1});
    if (b.disc) b.disc->Sync(button);
    // The badge is created only where EnsureButton's dynamic_cast found a badged button under the
    // same type, which is what the static cast relies on.
    if (b.badge) b.badge->Sync(static_cast<const KVTSagaMapLevelNodeButtonBadged&>(button));
    if (const auto* d = dynamic_cast<const KVTSagaMapLevelNodeButtonDecoration*>(&button)) {
        b.incompleteIcon->GetObject().SetActive(d->nodeIncompleteSprite.active);
        b.incompleteIcon->SetColor(d->nodeIncompleteSprite.color);
        b.completedIcon->GetObject().SetActive(d->nodeCompletedSprite.active);
        b.completedIcon->SetColor(d->nodeCompletedSprite.color);
    }
    if (b.label) {
        const auto& part = button.levelNumberText;
        const bool shown = part.exists && part.active;
        b.label->GetObject().Parent()->SetActive(shown);
        if (shown) {
            b.label->SetText(part.text);
            b.label->SetFontSize(part.maxFontSize);
            b.label->SetColor(Engine::Color(0.15f, 0.2f, 0.3f, 1.0f));
        }
    }
}

// Brings the objects in line with the scroller's present state. The slots come before the path,
// marker and blocker, and each slot is ensured before it is read, so the first call also builds
// the map. A null background leaves the background object as it is.
void KVTSagaMapSceneView::Sync(const KVTSagaMapProceduralVerticalScroller& scroller,
                               const KVTSagaMapBackground* background) {
    SyncTouchArea();
    if (background) {
        FollowPicture(*backgroundSprite_, background->texture(), backgroundPath_,
                      defaultBackground_);
        // Once sized to its camera's rectangle the background fills it.
        const Engine::Vector2 size{background->width(), background->height()};
        const Engine::Vector2 drawn = backgroundSprite_->Size();
        // Sizes of zero or less are ignored, so the template's size holds until the background has
        // been measured.
        if (size.x > 0.0f && size.y > 0.0f && (drawn.x != size.x || drawn.y != size.y))
            backgroundSprite_->SetSize(size);
    }
    if (const auto* marker = scroller.levelMarker())
        FollowPicture(*markerSprite_, marker->sprite(), markerPath_, defaultMarker_);
    const auto& views = scroller.elementViews();
    for (std::size_t slot = 0; slot < views.size(); ++slot) {
        const auto& view = views[slot];
        EnsureElement(slot, view);
        auto& e = elements_[slot];
        e.object->SetName(view.name());
        e.object->SetActive(view.active);
        e.object->GetTransform().SetLocalPosition({0, view.localPosition().y, 0});
        SyncScenery(e, view);
        for (std::size_t i = 0; i < view.levelNodes.size() && i < e.nodes.size(); ++i) {
            const auto& node = view.levelNodes[i];
            auto& n = e.nodes[i];
            n.object->SetActive(node.active);
            // Objects are made for every button variant of the node, but only active ones are
            // refreshed; an inactive one keeps its old look until it is active again.
            for (const auto& [type, button] : node.buttons()) {
                auto& b = EnsureButton(n, *button);
                b.object->SetActive(button->active);
                if (button->active) SyncButton(b, *button);
            }
            const auto* decoration =
                dynamic_cast<const KVTSagaMapLevelNodeButtonDecoration*>(node.button());
            const KVTSagaMapDecorationCard* shownCard = decoration ? &decoration->card : nullptr;
            // The card is a child of the root, so hiding its element or node would not hide it;
            // both flags have to be tested here.
            const bool card = view.active && node.active && shownCard && shownCard->visible();
            n.card->SetActive(card);
            if (card) {
                const auto& f = *shownCard;
                n.card->GetTransform().SetLocalPositionAndRotation(
                    {f.position().x, f.position().y, -0.2f},
                    Engine::Quaternion::Euler(0, 0, f.rotation()));
                n.card->GetTransform().SetLocalScale({f.scale(), f.scale(), 1});
                n.cardSprite->SetSortingOrder(f.sortingOrder());
                ShowPicture(*n.cardSprite, f.picture(), n);
            }
        }
    }
    // The path: each live segment along its own curve from its node to the
    // next one, filled up to its fill fraction.
    pathFill_->Begin();
    // Only elements in the spawned window contribute curves, and the path is collected anew
    // between Begin and End on each Sync.
    for (const auto& element : scroller.window().spawnedElements()) {
        const auto& view = views[static_cast<std::size_t>(element.slot)];
        for (std::size_t i = 0; i < view.pathSegments.size(); ++i) {
            const auto& segment = view.pathSegments[i];
            if (!segment.active) continue;
            const auto curve =
                scroller.GetSegmentCurve(element.firstNode + static_cast<std::int64_t>(i));
            if (!curve) continue;
            // The curve is shifted by its element's height. A locked segment passes fill 0
            // whatever its own value, so one with fill 0.7 still shows no filled part.
            pathFill_->AddCurve(*curve->curve, {0, curve->elementY, 1},
                                segment.locked ? 0.0f : segment.fill, segment.baseColor,
                                segment.filledColor);
        }
    }
    pathFill_->End();
    const auto* marker = scroller.levelMarker();
    marker_->SetActive(marker && marker->active());
    if (marker) {
        // The pin's tip on the marked node's top rim (its button at the
        // selected size); it grows and shrinks from its tip.
        const float rim = MARKER_SPOT_Y * scroller.definitions().selectedNodeScale;
        // Half the pin's drawn height. For a sprite 2 high, scale 1 lifts its centre by 1 and
        // scale 0.5 by 0.5, so in both cases the lower end stays on the rim.
        const float half = markerSprite_->Size().y / 2 * marker->scale();
        marker_->GetTransform().SetLocalPosition(
            {marker->position().x, marker->position().y + rim + half, -1});
        marker_->GetTransform().SetLocalScale({marker->scale(), marker->scale(), 1});
    }
    const auto* blocker = scroller.levelBlocker();
    // A null blocker hides the object; an inactive one is still placed and scaled, so it is in
    // position when it shows again.
    blocker_->SetActive(blocker && blocker->active());
    if (blocker) {
        blocker_->GetTransform().SetLocalPosition(
            {blocker->position().x, blocker->position().y, -0.5f});
        blocker_->GetTransform().SetLocalScale({blocker->scale(), blocker->scale(), 1});
    }
}

}  // namespace KVT::SagaMap
