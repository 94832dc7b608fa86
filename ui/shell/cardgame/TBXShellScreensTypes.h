#pragma once
// Makes the screens the UI manager ships known to a world under their data
// names: the framework's (KVT::UI::RegisterShellScreensTypes), then the card
// game's goals screen "TBXGoalsScreenController".
namespace Engine {
class World;
}

namespace TBX::UI {

void RegisterCardGameShellScreensTypes(Engine::World& world);

}  // namespace TBX::UI
