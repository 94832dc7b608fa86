#pragma once
// A picture avatar won for good: its option is the catalogue's picture
// avatar of that id; unlocking it drops the cached avatar list so the next
// list holds it, and equipping it makes it the player's avatar.
#include <string_view>

#include "meta/rewards/TBXVisualCustomizationReward.h"

namespace TBX::Avatars {
class TBXAvatarDefinition;
}

namespace TBX::Rewards {

class TBXOfflineAvatarReward : public TBXVisualCustomizationReward {
public:
    // The relaxed-avatar sprites of picture avatars are numbered from here.
    static constexpr std::int32_t OFFLINE_AVATAR_ASSET_ID_OFFSET = 1000;

    using TBXVisualCustomizationReward::TBXVisualCustomizationReward;

    void SetRewardStatus(bool unlocked) override;
    std::optional<std::int32_t> CorrespondingOptionUniqueId() const override;
    std::shared_ptr<Engine::Sprite> GetRewardSprite() const override {
        return GetOfflineAvatarSprite(avatarID);
    }
    void UnlockReward() override;
    void EquipReward() override;
    std::shared_ptr<TBX::Avatars::TBXAvatarDefinition> Option() const;

    // The asset-bundle manager's relaxed-avatar sprite of the avatar (its id
    // plus the offset), a missing one reported; none without that manager.
    static std::shared_ptr<Engine::Sprite> GetOfflineAvatarSprite(std::int32_t avatarId);

    std::int32_t avatarID = 0;
};

}  // namespace TBX::Rewards
