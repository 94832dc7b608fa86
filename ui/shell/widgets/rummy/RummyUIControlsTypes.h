#pragma once
// Makes the game's own controls known to a world under their data names, so
// the game's screen templates can use them.
namespace Engine {
class World;
}

namespace Rummy::UI {

void RegisterRummyUiControlsTypes(Engine::World& world);

}  // namespace Rummy::UI
