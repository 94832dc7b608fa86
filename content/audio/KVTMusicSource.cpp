/*
 * Keeps a song's clock beside the backend voice that makes the sound. Play, PlayScheduled, Pause
 * and Stop set the flags that Update reads; Update counts down a scheduled start, advances the
 * position and ends the song at its length. Without a backend the clock runs alone.
 */
#include "content/audio/KVTMusicSource.h"

namespace KVT::Audio {

void KVTMusicSource::SetClip(std::shared_ptr<KVTMusicClip> clip) {
    Silence();
    playing_ = paused_ = false;
    // The voice is silenced above, before its clip is unloaded here.
    if (backend_ && clipId_ != Engine::Audio::kNoClip) backend_->UnloadClip(clipId_);
    clipId_ = Engine::Audio::kNoClip;
    clip_ = std::move(clip);
    position_ = 0.0;
}

void KVTMusicSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_ && voice_ != Engine::Audio::kNoVoice) backend_->SetVolume(voice_, volume_);
}

void KVTMusicSource::StartVoice() {
    if (!backend_ || !clip_) return;
    // The clip is loaded for its first voice and kept for later ones until SetClip replaces it.
    if (clipId_ == Engine::Audio::kNoClip) clipId_ = backend_->LoadClip(clip_->path);
    if (clipId_ != Engine::Audio::kNoClip) voice_ = backend_->Play(clipId_, 1, volume_);
}

void KVTMusicSource::Silence() {
    if (backend_ && voice_ != Engine::Audio::kNoVoice) backend_->Stop(voice_);
    voice_ = Engine::Audio::kNoVoice;
}

void KVTMusicSource::Play() {
    if (!clip_) return;
    Silence();
    playing_ = true;
    paused_ = false;
    scheduledIn_ = 0.0;
    StartVoice();
}

void KVTMusicSource::PlayScheduled(double delaySeconds) {
    if (delaySeconds <= 0.0) {
        Play();
        return;
    }
    Silence();
    playing_ = true;
    paused_ = false;
    scheduledIn_ = delaySeconds;
}

void KVTMusicSource::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    Silence();
}

void KVTMusicSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
    StartVoice();
}

void KVTMusicSource::Stop() {
    Silence();
    playing_ = paused_ = false;
    scheduledIn_ = 0.0;
}

void KVTMusicSource::Update(double realSeconds) {
    if (!playing_) return;
    if (scheduledIn_ > 0.0) {
        scheduledIn_ -= realSeconds;
        // With 0.1 s left and a 0.25 s step this reaches -0.15, so the voice starts now and 0.15 s
        // goes to the position.
        if (scheduledIn_ > 0.0) return;
        // The part of the step after the scheduled start counts as played.
        realSeconds = -scheduledIn_;
        scheduledIn_ = 0.0;
        StartVoice();
    }
    position_ += realSeconds;
    if (clip_ && position_ >= clip_->length) {
        // Pinning the position to the length makes TimeLeft exactly 0.
        position_ = clip_->length;
        playing_ = false;
        Silence();
    }
}

}  // namespace KVT::Audio
