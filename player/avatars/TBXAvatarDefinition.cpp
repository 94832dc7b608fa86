/*
 * Asks the asset manager for the art style on each call and leaves the bundle choice to the
 * virtual overload.
 */
#include "player/avatars/TBXAvatarDefinition.h"

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"

namespace TBX::Avatars {

std::string TBXAvatarDefinition::GetRelativeAssetBundlePath() const {
    const auto* assets = TBX::Assets::TBXAssetBundleAssetManager::instance();
    return GetRelativeAssetBundlePath(assets != nullptr && assets->IsUsingModernStyleAssets());
}

}  // namespace TBX::Avatars
