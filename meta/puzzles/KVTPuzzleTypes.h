#pragma once
// Makes the puzzle components known to a world under their data names.
namespace Engine {
class World;
}

namespace KVT::Common {

void RegisterPuzzleTypes(Engine::World& world);

}  // namespace KVT::Common
