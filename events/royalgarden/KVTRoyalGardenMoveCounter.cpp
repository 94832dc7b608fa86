#include "events/royalgarden/KVTRoyalGardenMoveCounter.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "events/royalgarden/KVTRoyalGardenWorldSpaceButton2D.h"
#include "game/base/services/standins/KVTEventTrigger.h"

namespace KVT::Events::RoyalGarden {

using Trigger = UI::KVTEventTrigger;

KVTRoyalGardenMoveCounter::KVTRoyalGardenMoveCounter(Engine::Object& object) : object_(&object) {
    Engine::Object& b = object.GetWorld().CreateObject("Move Counter Button", object);
    b.SetLayer(object.Layer());
    b.Add<Trigger>();  // before the button, which listens to it when created
    button_ = &b.Add<KVTRoyalGardenWorldSpaceButton2D>();
}

void KVTRoyalGardenMoveCounter::Init() {
    if (!initialized_ && button_)
        button_->AddOnClickListener(Common::KVTDelegate<Engine::Vector2>(
            [this](Engine::Vector2) { OnMoveCounterButtonPressed(); }));
    initialized_ = true;
}

void KVTRoyalGardenMoveCounter::HandleTouchStarted(Engine::Vector2 screenPoint,
                                                   const Engine::Camera& camera) {
    pressed_ = button_ && DoesMoveCounterButtonContainScreenPoint(screenPoint, camera);
    if (pressed_)
        if (auto* t = button_->GetObject().Find<Trigger>())
            t->Raise(Trigger::EventType::PointerDown, {screenPoint});
}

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

bool KVTRoyalGardenMoveCounter::DoesMoveCounterButtonContainScreenPoint(
    Engine::Vector2 screenPoint, const Engine::Camera& camera) const {
    const Engine::Vector3 p = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The counter stands on its object's position, its button above it.
    const Engine::Vector3 c = object_->GetTransform().Position();
    return p.x >= c.x - buttonSize.x * 0.5f && p.x < c.x + buttonSize.x * 0.5f && p.y >= c.y &&
           p.y < c.y + buttonSize.y;
}

}  // namespace KVT::Events::RoyalGarden
