#pragma once
// The event music of the travel pattern's maps: the provider handed to the
// music manager, play (resumed when paused, started when stopped, only with
// audio on), pause with a fade and stop without one; and the provider that
// feeds the music manager the running event's map track.
#include <functional>
#include <memory>
#include <string_view>

#include "content/audio/KVTMusicManager.h"
#include "events/travel/KVTTravelEventMapTheme.h"

namespace KVT::Events::Travel {

// How a kind's music starts when it plays: fading in or at once, from where
// it stopped or from the beginning (the music manager's PlayMusic flags).
// The defaults are the travel kind's.
struct KVTTravelMusicStartValues {
    bool fadeIn = true;
    bool fromTheBeginning = false;
};

// Logs (naming `managerName`) without a provider or a music manager.
void PatternLoadMusicProvider(const std::shared_ptr<Audio::KVTMusicProviderBaseSO>& provider,
                              std::string_view managerName);
void PatternPlayMusic(std::string_view managerName, bool audioOff,
                      const std::function<void()>& setupNextTrack,
                      KVTTravelMusicStartValues start = {});
void PatternStopMusic(std::string_view managerName);
void PatternPauseMusic(std::string_view managerName);

class KVTTravelPatternMusicProviderSO : public Audio::KVTMusicProviderBaseSO {
public:
    std::shared_ptr<Audio::KVTMusicClip> GetNextSong() override;
    float GetNextVolume() override;
    bool NoSongsLeftBeforeLooping() override { return false; }
    void UnloadAllMusicClips() override {}

protected:
    // The running event's track of its kind; none without one.
    virtual const MusicTrack* CurrentTrack() const = 0;

private:
    std::shared_ptr<Audio::KVTMusicClip> clip_;
};

}  // namespace KVT::Events::Travel
