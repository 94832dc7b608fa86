#pragma once
// A handle to one sound the audio manager plays, safe to keep after the sound
// has ended: the manager reuses its requests, and a handle to an ended one
// answers "not playing" and ignores stops and volume changes. It is the
// stoppable sound that tween sequences and the event kinds hold.
#include <cstdint>
#include <memory>

#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Audio {

class KVTAudioRequest;

class KVTAudioPlayback : public KVT::UI::KVTISequenceAudioRequest {
public:
    // None for no request (a sound that did not play).
    static std::shared_ptr<KVTAudioPlayback> Of(KVTAudioRequest* request);

    float remainingDelay() const override;
    void StopRequest(bool callCompletion) override;
    bool IsPlaying() const override;
    void SetVolume(float volume) override;

private:
    KVTAudioPlayback(KVTAudioRequest* request, std::uint32_t generation)
        : request_(request), generation_(generation) {}
    // The request while it still serves this play.
    KVTAudioRequest* Live() const;

    KVTAudioRequest* request_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace KVT::Audio
