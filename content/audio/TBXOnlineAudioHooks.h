#pragma once
// The sounds of online games: the free-round popup, the player's turn and the turn timer's
// countdown ticks.
#include "content/audio/TBXFeatureAudioHooks.h"

namespace KVT::Audio {

class TBXOnlineAudioHooks final : public TBXFeatureAudioHooks {
public:
    TBXOnlineAudioHooks() : TBXFeatureAudioHooks("online") {}

    // The countdown sound covers the turn timer's last seconds.
    int numberSecondsForTimerCountdown = 5;
};

}  // namespace KVT::Audio
