#pragma once
// Registers the dynamic-event framework's component types for templates.
namespace Engine {
class World;
}

namespace TBX::DynamicEvent {

void RegisterDynamicEventTypes(Engine::World& world);

}  // namespace TBX::DynamicEvent
