/*
 * Draws an events map: it turns the state of a map controller into world objects under one root.
 * The constructor builds what exists once, while nodes and buttons are made when Sync first meets
 * them and are then found again by element slot, node index and button type. Control runs both
 * ways: Sync copies positions, colours and texts onto the objects, and the transforms, emitters
 * and animations handed to the buttons, nodes, blocker and scroller let those move and show their
 * objects themselves. After such a binding, the Sync steps must not overwrite what the owner now
 * drives. Between two Syncs, SyncNodeColliders moves the nodes again from the last scroller seen,
 * as long as that scroller lives.
 */
#include "events/map/KVTEventsHubSagaMapSceneView.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/map/KVTEventsHubSagaMapCloudsObject.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapLevelMarkerObject.h"
#include "events/map/KVTEventsHubSagaMapNodeColliderSync.h"
#include "events/map/KVTEventsHubSagaMapSceneBackground.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"
#include "events/sagamap/KVTSagaMapTouchArea.h"
#include "game/base/KVTWorldSpaceButton2D.h"
#include "ui/controls/buttons/KVTEventTrigger.h"

namespace KVT::Events {
namespace {

using NodeType = KVTEventsHubSagaMapNodeType;
using NodeState = KVTEventsHubSagaMapNodeState;
using Trigger = UI::KVTEventTrigger;

// Draw order, back to front.
enum Order {
    // The background's two layers (picture and vignette, or base and gradient).
    kBackground = -20,
    // Below the path's 0 and above the background's -20, so scenery never covers the path.
    kProps = -5,
    kPath = 0,
    // A decoration card's back in its slot under the card's face at rest
    // (the card's own orders: 7 at rest, 15 while it flies over the nodes).
    kCardOutline = 5,
    kCardBack = 6,
    // A node's parts, back to front: the current level's sparks (round
    // the node, not over its number), a holiday button's challenge frame,
    // shadow, outline, base (the plain disc of other buttons), ring and
    // centre, the number, then its lock's shackle and body and its seal.
    kEffect = 7,
    kChallengeFrame = 8,
    kNodeShadow = 9,
    kNodeOutline = 10,
    kNode = 11,
    kNodeRing = 12,
    kNodeCenter = 13,
    // The next value, 15, is in use too: a decoration node's tick and card icon draw at kNodeLabel
    // + 1, over the number and still under the lock's shackle at 16.
    kNodeLabel = 14,
    kLockShackle = 16,
    kLockBody = 17,
    kAchieved = 18,
    kStars = 19,
    // Above every node part, so the barrier covers a node it overlaps; the marker at 30 still
    // draws over the barrier.
    kBlocker = 20,
    kBlockerLabel = 21,
    kMarker = 30,
    kClouds = 40,
};

// Depths along the camera's view: nodes nearest, so a tap on a node is the
// node's and not the touch area's behind it.
constexpr float kNodeZ = 0.0f;
constexpr float kInputAreaZ = 4.0f;

// Each theme name serves twice: as the key SyncBlocker looks up, and as the end of the file name,
// so "snow" is read from eventsmap_blocker_snow.png.
const char* const kBlockerThemes[] = {"snow", "stone"};
const char* const kMarkerThemes[] = {"star"};

// The result is stored as it comes, so a picture in the set can be null; AddSparks, SetPicture and
// SyncBlocker test for that before they use one.
std::shared_ptr<const Engine::Texture> Load(const std::string& folder, const std::string& name) {
    return Engine::Texture::LoadFile(folder + "/" + name);
}

// A label on a world-space canvas of its own: one canvas unit is
// LABEL_SCALE world units.
Engine::UI::Label& WorldLabel(Engine::World& world, Engine::Object& parent, const char* name,
                              Engine::Vector2 size, int order) {
    // The label sits below its canvas's object, so callers show, hide, place and scale it through
    // GetObject().Parent(). `size` is in canvas units, not world units.
    return SagaMap::MakeWorldLabel(world, parent, name, size, order,
                                   KVTEventsHubSagaMapSceneView::LABEL_SCALE);
}

}  // namespace

KVTEventsHubSagaMapSprites KVTEventsHubSagaMapSprites::LoadFolder(const std::string& folder) {
    KVTEventsHubSagaMapSprites s;
    s.node = Load(folder, "eventsmap_node.png");
    s.marker = Load(folder, "eventsmap_marker.png");
    s.blocker = Load(folder, "eventsmap_blocker.png");
    s.cloud = Load(folder, "eventsmap_cloud.png");
    s.sky = Load(folder, "eventsmap_sky.png");
    s.cardBack = Load(folder, "eventsmap_card_back.png");
    s.cardOutline = Load(folder, "eventsmap_card_outline.png");
    s.tickIcon = Load(folder, "eventsmap_icon_tick.png");
    s.cardIcon = Load(folder, "eventsmap_icon_card.png");
    s.disc = Load(folder, "eventsmap_disc.png");
    s.ring = Load(folder, "eventsmap_node_ring.png");
    s.lockBody = Load(folder, "eventsmap_lock_body.png");
    s.lockShackle = Load(folder, "eventsmap_lock_shackle.png");
    s.achieved = Load(folder, "eventsmap_achieved.png");
    s.challengeFrame = Load(folder, "eventsmap_challenge_frame.png");
    s.star = Load(folder, "eventsmap_star.png");
    s.parts = KVTEventsHubSagaMapButtonPartSprites::LoadFolder(folder);
    // Card and prop names may be equal, which is why they live in separate lists: the card "tree"
    // is eventsmap_card_tree.png, the prop "tree" is eventsmap_tree.png.
    for (const char* card : {"tree", "heart"})
        s.cards.emplace_back(card, Load(folder, std::string("eventsmap_card_") + card + ".png"));
    if (auto pattern = Engine::Texture::LoadFile(folder + "/eventsmap_holiday_background.png")) {
        // Repeat lets the pattern tile where texture coordinates run past 0 to 1; without it the
        // picture's edge would be stretched there.
        pattern->SetWrap(Engine::TextureWrap::Repeat);
        s.holidayBackground = std::move(pattern);
    }
    s.vignette = Load(folder, "eventsmap_vignette.png");
    s.base = Load(folder, "eventsmap_background_base.png");
    s.gradient = Load(folder, "eventsmap_background_gradient.png");
    for (const char* prop : {"tree", "house", "tower"})
        s.props.emplace_back(prop, Load(folder, std::string("eventsmap_") + prop + ".png"));
    for (const char* theme : kBlockerThemes)
        s.blockers.emplace_back(theme,
                                Load(folder, std::string("eventsmap_blocker_") + theme + ".png"));
    for (const char* theme : kMarkerThemes)
        s.markers.emplace_back(theme,
                               Load(folder, std::string("eventsmap_marker_") + theme + ".png"));
    return s;
}

// `t` may be null: the props and the card fronts are made without a picture and get theirs during
// Sync.
Engine::SpriteRenderer& KVTEventsHubSagaMapSceneView::Sprite(
    Engine::Object& o, const std::shared_ptr<const Engine::Texture>& t, float w, float h,
    int order) {
    return AddSpritePart(o, t, w, h, order);
}

// `sprites` is moved into the member first, so the body must read sprites_ and not the parameter.
// Several callbacks made here capture `this`, so the view has to stay at one address for its whole
// life.
KVTEventsHubSagaMapSceneView::KVTEventsHubSagaMapSceneView(Engine::World& world,
                                                           Engine::Object& parent,
                                                           KVTEventsHubSagaMapSprites sprites)
    : world_(world), sprites_(std::move(sprites)) {
    root_ = &world_.CreateObject("EventsSagaMapWorldSpace", parent);
    // The picture lookup gets an empty list, so a background name is never matched against the
    // view's own pictures and goes straight to the world's resources.
    background_ = std::make_unique<KVTEventsHubSagaMapSceneBackground>(
        world_, *root_,
        KVTEventsHubSagaMapSceneBackground::Pictures{sprites_.holidayBackground, sprites_.vignette,
                                                     sprites_.base, sprites_.gradient},
        [this](const std::string& name) { return Picture({}, name); }, kBackground);
    auto& path = world_.CreateObject("Path", *root_);
    pathFill_.emplace(world_, path, PATH_WIDTH);
    for (auto* lines :
         {&pathFill_->lines(), &pathFill_->fillingLocked(), &pathFill_->fillingFilled()}) {
        // All three line sets get the same width and order, so a segment looks equally thick
        // whichever of them draws it.
        lines->SetWidth(PATH_WIDTH);
        lines->SetSortingOrder(kPath);
    }
    // A theme's marker picture: one of ours by name, else a resource path.
    marker_ = &KVTEventsHubSagaMapLevelMarkerObject::Create(
        world_, *root_, sprites_.marker, 0.8f, 1.0f, kMarker,
        [this](const std::string& name) { return Picture(sprites_.markers, name); });
    blocker_ = &world_.CreateObject("LevelBlocker", *root_);
    blockerSprite_ = &Sprite(*blocker_, sprites_.blocker, 1.8f, 0.9f, kBlocker);
    blockerLabel_ = &WorldLabel(world_, *blocker_, "Countdown", {54, 12}, kBlockerLabel);
    // Smaller z is nearer the camera here, so -0.05 puts the countdown just before the barrier.
    // The barrier is 0.9 high, so its lower edge is at -0.45 and the label, centred at -0.7, hangs
    // beneath it.
    blockerLabel_->GetObject().Parent()->GetTransform().SetLocalPosition({0, -0.7f, -0.05f});
    blockerLabel_->SetFontSize(9);
    // The break clip's tween poses the component: the world must not step
    // it as well.
    blockerAnimation_ = &blocker_->Add<Engine::Anim::ClipAnimationComponent>();
    blockerAnimation_->playAutomatically = false;
    blockerAnimation_->SetEnabled(false);
    clouds_ = &KVTEventsHubSagaMapCloudsObject::Create(world_, *root_,
                                                       {sprites_.cloud, sprites_.sky}, kClouds);
    // Made before any scroller is known; SyncInputArea hands it to a scroller that has no
    // container yet.
    elementsContainer_ = &world_.CreateObject(
        KVTEventsHubSagaMapProceduralVerticalScroller::SCROLL_ELEMENTS_CONTAINER_NAME, *root_);
    // The scroller's own object, behind the nodes: the scroller puts its
    // touch area's event trigger and collider on it.
    scrollerObject_ = &world_.CreateObject("EventsHubSagaMapScroller", *root_);
    scrollerObject_->GetTransform().SetLocalPosition({0, 0, kInputAreaZ});
    // The component hangs on root_, which the view's destructor does not destroy, so the callback
    // can be called after the view has gone. The weak pointer expires with lifetime_ and turns
    // such a call into nothing.
    root_->Add<KVTEventsHubSagaMapNodeColliderSync>().place =
        [this, alive = std::weak_ptr<const void>(lifetime_)] {
            if (!alive.expired()) SyncNodeColliders();
        };
    // Enough prop sprites for every zone of a full window, made once.
    for (std::size_t i = 0; i < MAX_ZONES * MAX_PROPS_PER_ZONE; ++i) {
        // The pool never grows: Sync hands out its objects from the front each frame and hides the
        // rest, so scrolling creates no prop objects.
        auto& prop = world_.CreateObject("Prop", *root_);
        Sprite(prop, nullptr, 1.0f, 1.3f, kProps);
        prop.SetActive(false);
        props_.push_back(&prop);
        // Runs parallel to props_: the same index tells which picture that sprite shows now. Null
        // means none yet, so the first picture is always set.
        propTextures_.push_back(nullptr);
    }
}

// Defaulted here, where the background's class is complete, because unique_ptr needs the full type
// to delete it.
KVTEventsHubSagaMapSceneView::~KVTEventsHubSagaMapSceneView() = default;

// Finds a picture by name: first in `list`, then as a resource path. An empty name or a failed
// load gives null. Nothing is remembered here, so callers that run each frame keep the last name
// or the result themselves to avoid loading again.
std::shared_ptr<const Engine::Texture> KVTEventsHubSagaMapSceneView::Picture(
    const std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>>& list,
    const std::string& name) {
    if (name.empty()) return nullptr;
    // An entry whose picture is null does not end the search; the name is then tried as a resource
    // path.
    if (const auto* named = Named(list, name); named && *named) return *named;
    // Only a dot after the last slash counts as an extension: "a.b/tree" becomes "a.b/tree.png",
    // while "a/tree.jpg" stays as it is. Without a slash, npos + 1 wraps to 0 and the whole name
    // is searched.
    const bool hasExtension = name.find('.', name.find_last_of('/') + 1) != std::string::npos;
    try {
        return world_.GetResources().Load<Engine::Texture>(hasExtension ? name : name + ".png");
    } catch (const std::exception&) {
        // A name that cannot be loaded must not stop the frame; the caller then shows its own
        // fallback or keeps the former picture.
        return nullptr;
    }
}

// A null picture leaves the sprite the renderer already has and changes only its size.
void KVTEventsHubSagaMapSceneView::SetPicture(Engine::SpriteRenderer& renderer,
                                              const std::shared_ptr<const Engine::Texture>& picture,
                                              float w, float h) {
    if (picture)
        renderer.SetSprite(
            Engine::Sprite::FromTexture(picture, static_cast<float>(picture->Width())));
    renderer.SetSize({w, h});
}

void KVTEventsHubSagaMapSceneView::MakeCard(ButtonObjects& b,
                                            KVTEventsHubSagaMapLevelNodeButtonDecoration& button) {
    CardObjects c;
    c.back = &world_.CreateObject("CardBackContainer", *root_);
    auto& outline = world_.CreateObject("CardBackOutline", *c.back);
    // The back is 1.2 card widths wide and the outline 1.29, so a rim of 0.045 card widths shows
    // on each side; above and below it is 0.035 card heights.
    c.outlineSprite = &Sprite(outline, sprites_.cardOutline, CARD_WIDTH * 1.29f,
                              CARD_HEIGHT * 1.27f, kCardOutline);
    auto& back = world_.CreateObject("CardBack", *c.back);
    c.backSprite =
        &Sprite(back, sprites_.cardBack, CARD_WIDTH * 1.2f, CARD_HEIGHT * 1.2f, kCardBack);
    c.front = &world_.CreateObject("CardFront", *root_);
    c.frontSprite =
        &Sprite(*c.front, nullptr, CARD_WIDTH, CARD_HEIGHT,
                SagaMap::KVTSagaMapDecorationCard::DECORATION_FRONT_DEFAULT_SORTING_LAYER);
    // The node's icons: a tick once reached (beside the number), a card
    // while locked (where the number would be).
    auto& tick = world_.CreateObject("NodeCompletedIcon", *b.parts);
    tick.GetTransform().SetLocalPosition({0.3f, -0.3f, -0.04f});
    c.tick = &Sprite(tick, sprites_.tickIcon, 0.38f, 0.38f, kNodeLabel + 1);
    auto& icon = world_.CreateObject("NodeIncompleteIcon", *b.parts);
    icon.GetTransform().SetLocalPosition({0, 0, -0.04f});
    c.cardIcon = &Sprite(icon, sprites_.cardIcon, 0.5f, 0.5f, kNodeLabel + 1);
    // The decoration unlocked effect: a burst of gold and white sparks from
    // behind the flying face.
    auto& burst = world_.CreateObject("DecorationUnlockedParticleEffect", *root_);
    Engine::ParticleSettings p = SparkSettings();
    p.loop = false;
    // With rate 0 and no loop the emitter gives no steady stream; it serves for a single burst of
    // at most 32 sparks, thrown in all directions by the spread of 360 degrees.
    p.rate = 0.0f;
    p.lifetime = 0.6f;
    p.speed = {3.0f, 6.0f};
    p.startSize = {0.18f, 0.32f};
    p.endSize = 0.05f;
    p.startColor = Engine::Color(1.0f, 0.95f, 0.7f, 1.0f);
    p.maxParticles = 32;
    p.spread = 360.0f;
    auto& unlockedEffect = AddSparks(
        burst, p, SagaMap::KVTSagaMapDecorationCard::DECORATION_FRONT_ANIMATION_SORTING_LAYER - 1);
    // Both sides start hidden, so nothing shows at the root's origin before the button has placed
    // its card.
    c.back->SetActive(false);
    c.front->SetActive(false);
    b.card = c;
    button.cardBackContainerTransform = KVTSagaMapTransform(c.back);
    button.cardFrontTransform = KVTSagaMapTransform(c.front);
    button.decorationUnlockedParticleEffect =
        Engine::Handle<Engine::ParticleEmitter>(&unlockedEffect);
    // Has to follow the bindings above: the button reached its state before these objects existed,
    // so the state is applied again, now to the real transforms.
    button.UpdateVisualState(button.currentState);
}

// Copies the card's look from the button. `shown` is false when the node is hidden or another of
// its buttons is the active one. While shown, the button itself decides whether the back and front
// are active, and this method only reads that.
void KVTEventsHubSagaMapSceneView::SyncCard(CardObjects& c,
                                            KVTEventsHubSagaMapLevelNodeButtonDecoration& button,
                                            bool shown) {
    c.tick->GetObject().SetActive(shown && button.nodeCompletedSprite.active);
    c.tick->SetColor(button.nodeCompletedSprite.color);
    c.cardIcon->GetObject().SetActive(shown && button.nodeIncompleteSprite.active);
    c.cardIcon->SetColor(button.nodeIncompleteSprite.color);
    // The button places and shows its card; it hides with its node, and the
    // button's look comes back with it.
    if (!shown) {
        c.back->SetActive(false);
        c.front->SetActive(false);
        // Remembers that the view hid the card, not the button. The first shown frame then
        // restores the button's look once, instead of on every frame.
        c.hiddenWithNode = true;
        return;
    }
    if (c.hiddenWithNode) {
        c.hiddenWithNode = false;
        button.UpdateVisualState(button.currentState);
    }
    if (c.back->IsActiveSelf()) {
        // The picture is looked up only when its name changes. The name is stored before the
        // lookup, so one that cannot be found is not loaded again each frame; the back then shows
        // the standard card back.
        if (button.cardBackSprite.sprite != c.backPicture) {
            c.backPicture = button.cardBackSprite.sprite;
            auto picture = Picture(sprites_.cards, c.backPicture);
            SetPicture(*c.backSprite, picture ? picture : sprites_.cardBack, CARD_WIDTH * 1.2f,
                       CARD_HEIGHT * 1.2f);
        }
        c.backSprite->SetColor(button.cardBackSprite.color);
        c.outlineSprite->SetColor(button.cardBackOutlineSprite.color);
    }
    if (!c.front->IsActiveSelf()) return;
    // Copied each frame because the button raises the face while it flies over the nodes and
    // lowers it again at rest.
    c.frontSprite->SetSortingOrder(button.cardFrontSortingOrder);
    if (button.cardFrontSprite.sprite != c.frontPicture) {
        c.frontPicture = button.cardFrontSprite.sprite;
        // Unlike the back, the front has no standard picture: if the name cannot be found, the
        // former face stays.
        SetPicture(*c.frontSprite, Picture(sprites_.cards, c.frontPicture), CARD_WIDTH,
                   CARD_HEIGHT);
    }
}

// Only a handle is kept, so a destroyed camera reads as null later. The scroller does not get the
// camera here but at the next Sync, through SyncInputArea.
void KVTEventsHubSagaMapSceneView::SetCamera(Engine::Camera& camera) {
    camera_ = Engine::Handle<Engine::Camera>(&camera);
    SagaMap::ReachMapThroughEventSystem(camera);
}

// Returns a pointer to the list's entry, so "not in the list" (null) differs from "listed without
// a picture" (pointer to a null picture). The pointer holds only until the list grows. With equal
// names the first entry wins.
const std::shared_ptr<const Engine::Texture>* KVTEventsHubSagaMapSceneView::Named(
    const std::vector<std::pair<std::string, std::shared_ptr<const Engine::Texture>>>& list,
    const std::string& name) const {
    for (const auto& [n, t] : list)
        if (n == name) return &t;
    return nullptr;
}

// Looks a prop up once and adds the outcome to sprites_.props, even a failed one, so a missing
// picture is not loaded again each frame. The returned pointer is never null, but what it points
// to can be. A later call with a new name may move the list, so use the result before calling
// again.
const std::shared_ptr<const Engine::Texture>* KVTEventsHubSagaMapSceneView::PropPicture(
    const std::string& name) {
    if (const auto* named = Named(sprites_.props, name)) return named;
    auto picture = Picture({}, name);
    sprites_.props.emplace_back(name, std::move(picture));
    return &sprites_.props.back().second;
}

// Makes `slot` stand for `element` and gives it one node object per level node. False means the
// element has no scene object yet and must be skipped this frame. Comparing the handles tells a
// new map's element from the one the slot held before, whose records are dropped.
bool KVTEventsHubSagaMapSceneView::EnsureElement(
    std::size_t slot, const KVTEventsHubSagaMapScrollerElement& element) {
    while (elements_.size() <= slot) elements_.push_back({});
    auto& e = elements_[slot];
    Engine::Object* object = element.sceneObject.Get();
    if (!object) return false;
    if (e.source == element.sceneObject) return true;
    // The element's own object, first seen here (or a new map's element in
    // this slot): its nodes hang from it.
    e = ElementObjects{};
    e.object = object;
    e.source = element.sceneObject;
    // Sync later reads e.nodes with the index of levelNodes, so the number of nodes must not grow
    // once the slot is bound to the element.
    for (std::size_t i = 0; i < element.levelNodes.size(); ++i) {
        NodeObjects n;
        n.object = &world_.CreateObject("Node", *e.object);
        MakeStars(n);
        e.nodes.push_back(std::move(n));
    }
    return true;
}

// Returns the objects of one button, building them on the first call for its type. Every path must
// set b.disc, since the world button's target and the tint in SyncButton use it without a test.
KVTEventsHubSagaMapSceneView::ButtonObjects& KVTEventsHubSagaMapSceneView::EnsureButton(
    NodeObjects& n, KVTEventsHubSagaMapLevelNode& node, KVTEventsHubSagaMapNodeButtonBase& button) {
    const NodeType type = button.type();
    auto& b = n.buttons[type];
    if (b.object) return b;
    b.object = &world_.CreateObject("Button " + std::string(NodeTypeName(type)), *n.object);
    // A new button stands first among its node's children.
    b.object->SetAsFirstSibling();
    // Parts hang from the button's object itself, unless a decoration puts its container in
    // between. Labels, icons and holiday parts use b.parts, so this must be settled before any of
    // them is made.
    b.parts = b.object;
    if (auto* decoration = dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration*>(&button))
        MakeNodeContainer(b, *decoration);
    if (dynamic_cast<const KVTHolidayEventsSagaMapLevelNodeButton*>(&button)) {
        // Tested before the Badge type, so a holiday button gets holiday parts whatever its type.
        // A Challenge gets both frame and lock, a Decoration neither.
        MakeHolidayParts(b, type == NodeType::Challenge, type != NodeType::Decoration);
        b.disc = b.holiday->disc.base;
        if (b.holiday->disc.lock) {
            b.holiday->disc.lock->Bind(
                static_cast<KVTHolidayEventsSagaMapLevelNodeButton&>(button));
            // The lock was bound only now, so the button applies its current state once more to
            // bring the lock into line with it.
            button.UpdateVisualState(button.currentState);
        }
        if (auto* challenge =
                dynamic_cast<KVTHolidayEventsSagaMapLevelNodeButtonChallenge*>(&button)) {
            challenge->challengeLevelFrame = KVTSagaMapTransform(&b.holiday->frame->GetObject());
            b.holiday->frame->GetObject().SetActive(challenge->challengeLevelFrameShown);
        }
    } else if (type == NodeType::Badge) {
        b.badge.emplace(world_, *b.object, BadgeLook());
        b.disc = &b.badge->base();
        b.badge->lock().Bind(static_cast<KVTEventsHubSagaMapLevelNodeButtonBadge&>(button));
        button.UpdateVisualState(button.currentState);
    } else if (auto* shop =
                   dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge*>(&button)) {
        b.shop.emplace(world_, *b.object, ShopLook());
        b.disc = &b.shop->body();
        // The shop template's clips are its animation component's.
        shop->SetAnimation(KVTSagaMapAnimation(&b.shop->animation()));
        // The shop's own screen button on its object: the pointer's click on
        // the shop's collider reaches it beside the node's world button.
        auto& badgeButton = b.object->Add<UI::KVTButton>();
        // No transition, so the screen button does not recolour the shop when pressed; it only
        // passes the click on.
        badgeButton.SetTransition(Engine::UI::SelectableTransition::None);
        shop->SetBadgeButton(Engine::Handle<::KVT::UI::KVTButton>(&badgeButton));
    } else {
        b.disc = &Sprite(*b.object, sprites_.node, NODE_SIZE, NODE_SIZE, kNode);
    }
    // Without a number label on the button b.label stays null, and SyncButton leaves the text out.
    if (button.GetLevelNumberLabel())
        b.label = &WorldLabel(world_, *b.parts, "LevelNumber", {30, 20}, kNodeLabel);
    if (auto* decoration = dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration*>(&button))
        MakeCard(b, *decoration);
    if (button.GetHighestLevelEffect()) MakeEffect(b);
    // The button takes the pointer where its disc is drawn.
    b.object->Add<Engine::BoxCollider2D>().size = {NODE_SIZE, NODE_SIZE};
    b.object->Add<Trigger>();
    b.worldButton = &b.object->Add<Common::KVTWorldSpaceButton2D>();
    b.worldButton->targetSprites.push_back({b.disc, {}});
    MakeMarkerPosition(world_, *b.object, button);
    // The world button goes to the node under the button's type, so each type's objects answer for
    // their own button.
    node.AttachWorldButton(type, *b.worldButton);
    // The button's scale so far, now on its transform.
    button.SetNodeButtonLocalScale({button.scale, button.scale, button.scale});
    return b;
}

Engine::ParticleSettings KVTEventsHubSagaMapSceneView::SparkSettings() {
    return SagaMap::SparkSettings();
}

Engine::ParticleEmitter& KVTEventsHubSagaMapSceneView::AddSparks(
    Engine::Object& o, const Engine::ParticleSettings& settings, int order) {
    auto& emitter = o.Add<Engine::ParticleEmitter>();
    emitter.Settings() = settings;
    emitter.SetSortingOrder(order);
    // Without the star picture the emitter keeps the texture its material already has.
    if (sprites_.star) emitter.GetMaterial().SetMainTexture(sprites_.star);
    return emitter;
}

void KVTEventsHubSagaMapSceneView::MakeEffect(ButtonObjects& b) {
    auto& o = world_.CreateObject("HighestUnlockLevelEffect", *b.object);
    o.GetTransform().SetLocalPosition({0, 0, -0.08f});
    auto& emitter = AddSparks(o, SagaMap::HighestLevelEffectSettings(NODE_SIZE), kEffect);
    // Off until SyncEffect gives the emitter to the button, which then decides when it shows.
    o.SetActive(false);
    b.effect = &emitter;
}

void KVTEventsHubSagaMapSceneView::SyncEffect(ButtonObjects& b,
                                              KVTEventsHubSagaMapNodeButtonBase& button) {
    // The button shows and hides its effect itself once the emitter is its own.
    auto* effect = button.GetHighestLevelEffect();
    // Once bound, this returns at once each frame, so the view does not interfere with a running
    // effect. Apply below brings over the state the effect had before it owned an emitter.
    if (!b.effect || !effect || effect->particles.Get() == b.effect) return;
    effect->particles = Engine::Handle<Engine::ParticleEmitter>(b.effect);
    effect->Apply();
}

// Copies the look of the node's active button onto its objects; Sync does not call it for the
// others. At most one of holiday, badge and shop is set, as EnsureButton picks a single branch,
// and each of them colours its own parts.
void KVTEventsHubSagaMapSceneView::SyncButton(ButtonObjects& b,
                                              KVTEventsHubSagaMapNodeButtonBase& button) {
    SyncEffect(b, button);
    const bool locked = button.currentState == NodeState::Locked;
    Engine::Color tint = Engine::Color::White();
    // A travel or souvenir normal node in its own kind's colours.
    if (const auto* travel = dynamic_cast<const KVTTravelMapBaseLevelNode<false>*>(&button))
        tint = travel->baseSprite.color;
    else if (const auto* souvenir = dynamic_cast<const KVTTravelMapBaseLevelNode<true>*>(&button))
        tint = souvenir->baseSprite.color;
    if (b.holiday)
        SyncHolidayParts(*b.holiday,
                         static_cast<const KVTHolidayEventsSagaMapLevelNodeButton&>(button));
    if (b.badge) b.badge->Sync(static_cast<const KVTEventsHubSagaMapLevelNodeButtonBadge&>(button));
    if (b.shop)
        b.shop->Sync(
            static_cast<const KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge&>(button));
    // Only a plain node takes the tint. For the other kinds b.disc is a part whose colour their
    // own Sync looks after, and white here would wipe it out.
    if (!b.holiday && !b.badge && !b.shop) b.disc->SetColor(tint);
    if (b.label) {
        const auto* part = button.GetLevelNumberLabel();
        const bool shown = part && part->exists && part->active;
        // Hides the whole canvas, not just the text. Text, size and colour are left alone while
        // hidden and are written again on the next shown frame.
        b.label->GetObject().Parent()->SetActive(shown);
        if (shown) {
            b.label->SetText(part->text);
            b.label->SetFontSize(part->maxFontSize);
            b.label->SetColor(locked ? Engine::Color(0.3f, 0.3f, 0.34f, 1.0f)
                                     : Engine::Color(0.15f, 0.2f, 0.3f, 1.0f));
        }
    }
}

KVTSagaMapLockObjects::Look KVTEventsHubSagaMapSceneView::LockLook() const {
    return {sprites_.lockBody, sprites_.lockShackle, kLockShackle, kLockBody};
}

// The picture lookup prefers the badge pictures of the set and falls back to a resource path. It
// captures `this`, so the look must not be used after the view has gone.
KVTSagaMapBadgeNodeObjects::Look KVTEventsHubSagaMapSceneView::BadgeLook() {
    // The badge stands a little larger than a plain node; its border over
    // it, under the lock.
    return {LockLook(),
            kNodeShadow,
            kNodeOutline,
            kNode,
            kNodeRing,
            NODE_SIZE * 1.2f,
            [this](const std::string& name) { return Picture(sprites_.parts.badges, name); }};
}

// Hands out the address of sprites_.parts, not a copy: the shop's objects rely on the view and its
// sprites staying alive.
KVTEventsHubSagaMapShopNodeObjects::Look KVTEventsHubSagaMapSceneView::ShopLook() const {
    // The shop stands over the path like a node, its coins over the map.
    return {&sprites_.parts, kNodeShadow, kNode, kNodeRing, kNodeCenter, kNodeLabel, kStars};
}

// Puts a container between the button's object and its parts, for the button to move. The collider
// sits on b.object above it, so the area that takes taps does not move with the container.
void KVTEventsHubSagaMapSceneView::MakeNodeContainer(
    ButtonObjects& b, KVTEventsHubSagaMapLevelNodeButtonDecoration& button) {
    b.parts = &world_.CreateObject("NodeContainer", *b.object);
    button.nodeContainerTransform = KVTSagaMapTransform(b.parts);
}

// h.frame stays null unless this is a challenge, and disc.lock is only wanted when `withLock` is
// set; users test both before touching them.
void KVTEventsHubSagaMapSceneView::MakeHolidayParts(ButtonObjects& b, bool challenge,
                                                    bool withLock) {
    HolidayParts h;
    if (challenge) {
        auto& o = world_.CreateObject("ChallengeLevelFrame", *b.parts);
        // At 1.5 node sizes the frame stands out by a quarter of a node on every side of the disc
        // drawn over it.
        h.frame = &Sprite(o, sprites_.challengeFrame, NODE_SIZE * 1.5f, NODE_SIZE * 1.5f,
                          kChallengeFrame);
    }
    h.disc = KVTSagaMapDiscNodeObjects::Make(
        world_, *b.parts,
        {sprites_.disc, sprites_.ring, sprites_.achieved, LockLook(), kNodeShadow, kNodeOutline,
         kNode, kNodeRing, kNodeCenter, kAchieved, NODE_SIZE},
        withLock);
    b.holiday = h;
}

void KVTEventsHubSagaMapSceneView::SyncHolidayParts(
    HolidayParts& h, const KVTHolidayEventsSagaMapLevelNodeButton& button) {
    h.disc.Sync(button);
    if (h.frame) {
        const auto* challenge =
            dynamic_cast<const KVTHolidayEventsSagaMapLevelNodeButtonChallenge*>(&button);
        h.frame->GetObject().SetActive(challenge && challenge->challengeLevelFrameShown);
    }
}

// Shows the text beside a node. The label is made when the node first has such a text and is then
// kept: if the text goes away, the label is only hidden.
void KVTEventsHubSagaMapSceneView::SyncNumberText(NodeObjects& n,
                                                  const KVTEventsHubSagaMapLevelNode& node) {
    const auto& part = node.numberText;
    if (part && part->exists && !n.number) {
        n.number = &WorldLabel(world_, *n.object, "NumberText", {36, 14}, kNodeLabel);
        n.number->SetColor(Engine::Color(0.12f, 0.16f, 0.26f, 1.0f));
    }
    if (!n.number) return;
    const bool shown = part && part->exists && part->active;
    Engine::Object& holder = *n.number->GetObject().Parent();
    holder.SetActive(shown);
    if (!shown) return;
    // It stands off the node, a sibling of the buttons: the current level's
    // scale-up leaves it as it is.
    holder.GetTransform().SetLocalPosition(
        {node.numberTextOffset.x, node.numberTextOffset.y, -0.05f});
    // The canvas is kept at the label scale, which turns its units into world units; at scale 1 a
    // 36 by 14 canvas would be 36 world units wide.
    holder.GetTransform().SetLocalScale({LABEL_SCALE, LABEL_SCALE, 1});
    // Set only when it differs, so an unchanged text is not handed to the label again each frame.
    if (n.number->GetText() != part->text) n.number->SetText(part->text);
    n.number->SetFontSize(part->maxFontSize);
}

void KVTEventsHubSagaMapSceneView::MakeStars(NodeObjects& n) {
    n.starGroup = &world_.CreateObject("StarGroupContainer", *n.object);
    // Above the node, a sibling of its buttons: the current level's
    // scale-up leaves the stars as they are.
    n.starGroup->GetTransform().SetLocalPosition({0, STAR_GROUP_HEIGHT, 0});
    const char* names[] = {"LeftStar", "CenterStar", "RightStar"};
    for (int i = 0; i < 3; ++i) {
        auto& star = world_.CreateObject(names[i], *n.starGroup);
        // All three start at x 0; spreading them is the node's work once SyncStars has bound them.
        // Only the centre star's lift is fixed here.
        star.GetTransform().SetLocalPosition({0, i == 1 ? CENTER_STAR_LIFT : 0.0f, -0.06f});
        Sprite(star, sprites_.star, STAR_SIZE, STAR_SIZE, kStars);
        star.SetActive(false);
        n.stars[i] = &star;
    }
    n.starGroup->SetActive(false);
}

void KVTEventsHubSagaMapSceneView::SyncStars(NodeObjects& n, KVTEventsHubSagaMapLevelNode& node) {
    // The node shows and places its stars itself once they are its own.
    if (node.starGroupContainer.Get() == n.starGroup) return;
    // Finds the renderer that MakeStars put on each star, so the node can both colour and place
    // it.
    const auto star = [&n](int i) {
        return Engine::Handle<Engine::SpriteRenderer>(n.stars[i]->Find<Engine::SpriteRenderer>());
    };
    // Runs again whenever the node's container is not this one, for instance when another map's
    // node takes the place.
    node.BindStars(KVTSagaMapTransform(n.starGroup), star(0), star(1), star(2));
}

// Ties the scroller to this view's objects when it is first seen, or when a new map brings another
// scroller, and passes the camera on at every Sync.
void KVTEventsHubSagaMapSceneView::SyncInputArea(
    KVTEventsHubSagaMapProceduralVerticalScroller& scroller) {
    if (scroller.sceneObject() != scrollerObject_) {
        // A container the scroller already has is kept. The choice is made before SetSceneObject,
        // so the scroller has its container by the time it receives its object.
        if (!scroller.scrollElementsContainer.Get())
            scroller.scrollElementsContainer = elementsContainer_;
        scroller.SetSceneObject(*scrollerObject_);
    }
    // Done each time and not only at the first binding, so a camera set later, or exchanged, still
    // reaches the scroller.
    if (auto* camera = camera_.Get()) scroller.UpdateReferenceCamera(camera);
}

// Shows the barrier and countdown. With no blocker the object is hidden and nothing else is
// touched, so the last picture and text stay until a blocker returns.
void KVTEventsHubSagaMapSceneView::SyncBlocker(KVTEventsHubSagaMapBlocker* blocker) {
    blocker_->SetActive(blocker && blocker->active());
    if (!blocker) return;
    // The blocker shows and hides its countdown's container and plays its
    // break clip on these objects itself.
    Engine::Object* container = blockerLabel_->GetObject().Parent();
    if (blocker->timerObjectContainer.Get() != container) {
        blocker->timerObjectContainer = container;
        // Needed only at the binding: the blocker may have settled this before it had a container,
        // and from here on it switches the container itself.
        container->SetActive(blocker->timerObjectContainerShown());
    }
    if (blocker->blockerAnimation.Get() != blockerAnimation_)
        blocker->blockerAnimation = blockerAnimation_;
    // At z -0.5 the barrier stands nearer the camera than the nodes at 0.
    blocker_->GetTransform().SetLocalPosition(
        {blocker->position().x, blocker->position().y, -0.5f});
    // The break: the barrier swells and fades over the clip's length.
    const float broken = blocker->breakProgress();
    // Half way through the break a blocker of scale 1 is drawn at 1.175 with half its alpha; at
    // the end it is at 1.35 and fully transparent.
    const float scale = blocker->scale() * (1.0f + 0.35f * broken);
    blocker_->GetTransform().SetLocalScale({scale, scale, 1});
    // A picture the theme names, else the template's own.
    if (const std::string& picture = blocker->BlockerPicture(); picture != blockerPicture_) {
        // Remembered even if the name is not in the list, so the search runs once per change.
        // Names are looked up among the blocker pictures only, not as resource paths.
        blockerPicture_ = picture;
        const auto* named = Named(sprites_.blockers, picture);
        const auto& texture = named && *named ? *named : sprites_.blocker;
        if (texture)
            blockerSprite_->SetSprite(
                Engine::Sprite::FromTexture(texture, static_cast<float>(texture->Width())));
        blockerSprite_->SetSize({1.8f, 0.9f});
    }
    Engine::Color tint = blocker->BlockerTint();
    tint.a *= 1.0f - broken;
    blockerSprite_->SetColor(tint);
    blockerLabel_->SetText(blocker->timerText());
    blockerLabel_->SetColor(blocker->TimerTextColor());
}

// Shows or hides a node and sets its position; both Sync and SyncNodeColliders use it, so the two
// agree. A node needs an active button to show. When it is hidden its position is left as it was,
// and false tells Sync to skip the rest.
bool KVTEventsHubSagaMapSceneView::PlaceNode(NodeObjects& n,
                                             const KVTEventsHubSagaMapScrollerElement& element,
                                             const KVTEventsHubSagaMapLevelNode& node) {
    const bool shown = element.active && node.active && node.activeButton();
    // The position is turned from map height to the element's own: a node at y 12.5 in an element
    // at y 10 gets the local y 2.5.
    n.object->SetActive(shown);
    if (!shown) return false;
    // The current level's scale-up is the button's own, on its transform.
    // The element's object stands at the element's height.
    n.object->GetTransform().SetLocalPosition(
        {node.position.x, node.position.y - element.y, kNodeZ});
    return true;
}

// Brings the nodes' places up to date outside Sync, so that their colliders match the scroller's
// present state. It changes only visibility and position and creates nothing.
void KVTEventsHubSagaMapSceneView::SyncNodeColliders() {
    // The scroller is held as a plain pointer, so it may be used only while its lifetime has not
    // expired; otherwise there is nothing to place.
    auto* scroller = syncedScrollerLifetime_.expired() ? nullptr : syncedScroller_;
    if (!scroller) return;
    const auto& elements = scroller->elements();
    // Elements made since the last Sync have no objects yet: Sync makes them.
    for (std::size_t slot = 0; slot < elements.size() && slot < elements_.size(); ++slot) {
        const auto& element = *elements[slot];
        auto& e = elements_[slot];
        for (std::size_t i = 0; i < element.levelNodes.size() && i < e.nodes.size(); ++i)
            PlaceNode(e.nodes[i], element, element.levelNodes[i]);
    }
}

// Copies the whole map once. The elements come first, since the path and props are gathered along
// the way; the leftover props, marker, blocker and clouds follow.
void KVTEventsHubSagaMapSceneView::Sync(KVTEventsHubSagaMapWorldSpaceController& map) {
    // An inactive map hides everything through the root, but the copying below still runs, so the
    // drawing is current when the map shows again.
    root_->SetActive(map.active());
    background_->Sync(map.background(), map.sagaMapConfigData());
    auto& scroller = map.scroller();
    // Stored together with its lifetime for SyncNodeColliders, which gets no map of its own.
    syncedScroller_ = &scroller;
    syncedScrollerLifetime_ = scroller.Lifetime();
    SyncInputArea(scroller);
    const auto& elements = scroller.elements();
    // Counts across all elements, not for each one, because they share a single pool of props.
    std::size_t prop = 0;
    // Begin and End enclose the whole loop: the path is gathered anew from every element at each
    // Sync.
    pathFill_->Begin();
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        auto& element = *elements[slot];
        if (!EnsureElement(slot, element)) continue;
        auto& e = elements_[slot];
        for (std::size_t i = 0; i < element.levelNodes.size(); ++i) {
            auto& node = element.levelNodes[i];
            auto& n = e.nodes[i];
            // Gives the node its object, which must happen even for a hidden node; the assignment
            // is made only when the object differs.
            if (node.sceneObject.Get() != n.object) node.sceneObject = n.object;
            const auto* active = node.activeButton();
            if (!PlaceNode(n, element, node)) {
                // Cards hang from the root: they hide with their node.
                for (auto& [type, button] : node.buttons())
                    if (auto it = n.buttons.find(type); it != n.buttons.end() && it->second.card)
                        SyncCard(
                            *it->second.card,
                            static_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration&>(*button),
                            false);
                // A hidden node gets no button objects, so buttons are built only when their node
                // first shows.
                continue;
            }
            for (const auto& [type, button] : node.buttons()) {
                auto& b = EnsureButton(n, node, *button);
                const bool isActive = button.get() == active;
                // Every button of a shown node has its objects, but only the active one is visible
                // and has its look copied.
                b.object->SetActive(isActive);
                if (isActive) SyncButton(b, *button);
                // Cards are handled for inactive buttons as well: they do not hang from the
                // button, so switching off its object would leave them on screen.
                if (b.card)
                    SyncCard(*b.card,
                             static_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration&>(*button),
                             isActive);
            }
            SyncNumberText(n, node);
            SyncStars(n, node);
        }
        // Stands after the node loop on purpose: the nodes of an inactive element must still be
        // hidden, while its path and props are simply not added.
        if (!element.active) continue;
        // The path: each shown segment from its node to the next level's node.
        for (std::size_t i = 0; i < element.pathSegments.size(); ++i) {
            const auto& segment = element.pathSegments[i];
            if (!segment.lockedPathSprite.active && !segment.unlockedPathSprite.active) continue;
            const auto& from = element.levelNodes[i];
            // Looked up by level and not by index, since the next node may be in another element:
            // the last node of one, level 7, joins level 8 in the next. With no node for that
            // level, the segment is left out.
            const auto* to = scroller.GetNodeForLevel(from.levelNumber() + 1);
            if (!to || !from.active) continue;
            // The filled share of the segment: a filling one uses its progress, a locked one is 0
            // and an unlocked one 1.
            const float f =
                segment.filling() ? segment.fillProgress() : (segment.locked() ? 0.0f : 1.0f);
            // z 1 puts the path behind the nodes at 0 and before the touch area at 4.
            pathFill_->AddSegment({from.position.x, from.position.y, 1},
                                  {to->position.x, to->position.y, 1}, f,
                                  segment.lockedPathSprite.color, segment.unlockedPathSprite.color);
        }
        // The scenery: each zone's props beside the element.
        if (!element.propsGroup) continue;
        const auto& group = *element.propsGroup;
        const float side = group.segmentType == KVTSagaMapSegmentType::Left ? -3.3f : 3.3f;
        // Each zone stands 1.6 below the one before: in an element at y 10, a prop with y 0.2 in
        // the second zone ends up at 10 - 1.6 + 0.2 = 8.6.
        float stack = 0.0f;
        for (const auto* zone : group.zoneObjects) {
            for (const auto& p : zone->zoneTemplate->props) {
                // When the pool is used up, further props are left out, in this zone and in all
                // that follow.
                if (prop >= props_.size()) break;
                const auto* texture = PropPicture(p.sprite);
                auto* o = props_[prop];
                const Engine::Texture* picture = texture ? texture->get() : nullptr;
                // A prop keeps its sprite until a zone of another picture takes it.
                if (picture && propTextures_[prop] != picture) {
                    o->Find<Engine::SpriteRenderer>()->SetSprite(Engine::Sprite::FromTexture(
                        *texture, static_cast<float>(picture->Width())));
                    // Only the address is kept, for comparison; the picture itself is held by
                    // sprites_.props, which PropPicture never shortens.
                    propTextures_[prop] = picture;
                }
                // A slot is used up even when its picture is missing, and its object is then
                // hidden, so an old prop cannot stay in view.
                ++prop;
                o->SetActive(picture != nullptr);
                if (!picture) continue;
                o->GetTransform().SetLocalPosition({side + p.x, element.y + stack + p.y, 0.5f});
                o->GetTransform().SetLocalScale({p.scale, p.scale, 1});
            }
            stack -= 1.6f;
        }
    }
    pathFill_->End();
    // Hides the props an earlier frame used and this one did not need.
    for (; prop < props_.size(); ++prop) props_[prop]->SetActive(false);

    // The pin's point on the marked node's top rim (its button at the
    // selected size), clear of the node's number.
    const auto* marked = scroller.GetNodeForLevel(scroller.markedLevel());
    const auto* markedButton = marked ? marked->activeButton() : nullptr;
    // The disc's radius at the selected size: with a scale of 1.2 the marker stands 0.6 node sizes
    // above the centre, and without a marked node or active button 0.5.
    marker_->standHeight =
        NODE_SIZE / 2 * (markedButton ? markedButton->selectedNodeScale() : 1.0f);
    marker_->Follow(scroller.levelMarker());
    SyncBlocker(scroller.levelBlocker());
    // The map's clouds, else the last cleared ones while they part.
    const KVTEventsHubSagaMapClouds* clouds = scroller.clouds();
    // The last entry is the one cleared most recently. If there are no leaving clouds either,
    // Follow is given null.
    if (!clouds && !scroller.leavingClouds().empty())
        clouds = scroller.leavingClouds().back().get();
    clouds_->Follow(clouds);
}

}  // namespace KVT::Events
