/*
 * Builds the counter as a small tree of world objects and turns screen touches into button events.
 * The constructor makes a wiggle node that carries the can and the count, and a separate button
 * node beside it. The garden screen passes touches to HandleTouchStarted and HandleTouchEnded,
 * which test them against a world rectangle and raise pointer events on the button's trigger. A
 * click comes back through the listener that Init registers and ends in
 * OnMoveCounterButtonPressed, which asks the live screen for a tooltip. Init must therefore run
 * before a click can have an effect.
 */
#include "events/royalgarden/KVTRoyalGardenMoveCounter.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "events/royalgarden/KVTRoyalGardenWorldSpaceButton2D.h"
#include "ui/controls/buttons/KVTEventTrigger.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace KVT::Events::RoyalGarden {

using Trigger = UI::KVTEventTrigger;

namespace {

// The new object takes its parent's layer and a position relative to it, so it is drawn with the
// parent and follows it.
Engine::Object& Child(Engine::Object& parent, const char* name, Engine::Vector3 position) {
    Engine::Object& o = parent.GetWorld().CreateObject(name, parent);
    o.SetLayer(parent.Layer());
    o.GetTransform().SetLocalPosition(position);
    return o;
}

}  // namespace

// The can and the count stand side by side in the middle of the unit above
// the object, on one node that the wiggle turns and swells.
KVTRoyalGardenMoveCounter::KVTRoyalGardenMoveCounter(Engine::Object& object, Look look)
    : object_(&object) {
    // Half a unit up is the middle of the button's rectangle, which spans 0 to 1 above the object
    // at the default size.
    Engine::Object& wiggle = Child(object, "Wiggle", {0.0f, 0.5f, 0.0f});
    auto& animation = wiggle.Add<Engine::Anim::ClipAnimationComponent>();
    // The clip must stay still until the tween from GetMoveCounterWiggle plays it.
    animation.playAutomatically = false;
    if (look.wiggleClip) animation.Player().SetDefaultClip(look.wiggleClip);
    animation_ = &animation;
    Engine::Object& icon = Child(wiggle, "Can", {-0.45f, 0.0f, 0.0f});
    icon.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    auto& r = icon.Add<Engine::SpriteRenderer>();
    r.SetSprite(look.icon);
    r.SetSortingOrder(6);
    Engine::Object& count = Child(wiggle, "Count", {0.5f, 0.0f, 0.0f});
    // One canvas unit becomes a hundredth of a world unit, so the 90 by 90 rect below measures 0.9
    // by 0.9 in the world.
    count.GetTransform().SetLocalScale({LABEL_SCALE, LABEL_SCALE, 1.0f});
    count.Add<Engine::UI::RectTransform>().SetSizeDelta({90.0f, 90.0f});
    auto& canvas = count.Add<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::CanvasRenderMode::WorldSpace);
    canvas.SetSortingOrder(6);
    Engine::Object& text = Child(count, "Text", {});
    auto& textRect = text.Add<Engine::UI::RectTransform>();
    // Anchors on opposite corners with no size delta make the text fill the canvas rect.
    textRect.SetAnchors({0, 0}, {1, 1});
    textRect.SetSizeDelta({0, 0});
    auto& label = text.Add<Engine::UI::Label>();
    label.SetFontSize(72.0f);
    label.SetFontStyle(Engine::Text::FontStyle::Bold);
    label.SetColor({0.16f, 0.32f, 0.12f, 1.0f});
    label.SetHorizontalAlignment(Engine::Text::HorizontalAlignment::Left);
    label.SetVerticalAlignment(Engine::Text::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    label_ = &label;
    // The button hangs on the object itself, not on the wiggle node, so it does not turn or swell
    // with the can.
    Engine::Object& b = Child(object, "Move Counter Button", {});
    b.Add<Trigger>();  // before the button, which listens to it when created
    button_ = &b.Add<KVTRoyalGardenWorldSpaceButton2D>();
    // Needs label_ to be set already; shows 0 until the owner passes a real count.
    SetMoveCount(0);
}

// The field and the text are kept equal, both after the clamp: -1 is stored and shown as 0.
void KVTRoyalGardenMoveCounter::SetMoveCount(std::int32_t count) {
    currentlyDisplayedMoveCount = count < 0 ? 0 : count;
    if (label_) label_->SetText(std::to_string(currentlyDisplayedMoveCount));
}

// When this gives null, onComplete is dropped uncalled, so a caller that waits for it must handle
// that case itself.
std::shared_ptr<KVT::UI::KVTTweenerBase> KVTRoyalGardenMoveCounter::GetMoveCounterWiggle(
    float delay, std::function<void()> onComplete) const {
    if (!animation_ || !animation_->Player().DefaultClip()) return nullptr;
    return KVT::UI::KVTClipAnimationTweener::GetPooledTween(
        animation_, nullptr, delay, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        std::move(onComplete));
}

// The flag keeps a second call from adding a second listener, which would ask for the tooltip
// twice per tap. The listener holds this, so the counter must stay in place while the button can
// fire.
void KVTRoyalGardenMoveCounter::Init() {
    if (!initialized_ && button_)
        button_->AddOnClickListener(Common::KVTDelegate<Engine::Vector2>(
            [this](Engine::Vector2) { OnMoveCounterButtonPressed(); }));
    initialized_ = true;
}

// The press mark is written anew on each start, so a touch beside the button also clears one left
// from before.
void KVTRoyalGardenMoveCounter::HandleTouchStarted(Engine::Vector2 screenPoint,
                                                   const Engine::Camera& camera) {
    pressed_ = button_ && DoesMoveCounterButtonContainScreenPoint(screenPoint, camera);
    if (pressed_)
        if (auto* t = button_->GetObject().Find<Trigger>())
            t->Raise(Trigger::EventType::PointerDown, {screenPoint});
}

// The up event follows a down even when the finger has left the button, so the pair stays
// complete; the click needs the end point inside too. The mark is cleared before anything is
// raised, so one start gives at most one up.
void KVTRoyalGardenMoveCounter::HandleTouchEnded(Engine::Vector2 screenPoint,
                                                 const Engine::Camera& camera) {
    if (!pressed_ || !button_) return;
    pressed_ = false;
    auto* t = button_->GetObject().Find<Trigger>();
    if (!t) return;
    t->Raise(Trigger::EventType::PointerUp, {screenPoint});
    if (DoesMoveCounterButtonContainScreenPoint(screenPoint, camera))
        t->Raise(Trigger::EventType::PointerClick, {screenPoint});
}

void KVTRoyalGardenMoveCounter::OnMoveCounterButtonPressed() {
    auto* screen = KVTRoyalGardenScreen::instance();
    auto* m = KVTRoyalGardenEventsManager::instance();
    if (!screen || !m || !m->activeEvent()) return;
    screen->TryShowTooltipForTouchInput(KVTEventTexts::Get(
        m->GetCurrentWateringCanCount() < 1 ? "ROYAL_GARDEN_TOOLTIP_OUT_OF_CANS"
                                            : "ROYAL_GARDEN_TOOLTIP_MOVE_COUNTER_TAPPED"));
}

// An object at (3, 5) with the default size is hit for x from 2 up to but not including 4, and y
// from 5 up to but not including 6. The size is in world units and takes no scale from the object.
bool KVTRoyalGardenMoveCounter::DoesMoveCounterButtonContainScreenPoint(
    Engine::Vector2 screenPoint, const Engine::Camera& camera) const {
    const Engine::Vector3 p = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The counter stands on its object's position, its button above it.
    const Engine::Vector3 c = object_->GetTransform().Position();
    return p.x >= c.x - buttonSize.x * 0.5f && p.x < c.x + buttonSize.x * 0.5f && p.y >= c.y &&
           p.y < c.y + buttonSize.y;
}

}  // namespace KVT::Events::RoyalGarden
