#pragma once
// Registers the online views' component types with a world, so that their
// templates under assets/online load.
namespace Engine {
class World;
}

namespace TBX::Online {

void RegisterOnlineManagerTypes(Engine::World& world);

}  // namespace TBX::Online
