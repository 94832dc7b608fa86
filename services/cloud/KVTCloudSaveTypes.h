#pragma once
// The cloud-save screens' component types for the scene's templates.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterCloudSaveTypes(Engine::World& world);

}  // namespace KVT::UI
