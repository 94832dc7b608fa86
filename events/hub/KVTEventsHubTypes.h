#pragma once
// Registers the component types of the events screens with a world, so that
// their templates can be instantiated.
namespace Engine {
class World;
}

namespace KVT::Events::UI {

void RegisterEventsHubTypes(Engine::World& world);

}  // namespace KVT::Events::UI
