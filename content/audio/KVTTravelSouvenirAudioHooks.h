#pragma once
// The souvenir event's sounds: the tokens on the cards (their reveal, pop,
// flight, landing and flip, and the last token's own set) and the souvenir
// deal's objective header intro. One layer of the hook data,
// "travelSouvenir", held by the core hooks as their souvenir set. The land
// and flip hooks are lists: the landing sound rises with every token found
// (up to the last entry), the flip sound is drawn at random.
#include <string_view>
#include <vector>

#include "content/audio/KVTCoreAudioHooks.h"

namespace KVT::Audio {

class KVTTravelSouvenirAudioHooks final : public KVTCoreAudioHooks {
public:
    static constexpr std::string_view LAYER = "travelSouvenir";

    KVTAudioHook* travelSouvenirTokenReveal() const { return Hook("travelSouvenirTokenReveal"); }
    KVTAudioHook* travelSouvenirTokenPop() const { return Hook("travelSouvenirTokenPop"); }
    KVTAudioHook* travelSouvenirTokenMove() const { return Hook("travelSouvenirTokenMove"); }
    const std::vector<KVTAudioHook*>& travelSouvenirTokenLand() const {
        return Hooks("travelSouvenirTokenLand");
    }
    const std::vector<KVTAudioHook*>& travelSouvenirTokenFlip() const {
        return Hooks("travelSouvenirTokenFlip");
    }
    KVTAudioHook* travelSouvenirFinalTokenReveal() const {
        return Hook("travelSouvenirFinalTokenReveal");
    }
    KVTAudioHook* travelSouvenirFinalTokenPop() const {
        return Hook("travelSouvenirFinalTokenPop");
    }
    KVTAudioHook* travelSouvenirFinalTokenSparkle() const {
        return Hook("travelSouvenirFinalTokenSparkle");
    }
    KVTAudioHook* travelSouvenirFinalTokenMove() const {
        return Hook("travelSouvenirFinalTokenMove");
    }
    KVTAudioHook* travelSouvenirFinalTokenLand() const {
        return Hook("travelSouvenirFinalTokenLand");
    }
    KVTAudioHook* travelSouvenirEventObjectiveHeaderIntroIn() const {
        return Hook("travelSouvenirEventObjectiveHeaderIntroIn");
    }
    KVTAudioHook* travelSouvenirEventObjectiveHeaderIntroUp() const {
        return Hook("travelSouvenirEventObjectiveHeaderIntroUp");
    }

protected:
    std::vector<std::string_view> Layers() const override { return {LAYER}; }
};

}  // namespace KVT::Audio
