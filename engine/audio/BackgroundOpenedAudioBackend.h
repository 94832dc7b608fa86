#pragma once
// An audio backend whose device opens on a thread of its own, so that a
// window's first frames do not wait for the sound system (which can take a
// tenth of a second, longer where there is no device and it looks through
// every driver). Until the opening ends nothing waits for it but the first
// clip's load, which waits and then goes to the opened device: sounds asked
// for while it opens still play. An opening that fails leaves the fallback
// backend (a silent one) in its place, and the game runs on without sound.
// The outcome is told once, on the thread that uses the backend, in the
// update or the load that took it. Used from one thread, as any backend.
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace Engine::Audio {

class BackgroundOpenedAudioBackend final : public AudioBackend {
public:
    // The device's backend, or null with the reason in `error`.
    using Opener = std::function<std::unique_ptr<AudioBackend>(std::string& error)>;
    using Fallback = std::function<std::unique_ptr<AudioBackend>()>;
    struct Outcome {
        bool opened = false;
        std::string error;     // why it did not open
        double seconds = 0.0;  // the opening's time on its thread
    };
    using Settled = std::function<void(const Outcome&)>;

    // Starts `open` on its thread at once.
    BackgroundOpenedAudioBackend(Opener open, Fallback fallback, Settled settled = {});
    // Waits for an opening still under way.
    ~BackgroundOpenedAudioBackend() override;
    BackgroundOpenedAudioBackend(const BackgroundOpenedAudioBackend&) = delete;
    BackgroundOpenedAudioBackend& operator=(const BackgroundOpenedAudioBackend&) = delete;

    // Whether the opening's outcome has been taken (the device or the fallback in use).
    bool IsSettled() const { return backend_ != nullptr; }

    // Waits for the opening.
    ClipId LoadClip(const std::string& path) override;
    // Before the opening is taken there is no clip and no voice: these need no wait.
    void UnloadClip(ClipId clip) override;
    double ClipSeconds(ClipId clip) const override;
    VoiceId Play(ClipId clip, int repetitions, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    // Takes the opening's outcome once it is there, without waiting.
    void Update(double seconds) override;

private:
    struct Opened {
        std::unique_ptr<AudioBackend> backend;
        Outcome outcome;
    };
    AudioBackend& Take();

    std::future<Opened> opening_;
    Fallback fallback_;
    Settled settled_;
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace Engine::Audio
