#include "events/royalgarden/KVTRoyalGardenMoveCounter.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "events/framework/KVTEventTexts.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"

namespace KVT::Events::RoyalGarden {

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
