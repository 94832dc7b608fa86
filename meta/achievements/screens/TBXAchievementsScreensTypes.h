#pragma once
// Registers the card game's goals screen, its tabs, rows and cards and the
// special tab's tutorial with a world's component registry.
namespace Engine {
class World;
}

namespace TBX::Goals {

void RegisterAchievementsScreensTypes(Engine::World& world);

}  // namespace TBX::Goals
