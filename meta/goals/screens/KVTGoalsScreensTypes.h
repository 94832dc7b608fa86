#pragma once
// Registers the goals screen's component types with a world.
namespace Engine {
class World;
}

namespace KVT::Goals {

void RegisterGoalsScreensTypes(Engine::World& world);

}  // namespace KVT::Goals
