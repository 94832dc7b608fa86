/*
 * Ties each weekly event screen and widget class to the name templates use for it; the names are
 * plain strings, so after a class is renamed they no longer follow it.
 */
#include "events/weekly/KVTWeeklyEventsTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/weekly/KVTEventBadgeTile.h"
#include "events/weekly/KVTEventBadgeWidget.h"
#include "events/weekly/KVTWeeklyEventsPromptController.h"

namespace KVT::Events::UI {

void RegisterWeeklyEventsTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTEventBadgeWidget>("KVTEventBadgeWidget");
    r.Register<KVTEventBadgeTile>("KVTEventBadgeTile");
    r.Register<KVTWeeklyEventsPromptElements>("KVTWeeklyEventsPromptElements");
    // The new-event variants add no fields, yet they are types of their own and need their own
    // names.
    r.Register<KVTWeeklyEventsNewEventPromptElements>("KVTWeeklyEventsNewEventPromptElements");
    r.Register<KVTWeeklyEventsPromptController>("KVTWeeklyEventsPromptController");
    r.Register<KVTWeeklyEventsNewEventPromptController>("KVTWeeklyEventsNewEventPromptController");
}

}  // namespace KVT::Events::UI
