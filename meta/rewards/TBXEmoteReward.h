#pragma once
// An emote won for good: its option is the catalogue's emote of that id, its
// picture the emote's sprite, and equipping it puts it into the first slot
// of the first page of the equipped emotes.
#include "meta/rewards/TBXVisualCustomizationReward.h"

namespace TBX::Emotes {
struct TBXEmoteDefinition;
}

namespace TBX::Rewards {

class TBXEmoteReward : public TBXVisualCustomizationReward {
public:
    using TBXVisualCustomizationReward::TBXVisualCustomizationReward;

    void SetRewardStatus(bool unlocked) override;
    std::optional<std::int32_t> CorrespondingOptionUniqueId() const override;
    std::shared_ptr<Engine::Sprite> GetRewardSprite() const override;
    void EquipReward() override;
    std::int32_t PopupEmoteId() const override { return emoteID; }
    // None without the card game's options or without the emote.
    std::shared_ptr<TBX::Emotes::TBXEmoteDefinition> Option() const;

    std::int32_t emoteID = 0;
};

}  // namespace TBX::Rewards
