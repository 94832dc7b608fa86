#pragma once
// Registers the component types of the player screens with a world, so
// their templates load.
namespace Engine {
class World;
}

namespace TBX::Profile {
void RegisterPlayerScreensTypes(Engine::World& world);
}
