#pragma once
// Plays the sounds of a bank by name: after a delay, a number of times or in a
// loop, at a volume, and with a callback when the sound is over. A name with
// several files plays them in a shuffled order without repeats. Delays run on
// the frame time given to Update, never on the system clock. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ShuffleBag.h"
#include "engine/audio/SoundBank.h"
#include "foundations/util/KVTRandom.h"

namespace Engine::Audio {

class SoundPlayer {
public:
    using SoundId = std::uint64_t;
    static constexpr SoundId kNoSound = 0;
    using Completion = std::function<void()>;

    struct PlayOptions {
        // Seconds of frame time before the sound starts.
        double delay = 0.0;
        // How many times the file plays; -1 loops until stopped. A count below
        // 1 plays nothing and the sound is over at once.
        int repetitions = 1;
        // 0..1, times the player's master volume.
        float volume = 1.0f;
        // Runs once, in an Update or a Stop, when the sound is over: played
        // out, stopped, or unable to start (no free voice).
        Completion onFinished = {};
    };

    SoundPlayer(std::unique_ptr<AudioBackend> backend, SoundBank bank, std::int32_t seed);
    // Silences everything; no callback runs.
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // kNoSound, with nothing played and no callback, for an unknown name or a
    // file that cannot be loaded. A delay of 0 or less starts the sound now.
    SoundId Play(std::string_view name, PlayOptions options);
    SoundId Play(std::string_view name) { return Play(name, PlayOptions{}); }

    // Waiting for its delay or playing.
    bool IsActive(SoundId id) const;
    void SetVolume(SoundId id, float volume);
    // Ends the sound now; its callback runs now when asked. Unknown ids are ignored.
    void Stop(SoundId id, bool callCompletion = true);
    void StopAll(bool callCompletion = true);

    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    // Loads every file of the sound ahead of its first play; false when one fails.
    bool Preload(std::string_view name);
    // Frees the sound's files; sounds still playing them are stopped first.
    void Unload(std::string_view name);

    // Once a frame with the frame's real-time step: starts sounds whose delay
    // is over and runs the callbacks of sounds that ended. A callback that
    // throws is logged and the others still run.
    void Update(double seconds);

    AudioBackend& Backend() { return *backend_; }

private:
    struct Request {
        SoundId id;
        ClipId clip;
        VoiceId voice = kNoVoice;
        double delay;
        int repetitions;
        float volume;
        Completion onFinished;
        bool started = false;
        bool finished = false;
    };

    ClipId ClipFor(const std::string& path);
    void Start(Request& request);
    float Effective(float volume) const;
    static void RunGuarded(Completion& completion);

    std::unique_ptr<AudioBackend> backend_;
    SoundBank bank_;
    KVT::Common::KVTRandom random_;
    std::map<std::string, ShuffleBag, std::less<>> bags_;
    std::map<std::string, ClipId, std::less<>> clips_;
    std::vector<Request> requests_;
    std::vector<Completion> completions_;
    SoundId nextId_ = 0;
    float masterVolume_ = 1.0f;
};

}  // namespace Engine::Audio
