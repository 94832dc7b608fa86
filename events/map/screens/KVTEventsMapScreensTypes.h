#pragma once
// Registers the events map screens' component types with a world.
namespace Engine {
class World;
}

namespace KVT::Events::UI {
void RegisterEventsMapScreenTypes(Engine::World& world);
}
