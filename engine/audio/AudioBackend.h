#pragma once
// What the sound player needs of an audio device: clips loaded from files and
// voices that play a clip a number of times at a volume. Voice ids are never
// reused, so a finished voice stays finished even when its channel plays again.
#include <cstdint>
#include <string>

namespace Engine::Audio {

using ClipId = std::uint32_t;
using VoiceId = std::uint64_t;
inline constexpr ClipId kNoClip = 0;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Reads a sound file; kNoClip when it cannot be read (the reason is logged).
    virtual ClipId LoadClip(const std::string& path) = 0;
    // Frees the clip, stopping any voice that plays it.
    virtual void UnloadClip(ClipId clip) = 0;
    // The clip's length in seconds; 0 for an unknown clip.
    virtual double ClipSeconds(ClipId clip) const = 0;

    // Plays the clip `repetitions` times (-1: until stopped) at a volume of
    // 0..1. kNoVoice when no voice is free.
    virtual VoiceId Play(ClipId clip, int repetitions, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;

    // Once a frame, with the frame's real-time step in seconds.
    virtual void Update(double /*seconds*/) {}
};

}  // namespace Engine::Audio
