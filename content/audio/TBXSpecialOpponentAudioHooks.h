#pragma once
// The sounds of the special-opponent popups, rewards and results.
#include "content/audio/TBXFeatureAudioHooks.h"

namespace KVT::Audio {

class TBXSpecialOpponentAudioHooks final : public TBXFeatureAudioHooks {
public:
    TBXSpecialOpponentAudioHooks() : TBXFeatureAudioHooks("specialOpponent") {}
};

}  // namespace KVT::Audio
