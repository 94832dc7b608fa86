/*
 * Registers the framework's shell screens first and the achievements feature's screen types
 * second, so one call makes both known to a world.
 */
#include "ui/shell/cardgame/TBXShellScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/achievements/screens/TBXAchievementsScreensTypes.h"
#include "ui/shell/screens/KVTShellScreensTypes.h"

namespace TBX::UI {

void RegisterCardGameShellScreensTypes(Engine::World& world) {
    KVT::UI::RegisterShellScreensTypes(world);
    TBX::Goals::RegisterAchievementsScreensTypes(world);
}

}  // namespace TBX::UI
