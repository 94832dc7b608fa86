#pragma once
// Registers the daily challenges' screen components for scene data, once per
// world.
namespace Engine {
class World;
}

namespace KVT::DailyChallenges {

void RegisterDailyChallengesScreensTypes(Engine::World& world);

}  // namespace KVT::DailyChallenges
