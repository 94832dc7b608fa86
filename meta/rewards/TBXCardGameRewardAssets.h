#pragma once
// The reward assets of the card game's kinds in the "UnlockableRewards"
// folder: entries of type "TBXEmoteReward" ("emoteID"),
// "TBXOfflineAvatarReward" ("avatarID") and "TBXOnlineHatsReward" ("hatId"),
// each with its "rewardKey". The permanent store makes them through this
// factory.
#include <memory>

#include "meta/rewards/KVTVisualCustomizationUnlockableRewards.h"
#include "meta/rewards/TBXVisualCustomizationReward.h"

namespace TBX::Rewards {

KVT::Common::KVTVisualCustomizationUnlockableRewards::AssetFactory MakeCardGameRewardFactory(
    std::shared_ptr<const TBXRewardKindServices> services);

}  // namespace TBX::Rewards
