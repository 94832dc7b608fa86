/*
 * Passes on the track record held by the souvenir manager, or null.
 */
#include "events/travel/souvenir/KVTTravelSouvenirEventsMusicProviderSO.h"

#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"

namespace KVT::Events::TravelSouvenir {

const MusicTrack* KVTTravelSouvenirEventsMusicProviderSO::CurrentTrack() const {
    // The manager instance is dereferenced only after this check has passed.
    if (!KVTTravelSouvenirEventsManager::IsFeatureAvailable()) return nullptr;
    return KVTTravelSouvenirEventsManager::instance()->GetMusicTrackRecord();
}

}  // namespace KVT::Events::TravelSouvenir
