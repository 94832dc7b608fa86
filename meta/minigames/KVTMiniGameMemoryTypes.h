#pragma once
// Makes the memory game's screen components known to scene and template data.
namespace Engine {
class World;
}

namespace KVT::MiniGames {

// Registers "KVTMiniGameMemoryReferences", "KVTMiniGameMemoryUIElements",
// "KVTMiniGameMemoryUIController" and the engine's "BoxCollider2D".
void RegisterMiniGameMemoryTypes(Engine::World& world);

}  // namespace KVT::MiniGames
