#pragma once
// Registers the weekly saga map's screen component types by name, so that
// their templates can be built by the UI manager from its screen directory.
// Only a game that keeps the weekly events calls it.
namespace Engine {
class World;
}

namespace KVT::SagaMap {

void RegisterSagaMapTypes(Engine::World& world);

}  // namespace KVT::SagaMap
