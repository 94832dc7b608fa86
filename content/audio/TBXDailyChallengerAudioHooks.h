#pragma once
// The sounds of the daily challenger's popups and menu.
#include "content/audio/TBXFeatureAudioHooks.h"

namespace KVT::Audio {

class TBXDailyChallengerAudioHooks final : public TBXFeatureAudioHooks {
public:
    TBXDailyChallengerAudioHooks() : TBXFeatureAudioHooks("dailyChallenger") {}
};

}  // namespace KVT::Audio
