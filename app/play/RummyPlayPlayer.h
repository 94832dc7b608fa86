#pragma once
// The player's identity in the app: the avatar manager over the avatar
// catalogue and the drawn picture avatars, and the profile manager, both in
// the game manager's save chain; the seats' pictures on the table (the
// person's chosen picture, each bot's by its definition), refreshed when the
// seats or the person's choice change; the settings list's avatar, emote
// and profile entries opening the picture-avatar selector, the profile page
// and its customizations page.
#include <filesystem>
#include <memory>

namespace Engine {
class World;
}
namespace KVT::Audio {
class KVTAudioManager;
}
namespace Rummy::Avatars {
class RummyAvatarManager;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayMenus;
class RummyPlayShell;
class RummyPlayTable;

class RummyPlayPlayer {
public:
    // Template paths under the assets folder.
    static constexpr const char* PROFILE_PAGE_TEMPLATE = "player/TBXPlayerProfilePage";
    static constexpr const char* CUSTOMIZATIONS_PAGE_TEMPLATE =
        "player/TBXPlayerProfileCustomizationsPage";
    static constexpr const char* AVATAR_SELECTOR_TEMPLATE = "player/KVTAvatarSelectorV2";

    static std::unique_ptr<RummyPlayPlayer> Attach(Engine::World& world, RummyGameManager& manager,
                                                   RummyPlayTable& table, RummyPlayShell& shell,
                                                   RummyPlayMenus& menus,
                                                   KVT::Audio::KVTAudioManager& audio,
                                                   const std::filesystem::path& assets);
    ~RummyPlayPlayer();
    RummyPlayPlayer(const RummyPlayPlayer&) = delete;
    RummyPlayPlayer& operator=(const RummyPlayPlayer&) = delete;

    Avatars::RummyAvatarManager& avatars();
    // Every seat shows its picture again.
    void UpdateAllAvatars();
    void ShowAvatarSelector();
    void ShowPlayerProfilePage(bool fromSettings);

private:
    RummyPlayPlayer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Rummy::App
