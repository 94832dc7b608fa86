/*
 * Drives the shared music manager for the travel maps and supplies it with the running event's
 * track. Loading hands a provider to the manager, while play, stop and pause look the manager up
 * afresh on each call and log and do nothing when there is none. The playback state stays in the
 * manager; the provider here keeps just its last clip.
 */
#include "events/travel/KVTTravelPatternMusic.h"

#include <string>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Travel {

namespace {

Audio::KVTMusicManager* MusicManager(std::string_view managerName, std::string_view operation) {
    auto* music = Audio::KVTMusicManager::instance();
    if (!music)
        Common::KVTLogger::LogError("Error: " + std::string(managerName) + "." +
                                    std::string(operation) +
                                    "(): KVTMusicManager is null and needs to be crated within "
                                    "the hierarchy");
    return music;
}

}  // namespace

void PatternLoadMusicProvider(const std::shared_ptr<Audio::KVTMusicProviderBaseSO>& provider,
                              std::string_view managerName) {
    if (!provider) {
        Common::KVTLogger::LogError("Error: " + std::string(managerName) +
                                    ": Music Provider was not assigned. Create a music provider "
                                    "and add within the hierarchy");
        return;
    }
    if (auto* music = Audio::KVTMusicManager::instance()) {
        music->LoadMusicProvider(provider);
        // The provider goes in first, so the next-song setup runs with it already loaded.
        music->HandleNextSongSetup();
    }
}

void PatternPlayMusic(std::string_view managerName, bool audioOff,
                      const std::function<void()>& setupNextTrack,
                      KVTTravelMusicStartValues start) {
    auto* music = MusicManager(managerName, "HandlePlayMusic");
    if (!music) return;
    using State = Audio::KVTMusicManager::MusicState;
    // Music that is already playing is left alone, so repeated calls do not restart it; audioOff
    // blocks a start but does not stop a playing song.
    if (audioOff || music->isPlaying()) return;
    if (music->currentState() == State::Paused) {
        music->PlayMusic(start.fadeIn, start.fromTheBeginning);
    } else if (music->currentState() == State::Stopped) {
        // Picks the track before playback starts. A paused song skips this step and so keeps its
        // track.
        if (setupNextTrack) setupNextTrack();
        music->PlayMusic(start.fadeIn, start.fromTheBeginning);
    }
}

void PatternStopMusic(std::string_view managerName) {
    if (auto* music = MusicManager(managerName, "HandleStopMusic")) music->StopMusic(false);
}

void PatternPauseMusic(std::string_view managerName) {
    auto* music = MusicManager(managerName, "HandlePauseMusic");
    if (music && music->isPlaying()) music->PauseMusic(true);
}

std::shared_ptr<Audio::KVTMusicClip> KVTTravelPatternMusicProviderSO::GetNextSong() {
    const MusicTrack* track = CurrentTrack();
    if (!track || track->audioClip.empty()) return nullptr;
    // One clip object per track, so asking twice does not advance.
    if (!clip_ || clip_->path != track->audioClip)
        clip_ = std::make_shared<Audio::KVTMusicClip>(Audio::KVTMusicClip{track->audioClip, 0.0});
    // A changed path made a new object instead of editing the old one, so a holder of the previous
    // clip still has it unchanged.
    return clip_;
}

float KVTTravelPatternMusicProviderSO::GetNextVolume() {
    const MusicTrack* track = CurrentTrack();
    return track ? track->volume : 0.0f;
}

}  // namespace KVT::Events::Travel
