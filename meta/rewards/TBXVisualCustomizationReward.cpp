/*
 * Unlocks a permanent visual reward, tells whether it is unlocked, and announces it in a popup
 * that can equip it. The unlocked state is kept in the shared store under the reward's key, not in
 * the reward. The popup path checks its preconditions, takes the picture from the concrete kind's
 * GetRewardSprite and hands over a filled content struct, whose equip callback leads back to the
 * virtual EquipReward.
 */
#include "meta/rewards/TBXVisualCustomizationReward.h"

#include "competition/services/TBXILeaguesManager.h"
#include "engine/render/Sprite.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"

namespace TBX::Rewards {

using KVT::Common::KVTLogger;

void TBXVisualCustomizationReward::UnlockReward() {
    if (auto* store = KVT::Common::KVTIVisualCustomizationUnlockableRewards::instance())
        store->UnlockRewardWithKey(rewardKey());
}

bool TBXVisualCustomizationReward::IsRewardUnlocked() const {
    const auto* store = KVT::Common::KVTIVisualCustomizationUnlockableRewards::instance();
    // Without a store the answer is false, so the reward counts as locked.
    return store && store->IsRewardUnlocked(rewardKey());
}

TBX::Avatars::TBXIAvatarManager* TBXVisualCustomizationReward::AvatarManager() const {
    auto* manager = services_ && services_->avatarManager ? services_->avatarManager() : nullptr;
    if (!manager) KVTLogger::LogError("TBXAvatarManager doesn't exist");
    return manager;
}

void TBXVisualCustomizationReward::ShowPopup(const std::string& rewardTypeName,
                                             std::function<void()> onComplete,
                                             const std::string& alternateRewardText) {
    using TBX::Leagues::TBXILeaguesManager;
    // Refers to onComplete instead of copying it, so it serves the early returns only; once
    // onComplete is moved into content this must not be called.
    const auto complete = [&onComplete] {
        if (onComplete) onComplete();
    };
    if (!TBXILeaguesManager::IsLeaguesEnabled() ||
        !TBXILeaguesManager::instance()->specialOpponentManager() ||
        !services_->showEquipRewardPopup) {
        KVTLogger::LogError(
            "Error! Special Opponent System does not exist, necessary for the popup elements");
        complete();
        return;
    }
    const auto sprite = GetRewardSprite();
    if (!sprite) {
        KVTLogger::LogError("Error! Reward sprite null for " + rewardTypeName);
        complete();
        return;
    }
    TBXEquipRewardPopupContent content;
    content.rewardTypeName = rewardTypeName;
    content.emoteId = PopupEmoteId();
    content.texture = sprite->GetTexture();
    content.onComplete = std::move(onComplete);
    // Holds a bare this, so the reward has to outlive the popup's use of the callback.
    content.onEquip = [this] { EquipReward(); };
    content.alternateRewardText = alternateRewardText;
    services_->showEquipRewardPopup(std::move(content));
}

}  // namespace TBX::Rewards
