/*
 * Ties each component class of the objective area to a string name in the world's component
 * registry, one call per class.
 */
#include "events/objectives/KVTObjectivesTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/objectives/KVTObjectiveHeaderDisplay.h"
#include "events/objectives/KVTObjectiveHeaderElements.h"

namespace KVT::Objectives {

// Run this before instantiating a header template in the same world, as HeaderFixture does.
void RegisterObjectivesTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTObjectiveHeaderDescription>("KVTObjectiveHeaderDescription");
    r.Register<KVTObjectiveHeaderDisplayDescription>("KVTObjectiveHeaderDisplayDescription");
    r.Register<KVTObjectiveHeaderDisplayStat>("KVTObjectiveHeaderDisplayStat");
    r.Register<KVTObjectiveHeaderDisplayTime>("KVTObjectiveHeaderDisplayTime");
    r.Register<KVTObjectiveHeaderElements>("KVTObjectiveHeaderElements");
}

}  // namespace KVT::Objectives
