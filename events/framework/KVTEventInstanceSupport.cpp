/*
 * Reads the hub singleton for an event instance: without a hub the button text falls back to
 * PLAY_NOW, and without the hub's feature an attempt goes unreported.
 */
#include "events/framework/KVTEventInstanceSupport.h"

#include "events/framework/KVTEventTexts.h"
#include "game/base/services/KVTIEventsHubManager.h"

namespace KVT::Events {

using Common::KVTIEventsHubManager;

std::string EventInstanceSupport::CardButtonText(const KVTIEventInstance& instance,
                                                 bool attempted) {
    auto* hub = KVTIEventsHubManager::instance();
    const bool playing = hub != nullptr && hub->IsPlayingEvent(&instance) && attempted;
    return KVTEventTexts::Get(playing ? "CONTINUE" : "PLAY_NOW");
}

void EventInstanceSupport::ReportAttemptToHub() {
    if (!KVTIEventsHubManager::IsFeatureAvailable()) return;
    auto* hub = KVTIEventsHubManager::instance();
    // Asked first, so later attempts leave a mark that is already set alone.
    if (!hub->hasEventEverBeenAttempted()) hub->MarkFirstEventEverHasBeenAttempted();
}

}  // namespace KVT::Events
