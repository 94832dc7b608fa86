/*
 * Makes the map screens' components known to a world under fixed names: the sprite swap and no-ads
 * countdown parts, the layout elements, and the general and kind-specific screen controllers.
 */
#include "events/map/screens/KVTEventsMapScreensTypes.h"

#include "content/assets/KVTHotSwapper.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "meta/streak/KVTDailyStreakNoAdsTimer.h"

namespace KVT::Events::UI {

void RegisterEventsMapScreenTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The layouts' play button swaps its sprite and counts the no-ads time.
    Assets::RegisterHotSwapTypes(world);
    // Registered only when the name is still free, so a countdown type already in this world's
    // registry is kept.
    if (!r.Find("KVTDailyStreakNoAdsTimer"))
        r.Register<KVT::UI::KVTDailyStreakNoAdsTimer>("KVTDailyStreakNoAdsTimer");
    r.Register<KVTEventsHubSagaMapScreenElements>("KVTEventsHubSagaMapScreenElements");
    r.Register<KVTEventsHubSagaMapScreenController>("KVTEventsHubSagaMapScreenController");
    // Each kind's controller has its own name beside the general one, so the kinds can be told
    // apart by name.
    r.Register<KVTHolidayEventsHubSagaMapScreenController>(
        "KVTHolidayEventsHubSagaMapScreenController");
    r.Register<KVTTravelEventsHubSagaMapScreenController>(
        "KVTTravelEventsHubSagaMapScreenController");
    r.Register<KVTTravelSouvenirEventsHubSagaMapScreenController>(
        "KVTTravelSouvenirEventsHubSagaMapScreenController");
}

}  // namespace KVT::Events::UI
