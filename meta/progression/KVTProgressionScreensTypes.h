#pragma once
// Registers the progression popups' component types with a world.
namespace Engine {
class World;
}

namespace KVT::Progression {

void RegisterProgressionScreensTypes(Engine::World& world);

}  // namespace KVT::Progression
