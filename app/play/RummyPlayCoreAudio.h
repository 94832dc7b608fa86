#pragma once
// The card-game base's sounds (the deal's shuffle and flourish, a refused
// move's error, the victory) played by the app's audio manager: the hooks
// the base names are looked up in the manager's sound set. Registered as
// the base's audio service while it lives.
#include <functional>
#include <string_view>

#include "game/base/services/KVTIAudioManager.h"

namespace KVT::Audio {
class KVTAudioManager;
}

namespace Rummy::App {

class RummyPlayCoreAudio final : public KVT::Common::KVTIAudioManager {
public:
    explicit RummyPlayCoreAudio(KVT::Audio::KVTAudioManager& audio) : audio_(audio) {}

    // The length of the hook's clip while it is read in (playing the hook
    // reads it); 0 for a hook the set lacks, a clip that cannot be read, or
    // one that is not in memory.
    float GetHookClipLength(std::string_view hook) const override;
    // A hook the set lacks, or sound switched off, plays nothing and runs
    // the completion at once.
    void PlayCoreSound(std::string_view hook, const std::function<void()>& onComplete, float delay,
                       float pitch) override;

private:
    KVT::Audio::KVTAudioManager& audio_;
};

}  // namespace Rummy::App
