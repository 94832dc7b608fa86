/*
 * Looks up the travel manager at each request, so no track is kept here between calls.
 */
#include "events/travel/KVTTravelEventsMusicProviderSO.h"

#include "events/travel/KVTTravelEventsManager.h"

namespace KVT::Events::Travel {

const MusicTrack* KVTTravelEventsMusicProviderSO::CurrentTrack() const {
    auto* m = KVTTravelEventsManager::instance();
    return m ? m->GetMusicTrackRecord() : nullptr;
}

}  // namespace KVT::Events::Travel
