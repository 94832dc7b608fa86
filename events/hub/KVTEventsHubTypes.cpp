/*
 * Enters the component classes of the events screens into one world's registry, each under a
 * string that repeats its class name. The single function is a flat list with no conditions, and
 * it keeps no state of its own.
 */
#include "events/hub/KVTEventsHubTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "events/hub/KVTEventsHubController.h"
#include "events/hub/KVTEventsPlayfieldButtonController.h"
#include "events/hub/KVTEventsPromptController.h"
#include "events/hub/KVTEventsRewardCollectionController.h"

namespace KVT::Events::UI {

// Has to run for a world before templates that use these components are instantiated in it.
// Registration is per world, so a second world needs its own call.
void RegisterEventsHubTypes(Engine::World& world) {
    auto& r = world.Registry();
    // A component class added to these screens needs its own line in this list.
    r.Register<KVTEventIconWidget>("KVTEventIconWidget");
    r.Register<KVTEventHubBadgeWidget>("KVTEventHubBadgeWidget");
    r.Register<KVTEventsHubEventCard>("KVTEventsHubEventCard");
    r.Register<KVTEventsHubElements>("KVTEventsHubElements");
    r.Register<KVTEventsHubController>("KVTEventsHubController");
    r.Register<KVTEventsPlayfieldButtonElements>("KVTEventsPlayfieldButtonElements");
    r.Register<KVTEventsPlayfieldButtonController>("KVTEventsPlayfieldButtonController");
    r.Register<KVTEventsPromptElements>("KVTEventsPromptElements");
    r.Register<KVTEventsPromptController>("KVTEventsPromptController");
    r.Register<KVTEventsRewardCollectionBadgeReward>("KVTEventsRewardCollectionBadgeReward");
    r.Register<KVTEventsRewardCollectionGroup>("KVTEventsRewardCollectionGroup");
    r.Register<KVTEventsRewardCollectionElements>("KVTEventsRewardCollectionElements");
    r.Register<KVTEventsRewardCollectionController>("KVTEventsRewardCollectionController");
}

}  // namespace KVT::Events::UI
