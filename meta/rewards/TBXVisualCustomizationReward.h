#pragma once
// The card game's permanent visual rewards (an emote, a picture avatar, a
// hat of the composed avatar): a framework reward that can also give its
// picture, announce itself in a popup with an equip button, and equip
// itself. What the kinds reach of the game comes in through their services;
// a missing part switches that step off with a log line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "meta/rewards/KVTVisualCustomizationReward.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace TBX::Common {
class TBXCustomizationOptions;
}
namespace TBX::Emotes {
class TBXEmoteManager;
}
namespace TBX::Avatars {
class TBXIAvatarManager;
struct AvatarHat;
}  // namespace TBX::Avatars

namespace TBX::Rewards {

// The values the special opponent's equip-reward popup is filled with.
struct TBXEquipRewardPopupContent {
    std::string rewardTypeName;
    // The emote of an emote reward; -1 for the other kinds.
    std::int32_t emoteId = -1;
    std::shared_ptr<const Engine::Texture> texture;
    std::function<void()> onComplete;
    std::function<void()> onEquip;
    std::string alternateRewardText;
};

struct TBXRewardKindServices {
    // The game logic's customization options when they are the card game's.
    std::function<TBX::Common::TBXCustomizationOptions*()> options;
    // The game logic's avatar manager; none when there is none.
    std::function<TBX::Avatars::TBXIAvatarManager*()> avatarManager;
    // A hat's picture (its avatar asset in the user's art style); none
    // when it has none.
    std::function<std::shared_ptr<Engine::Texture>(const TBX::Avatars::AvatarHat&)> hatTexture;
    // Creates and shows the special opponent's equip-reward popup (with the
    // default presentation tween, no default sound, no instant dim) and
    // plays its "earned reward" sound; none when the build has no such
    // screen.
    std::function<void(TBXEquipRewardPopupContent)> showEquipRewardPopup;
};

class TBXVisualCustomizationReward : public KVT::Common::KVTVisualCustomizationReward {
public:
    explicit TBXVisualCustomizationReward(std::shared_ptr<const TBXRewardKindServices> services)
        : services_(std::move(services)) {}

    virtual std::shared_ptr<Engine::Sprite> GetRewardSprite() const = 0;
    // Unlocks it in the permanent store (nothing without one).
    virtual void UnlockReward();
    virtual void EquipReward() {}
    bool IsRewardUnlocked() const;
    // Announces the reward: needs the leagues with a special opponent and a
    // picture; otherwise logs and calls onComplete (when set).
    void ShowPopup(const std::string& rewardTypeName, std::function<void()> onComplete,
                   const std::string& alternateRewardText);

    // The emote's id for the popup; -1 for every other kind.
    virtual std::int32_t PopupEmoteId() const { return -1; }
    // The card game's options are not framework resource definitions.
    std::shared_ptr<KVT::Common::KVTResourceDefinition> GetCorrespondingCustomizationOption()
        const override {
        return nullptr;
    }

protected:
    TBX::Common::TBXCustomizationOptions* Options() const {
        return services_ && services_->options ? services_->options() : nullptr;
    }
    // The avatar manager, or none with "TBXAvatarManager doesn't exist" logged.
    TBX::Avatars::TBXIAvatarManager* AvatarManager() const;
    const TBXRewardKindServices& services() const { return *services_; }

private:
    std::shared_ptr<const TBXRewardKindServices> services_;
};

}  // namespace TBX::Rewards
