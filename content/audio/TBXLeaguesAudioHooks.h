#pragma once
// The sounds of the leagues screens: the hub, points counted up and down, rivals passed, tiers,
// seasons, rulesets and champions.
#include "content/audio/TBXFeatureAudioHooks.h"

namespace KVT::Audio {

class TBXLeaguesAudioHooks final : public TBXFeatureAudioHooks {
public:
    TBXLeaguesAudioHooks() : TBXFeatureAudioHooks("leagues") {}
};

}  // namespace KVT::Audio
