#pragma once
// One playing or pending sound of a hook.
#include <cstdint>
#include <functional>

#include "engine/audio/AudioBackend.h"

namespace KVT::Audio {

class KVTAudioHook;

// A pooled player: the backend voice that plays one request, with its settings.
struct KVTAudioSource {
    Engine::Audio::VoiceId voice = Engine::Audio::kNoVoice;
    float pitch = 1.0f;
    bool loop = false;
    // 0..1, given to the voice when it starts and kept in step after.
    float volume = 1.0f;
};

class KVTAudioRequest {
public:
    static constexpr int INFINITE_LOOP = -1;

    KVTAudioHook* requestedHook = nullptr;
    KVTAudioSource* usedAudioSource = nullptr;
    int timesToPlay = 1;
    float timeRemainingUntilLoopClear = 0.0f;
    std::function<void()> onAudioHookPlayed;
    float remainingDelay = 0.0f;
    float pitch = 1.0f;

    bool started = false;
    bool scheduledForRemoval = false;
    // Names this use of the pooled request for playback handles; 0 once over.
    std::uint64_t playbackSerial = 0;

    void Dispose() {
        playbackSerial = 0;
        requestedHook = nullptr;
        usedAudioSource = nullptr;
        onAudioHookPlayed = nullptr;
        timesToPlay = 0;
        remainingDelay = 0.0f;
        pitch = 1.0f;
    }
};

}  // namespace KVT::Audio
