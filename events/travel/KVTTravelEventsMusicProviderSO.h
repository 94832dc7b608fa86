#pragma once
// Feeds the music manager the active travel event's map music: the travel
// manager's track when the manager exists, otherwise nothing.
#include "events/travel/KVTTravelPatternMusic.h"

namespace KVT::Events::Travel {

class KVTTravelEventsMusicProviderSO : public KVTTravelPatternMusicProviderSO {
protected:
    const MusicTrack* CurrentTrack() const override;
};

}  // namespace KVT::Events::Travel
