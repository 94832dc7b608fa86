#pragma once
// The audio backend that plays through SDL2_mixer. Only one can be open at a
// time (the mixer is one per process). Opening fails, with a reason and no
// other effect, where there is no audio device or the mixer library cannot
// be loaded (it is opened with the first backend, see MixerLibrary). It may
// be opened on another thread than the one that then uses it, once the
// window's video is set up (see BackgroundOpenedAudioBackend).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine::Audio {
struct MixerLibrary;
}

namespace Engine::Audio {

class SdlMixerAudioBackend : public AudioBackend {
public:
    static constexpr int kVoiceCount = 32;

    // nullptr when the device cannot be opened; `error` then says why.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    ClipId LoadClip(const std::string& path) override;
    void UnloadClip(ClipId clip) override;
    double ClipSeconds(ClipId clip) const override;
    VoiceId Play(ClipId clip, int repetitions, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;

private:
    SdlMixerAudioBackend(const MixerLibrary& mix, int frequency, int channels, int bytesPerSample);
    // The mixer channel of a voice that is still the channel's latest, else -1.
    int ChannelOf(VoiceId voice) const;

    const MixerLibrary& mix_;
    int frequency_;
    int channels_;
    int bytesPerSample_;
    // Index = ClipId - 1; freed clips leave a null slot.
    std::vector<Mix_Chunk*> clips_;
    // Voice generation per mixer channel: a voice id is (generation << 8) | channel.
    std::vector<std::uint64_t> generations_;
};

}  // namespace Engine::Audio
