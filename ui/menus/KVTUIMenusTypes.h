#pragma once
// Makes the menus' component types known to a world under their class
// names, so the screen templates under assets/menus can use them.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterUiMenusTypes(Engine::World& world);

}  // namespace KVT::UI
