#pragma once
// The sign-in screens' component types for the scene's templates, and the
// play menu's display rule of the cloud-save invitation.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterIdentityTypes(Engine::World& world);

}  // namespace KVT::UI
