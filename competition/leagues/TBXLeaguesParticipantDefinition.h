#pragma once
// One rival of the leagues ladder as configured (the user has a definition of
// the same kind, id 1): its display name, its identity across saves, the id
// of its avatar picture among the "AVATAR_LEAGUES" pictures and the asset
// bundle of that picture. Definitions are shared by reference: the rows of a
// leaderboard point at the configuration's objects, so a changed name shows
// everywhere.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace TBX::Leagues {

class TBXLeaguesParticipantDefinition {
public:
    static constexpr std::int32_t HUMAN_PLAYER_UNIQUE_ID = 1;

    TBXLeaguesParticipantDefinition() = default;
    TBXLeaguesParticipantDefinition(std::int32_t argUniqueId, std::string argName)
        : name(std::move(argName)), uniqueId(argUniqueId) {}
    virtual ~TBXLeaguesParticipantDefinition() = default;

    // The same object, or the same unique id; false against none.
    virtual bool Equals(const TBXLeaguesParticipantDefinition* other) const {
        return other != nullptr && (other == this || other->uniqueId == uniqueId);
    }
    // May be drawn as an opponent, may promote out of a tier, may enter the
    // lists of rivals the user has seen.
    virtual bool SupportsAutomaticMatching() const { return true; }
    virtual bool SupportsPromotion() const { return true; }
    virtual bool SupportsSeenTracking() const { return true; }
    // The picture of `uniqueFileId` among the leagues avatars (from the
    // asset-bundle manager); none without the manager or the picture.
    virtual std::shared_ptr<Engine::Sprite> GetAvatarSprite() const;
    virtual const std::string& GetName() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    std::size_t GetHashCode() const { return std::hash<std::int32_t>{}(uniqueId); }

    bool IsHumanPlayer() const { return uniqueId == HUMAN_PLAYER_UNIQUE_ID; }
    // The resource name of the avatar picture ("img_avatar_007").
    std::string GetAvatarSpriteName() const;

    std::string name;
    std::int32_t uniqueId = 0;
    std::int32_t uniqueFileId = 0;
    std::string assetBundleName;
};

}  // namespace TBX::Leagues
