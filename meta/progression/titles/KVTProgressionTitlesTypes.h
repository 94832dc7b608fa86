#pragma once
// Registers the titles list's component types with a world.
namespace Engine {
class World;
}

namespace KVT::Progression {

void RegisterProgressionTitlesTypes(Engine::World& world);

}  // namespace KVT::Progression
