#pragma once
// The customization flows' screen-orientation steps over the game manager:
// while a custom picture is framed the screen is locked in the orientation
// it shows (portrait when the screen is taller than wide; the game manager's
// LockScreenOrientation), and afterwards the player's own setting returns
// (RestoreScreenToSupportedOrientation).
#include "ui/shell/bridges/KVTGameLogicCustomizationHost.h"

namespace Engine {
class World;
}
namespace KVT::Common {
class TBXGameManager;
}

namespace Rummy::App {

void AttachCustomImageOrientation(KVT::UI::KVTGameLogicCustomizationHost::Hooks& hooks,
                                  KVT::Common::TBXGameManager& manager, Engine::World& world);

}  // namespace Rummy::App
