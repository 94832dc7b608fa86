/*
 * Feeds the page's music from the events manager's current track. Clip and volume are looked up
 * separately on each call, with nothing kept here between them.
 */
#include "events/braintraining/KVTBrainTrainingEventsMusicProviderSO.h"

#include "events/braintraining/KVTBrainTrainingEventsManager.h"

namespace KVT::Events::BrainTraining {

const MusicTrack* KVTBrainTrainingEventsMusicProviderSO::currentBrainTrainingEventPageThemeMusic() {
    // This check comes first because the instance is dereferenced without a null test.
    if (!KVTBrainTrainingEventsManager::IsFeatureAvailable()) return nullptr;
    return KVTBrainTrainingEventsManager::instance()->GetPageMusicTrack();
}

std::shared_ptr<Audio::KVTMusicClip> KVTBrainTrainingEventsMusicProviderSO::GetNextSong() {
    const MusicTrack* t = currentBrainTrainingEventPageThemeMusic();
    return t ? t->audioClip : nullptr;
}

float KVTBrainTrainingEventsMusicProviderSO::GetNextVolume() {
    const MusicTrack* t = currentBrainTrainingEventPageThemeMusic();
    // Without a track the volume is 0, matching the null clip from GetNextSong.
    return t ? t->volume : 0.0f;
}

}  // namespace KVT::Events::BrainTraining
