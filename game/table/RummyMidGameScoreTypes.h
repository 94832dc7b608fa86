#pragma once
// The mid-game score popup's component types by name, so its screen
// templates can build it.
namespace Engine {
class World;
}

namespace Rummy::Table {

void RegisterMidGameScoreTypes(Engine::World& world);

}  // namespace Rummy::Table
