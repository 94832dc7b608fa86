#include "game/table/RummyTableTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDPlayerScoreView.h"

namespace Rummy::Table {

void RegisterTableTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<RummyHUDExpandableContainer>("RummyHUDExpandableContainer");
    r.Register<RummyHUDAvatarView>("RummyHUDAvatarView");
    r.Register<RummyHUDPlayerScoreView>("RummyHUDPlayerScoreView");
}

}  // namespace Rummy::Table
