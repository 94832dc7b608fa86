#pragma once
// The pictures of a crown-race trophy, loaded from the reward's paths.
#include <optional>
#include <string>

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "engine/render/Sprite.h"

namespace Engine {
class World;
}
namespace TBX::Rewards {
class TBXAvatarTrophyReward;
}

namespace TBX::DynamicEvent::PodiumCompetition {

// The picture at the path (which may leave out its extension); none when
// the path is empty or holds no picture.
std::optional<Engine::Sprite> LoadOptionalSprite(Engine::World& world, const std::string& path);
// The trophy's crown and frame.
TBXAvatarTrophySprites LoadTrophySprites(Engine::World& world,
                                         const Rewards::TBXAvatarTrophyReward& reward);

}  // namespace TBX::DynamicEvent::PodiumCompetition
