#pragma once
// Registers the boosts' on-screen component types with a world.
namespace Engine {
class World;
}

namespace TBX::Boosts {

void RegisterBoostsUITypes(Engine::World& world);

}  // namespace TBX::Boosts
