#pragma once
// Registers the screens the UI manager ships for scene documents.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterShellScreensTypes(Engine::World& world);

}  // namespace KVT::UI
