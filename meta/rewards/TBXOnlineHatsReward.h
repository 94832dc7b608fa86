#pragma once
// A hat of the composed avatar won for good: its option is the first hat of
// the catalogue (raw, unsorted) with that id; unlocking it drops the cached
// sorted hats, and equipping it puts the hat on the player's avatar.
#include "meta/rewards/TBXVisualCustomizationReward.h"

namespace TBX::Rewards {

class TBXOnlineHatsReward : public TBXVisualCustomizationReward {
public:
    using TBXVisualCustomizationReward::TBXVisualCustomizationReward;

    void SetRewardStatus(bool unlocked) override;
    std::optional<std::int32_t> CorrespondingOptionUniqueId() const override;
    std::shared_ptr<Engine::Sprite> GetRewardSprite() const override;
    void UnlockReward() override;
    void EquipReward() override;
    std::shared_ptr<const TBX::Avatars::AvatarHat> Option() const;

    // A sprite over the whole texture, pivot at its centre; none without one.
    static std::shared_ptr<Engine::Sprite> CreateSpriteFromImage(
        const std::shared_ptr<Engine::Texture>& texture);

    std::int32_t hatId = 0;
};

}  // namespace TBX::Rewards
