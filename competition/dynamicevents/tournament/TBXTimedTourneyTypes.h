#pragma once
// Registers the tournament's component types for its templates.
namespace Engine {
class World;
}

namespace TBX::DynamicEvent::TimedTourney {

void RegisterTimedTourneyTypes(Engine::World& world);

}  // namespace TBX::DynamicEvent::TimedTourney
