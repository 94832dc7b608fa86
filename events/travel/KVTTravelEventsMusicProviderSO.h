#pragma once
// Feeds the music manager the active travel event's map music: the travel
// manager's track when the manager exists, otherwise nothing.
#include <memory>

#include "content/audio/KVTMusicManager.h"

namespace KVT::Events::Travel {

class KVTTravelEventsMusicProviderSO : public Audio::KVTMusicProviderBaseSO {
public:
    std::shared_ptr<Audio::KVTMusicClip> GetNextSong() override;
    float GetNextVolume() override;
    bool NoSongsLeftBeforeLooping() override { return false; }
    void UnloadAllMusicClips() override {}

private:
    std::shared_ptr<Audio::KVTMusicClip> clip_;
};

}  // namespace KVT::Events::Travel
