#include "meta/progression/bar/KVTProgressionBarTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/progression/bar/KVTProgressionParticles.h"
#include "meta/progression/bar/KVTTitleScrollList.h"

namespace KVT::Progression {

void RegisterProgressionBarTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTTitleScrollListCell>("KVTTitleScrollListCell");
    r.Register<KVTTitleScrollList>("KVTTitleScrollList");
    r.Register<KVTProgressionParticles>("KVTProgressionParticles");
}

}  // namespace KVT::Progression
