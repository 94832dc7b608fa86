#pragma once
// One player of background music: a song, a volume, play/pause/stop, a start
// scheduled a delay ahead, and the song's position, advanced on the frame's
// real time. The sound itself goes to an audio backend voice when one is
// given; the backend cannot seek, so a paused song resumes from its start on
// the device while the position here runs on.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace KVT::Audio {

struct KVTMusicClip {
    std::string path;
    double length = 0.0;  // seconds
};

class KVTMusicSource {
public:
    explicit KVTMusicSource(Engine::Audio::AudioBackend* backend = nullptr) : backend_(backend) {}
    ~KVTMusicSource() { Silence(); }
    KVTMusicSource(const KVTMusicSource&) = delete;
    KVTMusicSource& operator=(const KVTMusicSource&) = delete;

    const std::shared_ptr<KVTMusicClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<KVTMusicClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    double position() const { return position_; }
    void SetPosition(double seconds) { position_ = seconds; }
    // Seconds of the song left; 0 without a song.
    double TimeLeft() const { return clip_ ? std::max(0.0, clip_->length - position_) : 0.0; }

    bool isPlaying() const { return playing_ && scheduledIn_ <= 0.0; }
    bool isPaused() const { return paused_; }
    void Play();
    void PlayScheduled(double delaySeconds);
    void Pause();
    void UnPause();
    void Stop();

    void Update(double realSeconds);

private:
    void StartVoice();
    void Silence();

    Engine::Audio::AudioBackend* backend_;
    std::shared_ptr<KVTMusicClip> clip_;
    Engine::Audio::ClipId clipId_ = Engine::Audio::kNoClip;
    Engine::Audio::VoiceId voice_ = Engine::Audio::kNoVoice;
    float volume_ = 1.0f;
    double position_ = 0.0;
    double scheduledIn_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace KVT::Audio
