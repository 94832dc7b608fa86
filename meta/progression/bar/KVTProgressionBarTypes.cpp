/*
 * Puts the titles list and its cells, the bar's particles, its per-layout elements and its
 * controller into a world's component registry. Each class is registered under a string equal to
 * its own name, so the two have to be kept in step.
 */
#include "meta/progression/bar/KVTProgressionBarTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/progression/bar/KVTProgressionController.h"
#include "meta/progression/bar/KVTProgressionElements.h"
#include "meta/progression/bar/KVTProgressionParticles.h"
#include "meta/progression/bar/KVTTitleScrollList.h"

namespace KVT::Progression {

void RegisterProgressionBarTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTTitleScrollListCell>("KVTTitleScrollListCell");
    r.Register<KVTTitleScrollList>("KVTTitleScrollList");
    r.Register<KVTProgressionParticles>("KVTProgressionParticles");
    r.Register<KVTProgressionElements>("KVTProgressionElements");
    r.Register<KVTProgressionController>("KVTProgressionController");
}

}  // namespace KVT::Progression
