#pragma once
// Opens the picture-avatar selector for the game's avatar manager: starts on
// the user's avatar (the first when it is not choosable), makes the chosen
// avatar the user's on done, and edits the user's name from its name
// button. The callers are the settings entry and the XP bar's avatar button
// while the profile page is not offered.
#include <functional>
#include <memory>
#include <string>

#include "player/screens/KVTAvatarSelectorControllerV2.h"

namespace Rummy::Avatars {

struct RummyAvatarSelectorServices {
    std::function<KVT::UI::AvatarList()> offlineAvatars;
    KVT::UI::AvatarTextureSource avatarTexture;
    std::function<std::int32_t()> currentAvatarId;
    // Makes the id the user's avatar and refreshes every seat's picture.
    std::function<void(std::int32_t)> setCurrentAvatarId;
    std::function<std::string()> userName;
    std::function<void(const std::string&)> setUserName;
    // The name box: title, body, initial text and the submit action.
    std::function<void(const std::string&, const std::string&, const std::string&,
                       std::function<void(const std::string&)>)>
        showNicknameInput;
    // Every seat shows its picture again (after a choice, even of the same avatar).
    std::function<void()> updateAllAvatars;
    // The emote menu shows its pictures again (the emote manager's reload).
    std::function<void()> reloadEmoteAssets;
    std::function<void()> refreshLeaguesHub;
    std::function<void()> playNextButtonSound, playScrollTick, playArrowTap;
};

// None when the template cannot be loaded.
KVT::UI::KVTAvatarSelectorControllerV2* ShowAvatarSelectorView(
    KVT::UI::KVTUIManagerBaseCore& manager, Engine::World& world, const std::string& templatePath,
    RummyAvatarSelectorServices services, std::function<void()> onNewAvatarSelected = {},
    std::function<void()> onSelectorDismissed = {});

}  // namespace Rummy::Avatars
