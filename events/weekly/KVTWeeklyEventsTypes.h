#pragma once
// Registers the component types of the weekly events' screens and widgets
// with a world, so that their templates (and the play menu's badge) can be
// instantiated.
namespace Engine {
class World;
}

namespace KVT::Events::UI {

void RegisterWeeklyEventsTypes(Engine::World& world);

}  // namespace KVT::Events::UI
