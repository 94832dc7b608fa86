#pragma once
// The avatar manager as the rest of the card game reaches it: the picture-
// avatar picker, the user's display name and picture avatar, the seats'
// pictures and a computer player's picture by its unique id, and the refresh
// of every seat. The game's avatar manager implements it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"

namespace Engine {
class Texture;
}
namespace KVT::UI {
class KVTAvatarSelectorControllerV2;
}

namespace TBX::Avatars {

class TBXIAvatarManager : public KVT::Common::KVTISaveable {
public:
    // Shows the picture-avatar picker; none when it cannot be opened.
    virtual KVT::UI::KVTAvatarSelectorControllerV2* ShowAvatarSelectorView() = 0;
    virtual const std::string& GetUsersCurrentName() const = 0;
    virtual void SetUsersCurrentName(std::string name) = 0;
    virtual std::int32_t GetUsersCurrAvatarId() const = 0;
    virtual void SetUsersCurrAvatarId(std::int32_t id) = 0;
    // Puts a rewarded hat on the user's composed avatar.
    virtual void EquippedAvatarWithRewardedHat(std::int32_t hatId) = 0;
    virtual std::vector<std::shared_ptr<Engine::Texture>> GetAllPlayerAvatars() const = 0;
    // None when no computer player or leagues participant has the id.
    virtual std::shared_ptr<Engine::Texture> GetAvatarForUniqueBotId(std::int32_t botId) const = 0;
    virtual void UpdateAllAvatars() = 0;
};

}  // namespace TBX::Avatars
