#pragma once
// The special opponent's sounds for the XP-boost-earned popup, played from
// the special opponent's set of the app's sound hooks. Registered as the
// popup's sound table while it lives.
#include <string_view>

#include "meta/boosts/ui/TBXISpecialOpponentAudioHooks.h"

namespace KVT::Audio {
class KVTAudioManager;
class KVTAudioHook;
}  // namespace KVT::Audio

namespace Rummy::App {

class RummyPlaySpecialOpponentAudio final : public TBX::Boosts::TBXISpecialOpponentAudioHooks {
public:
    explicit RummyPlaySpecialOpponentAudio(KVT::Audio::KVTAudioManager& audio) : audio_(audio) {}

    // A name the set lacks plays nothing.
    void PlaySpecialOpponentAudio(std::string_view hook) override;
    // The hook of that name in the special opponent's set; none without it.
    static KVT::Audio::KVTAudioHook* Find(KVT::Audio::KVTAudioManager& audio,
                                          std::string_view hook);

private:
    KVT::Audio::KVTAudioManager& audio_;
};

}  // namespace Rummy::App
