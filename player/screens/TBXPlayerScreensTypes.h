#pragma once
// Registers the framework's and the card game's player screen types with a
// world, so their templates load (the game registers its own after these).
namespace Engine {
class World;
}

namespace TBX::Profile {
void RegisterPlayerScreensTypes(Engine::World& world);
}
