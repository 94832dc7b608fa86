#pragma once
// What the customizations page asks of the rest of the app: the picture
// avatars with their pictures and the user's choice, the composed-avatar
// catalogue with the user's composed avatar, the "new" badges and the
// page's sounds. An empty entry switches its step off.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "player/avatars/TBXAvatarDefinition.h"
#include "player/avatars/TBXOnlineAvatarData.h"

namespace TBX::Profile {

struct TBXPlayerProfileCustomizationsServices {
    using AvatarList = std::vector<std::shared_ptr<const TBX::Avatars::TBXAvatarDefinition>>;

    // The catalogue's picture avatars, in catalogue order; the page keeps
    // the active ones by display order.
    std::function<AvatarList()> offlineAvatars;
    std::function<std::shared_ptr<Engine::Texture>(const TBX::Avatars::TBXAvatarDefinition&)>
        avatarTexture;
    std::function<std::int32_t()> currentAvatarId;
    // Makes the id the user's avatar and updates every seat's picture.
    std::function<void(std::int32_t)> setCurrentAvatarId;
    std::function<void()> refreshLeaguesHub;
    // The permanent rewards' "new" marks of picture avatars and hats.
    std::function<bool(std::int32_t)> avatarNeedsToBeSeen;
    std::function<void(std::int32_t)> markAvatarSeen;
    std::function<bool(std::int32_t)> hatNeedsToBeSeen;
    std::function<void(std::int32_t)> markHatSeen;

    // The composed-avatar tab is offered only while online play is on.
    std::function<bool()> onlinePlayEnabled;
    TBX::Avatars::TBXOnlineAvatarDefinitions* onlineCatalogue = nullptr;
    std::function<TBX::Avatars::TBXOnlineAvatarData()> usersOnlineAvatar;
    std::function<void(const TBX::Avatars::TBXOnlineAvatarData&)> setUsersOnlineAvatar;
    // Loads the component pictures the editor's preview draws.
    TBX::Avatars::TBXAvatarTextureLoader componentLoader;
    // A uniform integer in [min, max).
    TBX::Avatars::TBXRandomRange random;

    // The emotes tab: offered while emotes are supported and the emote
    // picker is there; badged while the emote manager has emotes to be seen.
    std::function<bool()> emotesSupported;
    std::function<bool()> emotesNeedToBeSeen;

    std::function<void()> playDoneSound;
    std::function<void()> playTabChangeSound;
    std::function<void()> playButtonTapSound;
    // The carousel's tick as the editor's overlay moves on by one.
    std::function<void()> playScrollTick;
    // A tap on a side of the editor's carousel.
    std::function<void()> playArrowTap;
};

}  // namespace TBX::Profile
