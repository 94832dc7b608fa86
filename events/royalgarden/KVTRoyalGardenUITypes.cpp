#include "events/royalgarden/KVTRoyalGardenUITypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/royalgarden/KVTRoyalGardenContextualUITooltipController.h"
#include "events/royalgarden/KVTRoyalGardenExtraCansPromptController.h"
#include "events/royalgarden/KVTRoyalGardenWateringCansEarnedController.h"

namespace KVT::Events::RoyalGarden {

void RegisterRoyalGardenUITypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTRoyalGardenWateringCansEarnedElements>(
        "KVTRoyalGardenWateringCansEarnedElements");
    r.Register<KVTRoyalGardenWateringCansEarnedController>(
        "KVTRoyalGardenWateringCansEarnedController");
    r.Register<KVTRoyalGardenContextualUITooltipElements>(
        "KVTRoyalGardenContextualUITooltipElements");
    r.Register<KVTRoyalGardenContextualUITooltipController>(
        "KVTRoyalGardenContextualUITooltipController");
    r.Register<KVTRoyalGardenExtraCansPromptElements>("KVTRoyalGardenExtraCansPromptElements");
    r.Register<KVTRoyalGardenExtraCansPromptController>("KVTRoyalGardenExtraCansPromptController");
}

}  // namespace KVT::Events::RoyalGarden
