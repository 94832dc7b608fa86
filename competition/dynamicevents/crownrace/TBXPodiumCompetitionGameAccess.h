#pragma once
// What the crown race reaches of the game around it: the player's average of
// completed games, the progression titles, the player's title and the
// composed-avatar catalogue, and the random source. The game that registers
// the race sets these; an unset part answers as a game without that feature
// (average 0, no titles, no avatars, the shared generator).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/util/KVTRandom.h"
#include "meta/progression/bar/KVTProgressionTitleData.h"

namespace Engine {
class Sprite;
}
namespace TBX::Avatars {
class TBXOnlineAvatarDefinitions;
class TBXOnlineAvatarData;
}  // namespace TBX::Avatars

namespace TBX::DynamicEvent::PodiumCompetition {

struct TBXPodiumCompetitionGameAccess {
    // The statistics' rolling two-week average of completed games.
    std::function<float()> rollingTwoWeekCompletedGameAverage;
    // Every progression title in use.
    std::function<std::vector<KVT::Progression::KVTTitleData>()> titlesInUse;
    // The title of an id (the progression manager's default title for an unknown one).
    std::function<std::optional<KVT::Progression::KVTTitleData>(std::int32_t)> titleWithId;
    // The player's selected title text.
    std::function<std::string()> playerSelectedTitleText;
    // The game's emoji text (the final-day reminder starts with it).
    std::function<std::string()> gameEmojiText;
    // The composed-avatar catalogue; none without an avatar manager.
    std::function<Avatars::TBXOnlineAvatarDefinitions*()> avatarDefinitions;
    // A composed avatar as the avatar manager renders it for a player index
    // (rivals use negative indices); none when it gives no picture.
    std::function<std::shared_ptr<Engine::Sprite>(std::int32_t,
                                                  const Avatars::TBXOnlineAvatarData&)>
        renderAvatar;
    // The player's composed avatar, or the default avatar.
    std::function<std::shared_ptr<Engine::Sprite>()> playerAvatar;
    // Opens the avatar manager's selector; the action runs when it is dismissed.
    std::function<void(std::function<void()>)> openAvatarSelector;
    // The random source of the field and the trackers; the shared one when unset.
    KVT::Common::KVTRandom* random = nullptr;

    KVT::Common::KVTRandom& Random() const;
    float Average() const {
        return rollingTwoWeekCompletedGameAverage ? rollingTwoWeekCompletedGameAverage() : 0.0f;
    }
    Avatars::TBXOnlineAvatarDefinitions* Avatars() const {
        return avatarDefinitions ? avatarDefinitions() : nullptr;
    }
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
