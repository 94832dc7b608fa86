#pragma once
// An audio backend without a device, for tests and machines without sound:
// it keeps a record of everything played, and its voices "play" for the
// clip's length times the repetitions on the time given to Update.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine::Audio {

class SilentAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string path;
        int repetitions = 1;
        float volume = 1.0f;
        // Backend time (the sum of Update steps) when the voice started.
        double startedAt = 0.0;
        VoiceId voice = kNoVoice;
    };

    // Clip lengths by path; a clip without one lasts kDefaultClipSeconds.
    static constexpr double kDefaultClipSeconds = 1.0;
    void SetClipSeconds(const std::string& path, double seconds) { lengths_[path] = seconds; }
    // How many voices may play at once (real devices have a fixed number).
    void SetVoiceLimit(int limit) { voiceLimit_ = limit; }

    ClipId LoadClip(const std::string& path) override;
    void UnloadClip(ClipId clip) override;
    double ClipSeconds(ClipId clip) const override;
    VoiceId Play(ClipId clip, int repetitions, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    void Update(double seconds) override;

    const std::vector<PlayRecord>& Played() const { return played_; }
    // The current volume of a voice that plays; -1 when it does not.
    float VoiceVolume(VoiceId voice) const;
    // Paths of the clips loaded now, and how many loads there were in all.
    std::vector<std::string> LoadedPaths() const;
    int LoadCount() const { return loadCount_; }
    double Now() const { return now_; }

private:
    struct Voice {
        ClipId clip;
        int repetitions;
        float volume;
        double elapsed;
    };

    std::map<std::string, double> lengths_;
    std::map<ClipId, std::string> clips_;
    std::map<VoiceId, Voice> voices_;
    std::vector<PlayRecord> played_;
    ClipId nextClip_ = 0;
    VoiceId nextVoice_ = 0;
    int voiceLimit_ = 32;
    int loadCount_ = 0;
    double now_ = 0.0;
};

}  // namespace Engine::Audio
