#pragma once
// The special opponent's sound table as the XP-boost-earned popup plays it
// ("boostFTUEPopupContinue", "boostRewardAnimationStartMovement",
// "boostRewardAnimationReachBar"); the app supplies it over its audio
// manager. The object made first is the registered table that a popup given
// no other table plays through.
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace TBX::Boosts {

class TBXISpecialOpponentAudioHooks
    : public KVT::Common::KVTSingletonBehaviour<TBXISpecialOpponentAudioHooks> {
public:
    virtual void PlaySpecialOpponentAudio(std::string_view hook) = 0;

protected:
    TBXISpecialOpponentAudioHooks() = default;
};

}  // namespace TBX::Boosts
