#pragma once
// Registers the crown race's view types with a world, so its templates can
// be read.
namespace Engine {
class World;
}

namespace TBX::DynamicEvent::PodiumCompetition {

void RegisterPodiumCompetitionTypes(Engine::World& world);

}  // namespace TBX::DynamicEvent::PodiumCompetition
