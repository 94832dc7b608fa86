#pragma once
// The avatar trophy: a decoration won for a placing, one at a time (the
// newest unlocked trophy replaces the others), with the pictures the screens
// that show it use.
#include <string>
#include <string_view>

#include "meta/rewards/TBXUnlockableReward.h"

namespace TBX::Rewards {

class TBXAvatarTrophyReward : public TBXUnlockableReward {
public:
    static constexpr std::string_view REWARD_CHANNEL = "TBXAvatarTrophy";

    std::string rewardChannel() const override { return std::string(REWARD_CHANNEL); }
    std::int32_t rewardPriority() const override { return _rewardPriority; }
    bool allowMultipleUnlockedRewardsInChannel() const override { return false; }
    std::shared_ptr<TBXUnlockableReward> Clone() const override {
        return std::make_shared<TBXAvatarTrophyReward>(*this);
    }

    std::int32_t _rewardPriority = -1;
    // Sprite names.
    std::string avatarTrophy;
    std::string avatarTrophyFrame;
    std::string wonEventBackgroundBanner;
};

}  // namespace TBX::Rewards
