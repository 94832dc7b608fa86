#pragma once
// A handle on one playing sound of the audio manager, for code that acts on
// it while it plays (a fade). Requests are pooled: once the sound is over
// and its request serves another sound, the handle answers "not playing"
// and changes nothing, as it does when the manager is gone.
#include <cstdint>

namespace KVT::Audio {

class KVTAudioManager;
class KVTAudioRequest;

class KVTAudioPlayback {
public:
    KVTAudioPlayback() = default;

    // Its voice plays now (not while the request waits for its delay).
    bool IsPlaying() const;
    // 0..1; 0 once the sound is over.
    float GetVolume() const;
    // Clamped to 0..1; a sound still waiting for its delay starts at it.
    void SetVolume(float volume);

private:
    friend class KVTAudioManager;
    KVTAudioPlayback(KVTAudioManager* manager, const KVTAudioRequest* request, std::uint64_t serial)
        : manager_(manager), request_(request), serial_(serial) {}
    KVTAudioRequest* Live() const;

    KVTAudioManager* manager_ = nullptr;
    const KVTAudioRequest* request_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace KVT::Audio
