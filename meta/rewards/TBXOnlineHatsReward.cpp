/*
 * Connects a hat reward to the catalogue of the composed avatar, to the avatar manager and to the
 * texture service that draws a hat. Hats are found by a linear search through a list fetched on
 * each call, so no hat pointer is kept between calls.
 */
#include "meta/rewards/TBXOnlineHatsReward.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/avatars/TBXIAvatarManager.h"

namespace TBX::Rewards {

namespace {

// Null entries are skipped and the first match wins. The result shares ownership, so it stays
// valid after the list is gone.
std::shared_ptr<const TBX::Avatars::AvatarHat> FindHat(
    const TBX::Avatars::DefinitionList<TBX::Avatars::AvatarHat>& hats, std::int32_t id) {
    for (const auto& hat : hats)
        if (hat && hat->UniqueId() == id) return hat;
    return nullptr;
}

}  // namespace

std::shared_ptr<const TBX::Avatars::AvatarHat> TBXOnlineHatsReward::Option() const {
    auto* options = Options();
    return options ? FindHat(options->onlineAvatarDefinitions.GetHats(false, true), hatId)
                   : nullptr;
}

void TBXOnlineHatsReward::SetRewardStatus(bool unlocked) {
    // The catalogue made its hats and lends them out read-only; the active
    // flag is the one field a reward owns.
    if (const auto hat = Option()) const_cast<TBX::Avatars::AvatarHat&>(*hat)._isActive = unlocked;
}

std::optional<std::int32_t> TBXOnlineHatsReward::CorrespondingOptionUniqueId() const {
    const auto hat = Option();
    return hat ? std::optional<std::int32_t>(hat->UniqueId()) : std::nullopt;
}

void TBXOnlineHatsReward::UnlockReward() {
    // The cache is refreshed after the base unlock, so that sorted hats cached during that call do
    // not survive it.
    TBXVisualCustomizationReward::UnlockReward();
    if (auto* options = Options())
        options->onlineAvatarDefinitions.ClearAndRefreshCachedSortedHats();
}

void TBXOnlineHatsReward::EquipReward() {
    if (auto* avatars = AvatarManager()) avatars->EquippedAvatarWithRewardedHat(hatId);
}

std::shared_ptr<Engine::Sprite> TBXOnlineHatsReward::GetRewardSprite() const {
    auto* options = Options();
    // hatTexture is an optional callback, and calling an empty one would throw, so it is tested
    // first.
    if (!options || !services().hatTexture) return nullptr;
    // This lookup passes other arguments to GetHats than Option() does, so a hat found by one need
    // not be found by the other.
    const auto hat = FindHat(options->onlineAvatarDefinitions.GetHats(false, false, false), hatId);
    return hat ? CreateSpriteFromImage(services().hatTexture(*hat)) : nullptr;
}

std::shared_ptr<Engine::Sprite> TBXOnlineHatsReward::CreateSpriteFromImage(
    const std::shared_ptr<Engine::Texture>& texture) {
    if (!texture) return nullptr;
    return std::make_shared<Engine::Sprite>(
        texture,
        Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                     static_cast<float>(texture->Height())),
        Engine::Vector2{0.5f, 0.5f});
}

}  // namespace TBX::Rewards
