#pragma once
// The play screen's component types by name, so scene and template
// documents can build the HUD's seats.
namespace Engine {
class World;
}

namespace Rummy::Table {

void RegisterTableTypes(Engine::World& world);

}  // namespace Rummy::Table
