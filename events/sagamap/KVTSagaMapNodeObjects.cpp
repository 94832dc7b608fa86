/*
 * Builds the child objects of a node button once, then keeps them in step with the button's parts
 * by copying the active flag and tint on each sync. The disc's pictures and sizes are fixed when
 * it is made. The badge's parts start without a picture and get one by name the first time they
 * are shown. Both kinds hang a lock under the button, optional on the disc. The label and particle
 * settings helpers stand apart from both.
 */
#include "events/sagamap/KVTSagaMapNodeObjects.h"

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace KVT::SagaMap {

// The canvas is measured in its own units and shrunk by the object's scale: a size of 200 by 100
// at scale 0.01 covers 2 by 1 in the parent's space. The returned label sits on the inner "Text"
// object, not on the one called `name`.
Engine::UI::Label& MakeWorldLabel(Engine::World& world, Engine::Object& parent, const char* name,
                                  Engine::Vector2 size, int order, float scale) {
    auto& o = world.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition({0, 0, -0.05f});
    o.GetTransform().SetLocalScale({scale, scale, 1});
    auto& rect = o.Add<Engine::UI::RectTransform>();
    rect.SetSizeDelta(size);
    auto& canvas = o.Add<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::CanvasRenderMode::WorldSpace);
    canvas.SetSortingOrder(order);
    auto& text = world.CreateObject("Text", o);
    auto& textRect = text.Add<Engine::UI::RectTransform>();
    // Corner-to-corner anchors with no size delta make the text fill the canvas, so centring is
    // against the whole of `size`.
    textRect.SetAnchors({0, 0}, {1, 1});
    textRect.SetSizeDelta({0, 0});
    auto& label = text.Add<Engine::UI::Label>();
    label.SetHorizontalAlignment(Engine::Text::HorizontalAlignment::Center);
    label.SetVerticalAlignment(Engine::Text::VerticalAlignment::Middle);
    label.SetFontStyle(Engine::Text::FontStyle::Bold);
    // The label takes no pointer hits, so it does not block what lies beneath it.
    label.SetRaycastTarget(false);
    return label;
}

Engine::ParticleSettings SparkSettings() {
    Engine::ParticleSettings p;
    p.playOnStart = false;
    p.startColor = Engine::Color(1.0f, 0.9f, 0.45f, 1.0f);
    p.endColor = Engine::Color(1.0f, 0.8f, 0.3f, 0.0f);
    p.gravityModifier = 0.0f;
    return p;
}

// Starts from the sparks, so it keeps their colours and lack of gravity, and it too waits to be
// played.
Engine::ParticleSettings HighestLevelEffectSettings(float nodeSize) {
    Engine::ParticleSettings p = SparkSettings();
    p.duration = 2.0f;
    p.prewarm = true;
    p.lifetime = 1.0f;
    p.speed = {0.25f, 0.6f};
    p.startSize = {0.3f, 0.45f};
    p.endSize = 0.1f;
    // At 16 a second living 1 second each, about 16 are alive at once, under the cap of 20.
    p.rate = 16.0f;
    p.maxParticles = 20;
    p.shape = Engine::EmitterShape::Circle;
    // Just over half the width, so the ring lies outside the node's edge: 1.1 for a node 2 wide,
    // whose edge is at 1.
    p.shapeSize = {nodeSize * 0.55f, 0, 0};
    p.spread = 90.0f;
    p.worldSpace = false;
    return p;
}

KVTSagaMapDiscNodeObjects KVTSagaMapDiscNodeObjects::Make(Engine::World& world,
                                                          Engine::Object& button, const Look& look,
                                                          bool withLock) {
    KVTSagaMapDiscNodeObjects d;
    const auto part = [&](const char* name, const KVTSagaMapTexture& picture, float size, int order,
                          Engine::Vector2 at = {0, 0}) {
        auto& o = world.CreateObject(name, button);
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        return &AddSpritePart(o, picture, size, size, order);
    };
    const float s = look.size;
    // The shadow's drop is a fixed distance and does not grow with the size.
    d.shadow = part("Shadow", look.disc, s, look.shadowOrder, {0, -0.07f});
    d.outline = part("Outline", look.disc, s, look.outlineOrder);
    // Smaller than the outline, which shows as a rim of 0.08 of the size all round.
    d.base = part("Base", look.disc, s * 0.84f, look.baseOrder);
    d.ring = part("Ring", look.ring, s * 0.84f, look.ringOrder);
    d.center = part("Center", look.disc, s * 0.58f, look.centerOrder);
    if (withLock) d.lock = KVTSagaMapLockObjects::Make(world, button, look.lock);
    d.achieved = part("AchievedMarker", look.achieved, s * 0.36f, look.achievedOrder,
                      {s * 0.33f, s * 0.33f});
    return d;
}

// Leaves the picture alone: `part.sprite` has no effect on a disc. The renderer must have come
// from Make, as it is not checked for null.
void KVTSagaMapDiscNodeObjects::Show(Engine::SpriteRenderer* r, const KVTSagaMapSpritePart& part) {
    r->GetObject().SetActive(part.active);
    r->SetColor(part.color);
}

// The badge button.

KVTSagaMapBadgeNodeObjects::KVTSagaMapBadgeNodeObjects(Engine::World& world, Engine::Object& button,
                                                       Look look)
    : look_(std::move(look)) {
    // Read from the member, since the parameter has been moved from.
    const float s = look_.size;
    shadow_ = MakePart(world, button, "Shadow", s, look_.shadowOrder, -SHADOW_DROP);
    // The fill glows round the badge's edge, behind it.
    outline_ = MakePart(world, button, "Outline", s * 1.22f, look_.outlineOrder);
    base_ = MakePart(world, button, "Base", s, look_.baseOrder);
    border_ = MakePart(world, button, "AchievedMarker", s, look_.borderOrder);
    // Must come before the locked badge, which is made under this lock's parent object.
    lock_ = KVTSagaMapLockObjects::Make(world, button, look_.lock);
    // Under the lock and hidden with it; drawn where the badge is.
    lockedBadge_ = MakePart(world, *lock_.parent, "LockedBadgeSprite", s, look_.baseOrder);
}

// The size is kept in the part so that Show can fit each later picture to it.
KVTSagaMapBadgeNodeObjects::Part KVTSagaMapBadgeNodeObjects::MakePart(Engine::World& world,
                                                                      Engine::Object& parent,
                                                                      const char* name, float size,
                                                                      int order, float dy) {
    auto& o = world.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition({0, dy, 0});
    Part p;
    p.renderer = &AddSpritePart(o, nullptr, size, size, order);
    p.w = p.h = size;
    return p;
}

void KVTSagaMapBadgeNodeObjects::Show(Part& part, const KVTSagaMapSpritePart& model) {
    part.renderer->GetObject().SetActive(model.active);
    part.renderer->SetColor(model.color);
    // `named` tells a part never given a picture from one given an empty name, which would
    // otherwise match at once and skip its lookup.
    if (part.named && part.picture == model.sprite) return;
    part.named = true;
    part.picture = model.sprite;
    // The name is stored whatever the lookup returns, so a null picture is not asked for again
    // until the name changes.
    SetSpritePicture(*part.renderer, look_.picture ? look_.picture(part.picture) : nullptr, part.w,
                     part.h);
}

}  // namespace KVT::SagaMap
