#pragma once
// The special opponent's sound table as the XP-boost-earned popup plays it
// ("boostFTUEPopupContinue", "boostRewardAnimationStartMovement",
// "boostRewardAnimationReachBar"); the special opponent supplies it.
#include <string_view>

namespace TBX::Boosts {

class TBXISpecialOpponentAudioHooks {
public:
    virtual ~TBXISpecialOpponentAudioHooks() = default;
    virtual void PlaySpecialOpponentAudio(std::string_view hook) = 0;
};

}  // namespace TBX::Boosts
