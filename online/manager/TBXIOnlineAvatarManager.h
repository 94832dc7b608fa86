#pragma once
// The composed avatars of online play as the game logic's avatar manager
// keeps them: the user's own avatar, and the refresh of every seat's picture.
#include "player/avatars/TBXOnlineAvatarData.h"

namespace TBX::Online {

class TBXIOnlineAvatarManager {
public:
    virtual ~TBXIOnlineAvatarManager() = default;
    virtual const TBX::Avatars::TBXOnlineAvatarData& GetAppUsersAvatarDataForOnline() const = 0;
    virtual void SetUsersOnlineAvatarData(const TBX::Avatars::TBXOnlineAvatarData& data) = 0;
    virtual void UpdateAllAvatars() = 0;
};

}  // namespace TBX::Online
