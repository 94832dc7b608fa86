/*
 * Turns a trophy reward's two picture paths into optional sprites, each looked up on its own, so a
 * missing crown does not take the frame with it.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionTrophySprites.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"

namespace TBX::DynamicEvent::PodiumCompetition {

std::optional<Engine::Sprite> LoadOptionalSprite(Engine::World& world, const std::string& path) {
    auto& resources = world.GetResources();
    // The path counts as found with or without the added ".png", but Load gets it as given and may
    // still return no texture.
    if (path.empty() || (!resources.Exists(path) && !resources.Exists(path + ".png")))
        return std::nullopt;
    auto texture = resources.Load<Engine::Texture>(path);
    if (!texture) return std::nullopt;
    return Engine::Sprite::FromTexture(texture);
}

TBXAvatarTrophySprites LoadTrophySprites(Engine::World& world,
                                         const Rewards::TBXAvatarTrophyReward& reward) {
    return {LoadOptionalSprite(world, reward.avatarTrophy),
            LoadOptionalSprite(world, reward.avatarTrophyFrame)};
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
