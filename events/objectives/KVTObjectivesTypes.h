#pragma once
// Registers the component types of the header's objective area with a world,
// so that header templates can instantiate them.
namespace Engine {
class World;
}

namespace KVT::Objectives {

void RegisterObjectivesTypes(Engine::World& world);

}  // namespace KVT::Objectives
