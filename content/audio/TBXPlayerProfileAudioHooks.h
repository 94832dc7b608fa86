#pragma once
// The sounds of the player profile page and its report card.
#include "content/audio/TBXFeatureAudioHooks.h"

namespace KVT::Audio {

class TBXPlayerProfileAudioHooks final : public TBXFeatureAudioHooks {
public:
    TBXPlayerProfileAudioHooks() : TBXFeatureAudioHooks("playerProfile") {}
};

}  // namespace KVT::Audio
