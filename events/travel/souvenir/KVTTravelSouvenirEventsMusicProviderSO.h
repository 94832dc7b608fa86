#pragma once
// Feeds the music manager the running souvenir event's map music, while the
// souvenir kind is available; nothing otherwise.
#include "events/travel/KVTTravelPatternMusic.h"

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirEventsMusicProviderSO : public Travel::KVTTravelPatternMusicProviderSO {
public:
    const MusicTrack* currentTravelEventMapThemeMusic() const { return CurrentTrack(); }

protected:
    const MusicTrack* CurrentTrack() const override;
};

}  // namespace KVT::Events::TravelSouvenir
