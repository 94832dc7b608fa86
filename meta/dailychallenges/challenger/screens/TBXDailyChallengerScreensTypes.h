#pragma once
// Registers the daily challenger's screen components (and the daily
// challenges' screens under them) for scene data, once per world.
namespace Engine {
class World;
}

namespace TBX::DailyChallenges {

void RegisterDailyChallengerScreensTypes(Engine::World& world);

}  // namespace TBX::DailyChallenges
