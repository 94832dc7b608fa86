#pragma once
// Makes the controls' component types known to a world under their data
// names, so screen templates can use them.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterUiControlsTypes(Engine::World& world);

}  // namespace KVT::UI
