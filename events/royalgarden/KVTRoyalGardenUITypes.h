#pragma once
// Registers the garden's screen component types by name, so that their
// templates can be built by the UI manager from its screen directory.
namespace Engine {
class World;
}

namespace KVT::Events::RoyalGarden {

void RegisterRoyalGardenUITypes(Engine::World& world);

}  // namespace KVT::Events::RoyalGarden
