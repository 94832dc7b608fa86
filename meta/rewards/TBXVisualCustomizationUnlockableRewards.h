#pragma once
// The rewards store as the card game's "new" badges read it: the framework's
// store answering the badges' questions about options still to be seen.
#include <cstdint>

#include "meta/rewards/KVTVisualCustomizationUnlockableRewards.h"
#include "player/profile/TBXIRewardsSeenStore.h"

namespace TBX::Rewards {

class TBXVisualCustomizationUnlockableRewards
    : public KVT::Common::KVTVisualCustomizationUnlockableRewards,
      public TBX::Profile::TBXIRewardsSeenStore {
public:
    using KVTVisualCustomizationUnlockableRewards::DoesDefinitionNeedToBeSeen;
    using KVTVisualCustomizationUnlockableRewards::KVTVisualCustomizationUnlockableRewards;
    using KVTVisualCustomizationUnlockableRewards::UpdateRewardNeedsToBeSeenStatus;

    bool DoesDefinitionNeedToBeSeen(std::int32_t uniqueId) const override {
        return KVTVisualCustomizationUnlockableRewards::DoesDefinitionNeedToBeSeen(uniqueId);
    }
    void UpdateRewardNeedsToBeSeenStatus(std::int32_t uniqueId, bool needsToBeSeen) override {
        KVTVisualCustomizationUnlockableRewards::UpdateRewardNeedsToBeSeenStatus(uniqueId,
                                                                                 needsToBeSeen);
    }
};

}  // namespace TBX::Rewards
