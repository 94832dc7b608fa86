/*
 * Registers the shell's screen component types with a world, handing the goals and daily
 * challenges screens to their own registration functions.
 */
#include "ui/shell/screens/KVTShellScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesScreensTypes.h"
#include "meta/goals/screens/KVTGoalsScreensTypes.h"
#include "ui/shell/screens/KVTExtraRewardPromptController.h"

namespace KVT::UI {

void RegisterShellScreensTypes(Engine::World& world) {
    auto& r = world.Registry();
    KVT::Goals::RegisterGoalsScreensTypes(world);
    // The calendar and the trophy room are the daily challenges' own screens.
    KVT::DailyChallenges::RegisterDailyChallengesScreensTypes(world);
    // The string is the name scene documents use, so it must stay the same even if the class is
    // renamed.
    r.Register<KVTFlowScreenElements>("KVTFlowScreenElements");
    r.Register<KVTJigsawExtraPiecesPromptController>("KVTJigsawExtraPiecesPromptController");
}

}  // namespace KVT::UI
