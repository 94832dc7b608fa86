#pragma once
// The sounds of the emote picker and of each emote a seat shows.
#include "content/audio/TBXFeatureAudioHooks.h"

namespace KVT::Audio {

class TBXEmoteAudioHooks final : public TBXFeatureAudioHooks {
public:
    TBXEmoteAudioHooks() : TBXFeatureAudioHooks("emote") {}
};

}  // namespace KVT::Audio
