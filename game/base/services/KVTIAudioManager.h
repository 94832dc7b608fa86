#pragma once
// The sound hooks the game logic plays.
#include <functional>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTIAudioManager : public KVTSingletonBehaviour<KVTIAudioManager> {
public:
    static constexpr std::string_view VICTORY_SOUND = "victorySound";
    static constexpr std::string_view SHUFFLE_SOUND = "shuffleSound";
    static constexpr std::string_view GAME_FLOURISH_SOUND = "playGameFlourish";
    // Seconds of the hook's clip; 0 when the hook or its clip is missing.
    virtual float GetHookClipLength(std::string_view hook) const = 0;
    // Plays the hook once; onComplete runs when it has played.
    virtual void PlayCoreSound(std::string_view hook, const std::function<void()>& onComplete,
                               float delay, float pitch) = 0;

protected:
    KVTIAudioManager() = default;
};

}  // namespace KVT::Common
