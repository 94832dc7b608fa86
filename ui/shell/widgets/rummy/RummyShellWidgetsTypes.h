#pragma once
// Makes every shell widget known to a world under its data name: the
// framework's and the card game's (TBX::UI::RegisterCardGameShellWidgetsTypes),
// then the game's own "RummyToolbarController".
namespace Engine {
class World;
}

namespace Rummy::UI {

void RegisterRummyShellWidgetsTypes(Engine::World& world);

}  // namespace Rummy::UI
