#include "ui/shell/screens/KVTShellScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesScreensTypes.h"
#include "meta/goals/screens/KVTGoalsScreensTypes.h"
#include "ui/shell/screens/KVTExtraRewardPromptController.h"
#include "ui/shell/screens/KVTSagaMapScreenController.h"
#include "ui/shell/screens/KVTWeeklyEventsBadgesScreenController.h"
#include "ui/shell/screens/KVTWeeklyEventsPlayfieldButtonController.h"

namespace KVT::UI {

void RegisterShellScreensTypes(Engine::World& world) {
    auto& r = world.Registry();
    KVT::Goals::RegisterGoalsScreensTypes(world);
    // The calendar and the trophy room are the daily challenges' own screens.
    KVT::DailyChallenges::RegisterDailyChallengesScreensTypes(world);
    r.Register<KVTFlowScreenElements>("KVTFlowScreenElements");
    r.Register<KVTSagaMapScreenElements>("KVTSagaMapScreenElements");
    r.Register<KVTSagaMapScreenController>("KVTSagaMapScreenController");
    r.Register<KVTWeeklyEventsBadgesScreenController>("KVTWeeklyEventsBadgesScreenController");
    r.Register<KVTWeeklyEventsPlayfieldButtonController>(
        "KVTWeeklyEventsPlayfieldButtonController");
    r.Register<KVTJigsawExtraPiecesPromptController>("KVTJigsawExtraPiecesPromptController");
}

}  // namespace KVT::UI
