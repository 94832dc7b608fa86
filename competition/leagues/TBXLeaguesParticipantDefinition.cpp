/*
 * Resolves a rival's avatar from its file id, either as a sprite, which needs the asset manager's
 * instance, or as a resource name, which doesn't.
 */
#include "competition/leagues/TBXLeaguesParticipantDefinition.h"

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"

namespace TBX::Leagues {

using Assets::TBXAssetBundleAssetManager;

std::shared_ptr<Engine::Sprite> TBXLeaguesParticipantDefinition::GetAvatarSprite() const {
    auto* assets = TBXAssetBundleAssetManager::instance();
    if (assets == nullptr) return nullptr;
    return assets->GetOrCreateSpriteById(
        uniqueFileId, TBXAssetBundleAssetManager::LEAGUES_AVATAR_ASSET_BUNDLE_TYPE, false);
}

// An id without a resource name gives an empty string, so callers needn't handle an optional.
std::string TBXLeaguesParticipantDefinition::GetAvatarSpriteName() const {
    return TBXAssetBundleAssetManager::GetTextureAssetResourceName(
               uniqueFileId, TBXAssetBundleAssetManager::LEAGUES_AVATAR_ASSET_BUNDLE_TYPE)
        .value_or(std::string());
}

}  // namespace TBX::Leagues
