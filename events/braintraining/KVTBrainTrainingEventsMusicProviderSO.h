#pragma once
// Feeds the music manager the event page's track: the brain-training
// manager's current track (warming up without points in the tier, doing well
// with), at its volume; nothing without the manager or an active event.
#include <memory>

#include "content/audio/KVTMusicManager.h"

namespace KVT::Events::BrainTraining {

struct MusicTrack;

class KVTBrainTrainingEventsMusicProviderSO : public Audio::KVTMusicProviderBaseSO {
public:
    static const MusicTrack* currentBrainTrainingEventPageThemeMusic();
    std::shared_ptr<Audio::KVTMusicClip> GetNextSong() override;
    float GetNextVolume() override;
    bool NoSongsLeftBeforeLooping() override { return false; }
    void UnloadAllMusicClips() override {}
};

}  // namespace KVT::Events::BrainTraining
