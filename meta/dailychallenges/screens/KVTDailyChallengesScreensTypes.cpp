/*
 * Makes the trophy, day icon, calendar and month background components known to one world's
 * component registry, together with the hot-swap types.
 */
#include "meta/dailychallenges/screens/KVTDailyChallengesScreensTypes.h"

#include "content/assets/KVTHotSwapper.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/dailychallenges/screens/KVTDailyChallengeDayIcon.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesCalendarView.h"
#include "meta/dailychallenges/screens/KVTThemedDailyChallengeUI.h"
#include "meta/dailychallenges/screens/KVTTrophyIcon.h"
#include "meta/dailychallenges/screens/KVTTrophyMeterView.h"
#include "meta/dailychallenges/screens/KVTTrophyMonthView.h"

namespace KVT::DailyChallenges {

void RegisterDailyChallengesScreensTypes(Engine::World& world) {
    // Pulls in the hot-swap types for the same world, so this one call covers them as well.
    Assets::RegisterHotSwapTypes(world);
    auto& r = world.Registry();
    // The string is the name the type is registered under, separate from the C++ name: when a
    // class is renamed, scene data that uses the old name still depends on the string staying as
    // it is.
    r.Register<KVTTrophyMonthView>("KVTTrophyMonthView");
    r.Register<KVTTrophyIcon>("KVTTrophyIcon");
    r.Register<KVTTrophyMeterView>("KVTTrophyMeterView");
    r.Register<KVTDailyChallengeDayIcon>("KVTDailyChallengeDayIcon");
    r.Register<KVTDailyChallengesCalendarView>("KVTDailyChallengesCalendarView");
    r.Register<KVTThemedDailyChallengeUI>("KVTThemedDailyChallengeUI");
}

}  // namespace KVT::DailyChallenges
