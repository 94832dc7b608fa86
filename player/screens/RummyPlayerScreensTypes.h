#pragma once
// Registers every player screen's component type with a world, so their
// templates load: the framework's and the card game's
// (TBX::Profile::RegisterPlayerScreensTypes), then the game's own avatar
// pickers and World Cup views.
namespace Engine {
class World;
}

namespace Rummy::Avatars {
void RegisterRummyPlayerScreensTypes(Engine::World& world);
}
