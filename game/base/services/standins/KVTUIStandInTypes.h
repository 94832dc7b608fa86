#pragma once
// Makes the UI stand-ins (image, world text, box collider) known to a
// world, for scene data and Clone.

namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterUIStandInTypes(Engine::World& world);

}  // namespace KVT::UI
