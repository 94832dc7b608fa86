#pragma once
// Registers the collection screens' component types with the world.
namespace Engine {
class World;
}

namespace KVT::Collection {

void RegisterCollectionTypes(Engine::World& world);

}  // namespace KVT::Collection
