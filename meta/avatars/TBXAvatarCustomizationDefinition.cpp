/*
 * Copies the avatar's id, name, order and asset names into the base definition once, at
 * construction, while the picture and the active state are read from the avatar on each call.
 */
#include "meta/avatars/TBXAvatarCustomizationDefinition.h"

#include <utility>

namespace TBX::Customization {

TBXAvatarCustomizationDefinition::TBXAvatarCustomizationDefinition(
    std::shared_ptr<const Avatars::TBXAvatarDefinition> avatar, Picture picture)
    : avatar_(std::move(avatar)), picture_(std::move(picture)) {
    // Without an avatar the base fields keep their defaults, IsActive answers false and the
    // picture is null.
    if (!avatar_) return;
    _uniqueId = avatar_->UniqueId();
    name = avatar_->name;
    _displayOrder = avatar_->DisplayOrder();
    assetBundleName = avatar_->assetBundleName;
    resourceName = avatar_->resourceName;
}

std::shared_ptr<Engine::Texture> TBXAvatarCustomizationDefinition::CustomizationPicture() const {
    return avatar_ && picture_ ? picture_(*avatar_) : nullptr;
}

}  // namespace TBX::Customization
