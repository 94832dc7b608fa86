#include "events/travel/KVTTravelEventsMusicProviderSO.h"

#include "events/travel/KVTTravelEventsManager.h"

namespace KVT::Events::Travel {

namespace {
const MusicTrack* CurrentTrack() {
    auto* m = KVTTravelEventsManager::instance();
    return m ? m->GetMusicTrackRecord() : nullptr;
}
}  // namespace

std::shared_ptr<Audio::KVTMusicClip> KVTTravelEventsMusicProviderSO::GetNextSong() {
    const MusicTrack* track = CurrentTrack();
    if (!track || track->audioClip.empty()) return nullptr;
    // One clip object per track, so asking twice does not advance.
    if (!clip_ || clip_->path != track->audioClip)
        clip_ = std::make_shared<Audio::KVTMusicClip>(Audio::KVTMusicClip{track->audioClip, 0.0});
    return clip_;
}

float KVTTravelEventsMusicProviderSO::GetNextVolume() {
    const MusicTrack* track = CurrentTrack();
    return track ? track->volume : 0.0f;
}

}  // namespace KVT::Events::Travel
