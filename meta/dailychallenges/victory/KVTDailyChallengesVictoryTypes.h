#pragma once
// Registers the daily-challenge victory view (and the screens' types it
// holds) for scene data, once per world.
namespace Engine {
class World;
}

namespace KVT::DailyChallenges {

void RegisterDailyChallengesVictoryTypes(Engine::World& world);

}  // namespace KVT::DailyChallenges
