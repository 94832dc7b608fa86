/*
 * Fetches a bot's sprite by id through the bundle manager; an id of 0 or below, or a missing
 * manager, gives null before the manager is used.
 */
#include "player/avatars/RummyBotAvatar.h"

#include "content/assets/TBXAssetBundleAssetManager.h"
#include "game/bots/data/RummyBotDefinition.h"

namespace Rummy::Avatars {

std::shared_ptr<Engine::Sprite> GetAvatar(const Rummy::Bots::RummyBotDefinition& bot) {
    using TBX::Assets::TBXAssetBundleAssetManager;
    auto* bundles = TBXAssetBundleAssetManager::instance();
    if (bot.avatarSpriteId <= 0 || !bundles) return nullptr;
    return bundles->GetOrCreateSpriteById(
        bot.avatarSpriteId, TBXAssetBundleAssetManager::RELAXED_AVATAR_ASSET_BUNDLE_TYPE);
}

}  // namespace Rummy::Avatars
