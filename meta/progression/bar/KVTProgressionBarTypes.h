#pragma once
// Registers the XP bar's titles list and particles with a world.
namespace Engine {
class World;
}

namespace KVT::Progression {

void RegisterProgressionBarTypes(Engine::World& world);

}  // namespace KVT::Progression
