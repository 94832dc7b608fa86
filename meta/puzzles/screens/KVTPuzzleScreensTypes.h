#pragma once
// Registers the puzzle gallery's and the puzzle detail's component types for
// scene data, with the customization tiles the gallery shows.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterPuzzleScreensTypes(Engine::World& world);

}  // namespace KVT::UI
