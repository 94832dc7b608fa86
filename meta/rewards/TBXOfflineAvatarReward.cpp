/*
 * Connects a picture-avatar reward to the options catalogue, the avatar manager and the asset
 * bundles. Status and option id go through Option(), while equipping and the sprite need just the
 * avatar id. With the service a method needs absent, it does nothing or returns none.
 */
#include "meta/rewards/TBXOfflineAvatarReward.h"

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "engine/render/Sprite.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/avatars/TBXIAvatarManager.h"

namespace TBX::Rewards {

std::shared_ptr<TBX::Avatars::TBXAvatarDefinition> TBXOfflineAvatarReward::Option() const {
    const auto* options = Options();
    return options ? options->FindAvatarDefinitionById(avatarID) : nullptr;
}

void TBXOfflineAvatarReward::SetRewardStatus(bool unlocked) {
    if (const auto avatar = Option()) avatar->_isActive = unlocked;
}

std::optional<std::int32_t> TBXOfflineAvatarReward::CorrespondingOptionUniqueId() const {
    const auto avatar = Option();
    return avatar ? std::optional<std::int32_t>(avatar->UniqueId()) : std::nullopt;
}

void TBXOfflineAvatarReward::UnlockReward() {
    // The base unlock runs first: with the order reversed, an avatar list rebuilt during that call
    // would outlive the clearing.
    TBXVisualCustomizationReward::UnlockReward();
    if (auto* options = Options()) options->ClearAvatarList();
}

void TBXOfflineAvatarReward::EquipReward() {
    if (auto* avatars = AvatarManager()) avatars->SetUsersCurrAvatarId(avatarID);
}

std::shared_ptr<Engine::Sprite> TBXOfflineAvatarReward::GetOfflineAvatarSprite(
    std::int32_t avatarId) {
    using TBX::Assets::TBXAssetBundleAssetManager;
    auto* assets = TBXAssetBundleAssetManager::instance();
    // Avatar 7, for example, asks for sprite 1007. The offset applies to the sprite lookup alone;
    // the catalogue and the avatar manager take the plain id.
    return assets ? assets->GetOrCreateSpriteById(
                        avatarId + OFFLINE_AVATAR_ASSET_ID_OFFSET,
                        TBXAssetBundleAssetManager::RELAXED_AVATAR_ASSET_BUNDLE_TYPE)
                  : nullptr;
}

}  // namespace TBX::Rewards
