#pragma once
// The player's identity in the app: the avatar manager over the avatar
// catalogue and the drawn picture avatars, and the profile manager, both in
// the game manager's save chain; the seats' pictures on the table and on
// the round results (the person's chosen picture, each bot's by its
// definition), refreshed when the seats or the person's choice change; the
// settings list's avatar, emote and profile entries and the XP bar's avatar
// button opening the picture-avatar selector, the emote picker, the profile
// page and its customizations page.
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {
class Texture;
class World;
}  // namespace Engine
namespace KVT::Audio {
class KVTAudioManager;
}
namespace KVT::UI {
class KVTAvatarSelectorController;
}
namespace KVT::UI {
class KVTAvatarSelectorControllerV2;
}
namespace Rummy::Avatars {
class RummyAvatarManager;
}
namespace Rummy::Controller {
class RummyGameLogic;
}
namespace TBX::Profile {
class TBXPlayerProfileManager;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayMenus;
class RummyPlayShell;
class RummyPlayTable;

class RummyPlayPlayer {
public:
    // The plain selector's template under the assets folder (the screen
    // directory names the other player screens).
    static constexpr const char* PLAIN_AVATAR_SELECTOR_TEMPLATE = "player/KVTAvatarSelector";
    // Where the settings list opens the profile page from.
    static constexpr const char* SETTINGS_LOCATION = "Settings_Screen";

    // The report card's statistics under the assets folder.
    static constexpr const char* REPORT_CARD_CONFIGURATION =
        "reportcard/RummyReportCardConfiguration.json";

    // The game's profile manager, given the report card's configuration
    // over the logic's current game (an unreadable one is logged). This
    // game's profile manager is the card-game one, whose factory makes no
    // report card: the statistics build no report-card records and no
    // highlights follow a game. Made before the menus, whose statistics ask
    // it for the report card.
    static std::unique_ptr<TBX::Profile::TBXPlayerProfileManager> CreateProfileManager(
        const std::filesystem::path& assets, Controller::RummyGameLogic& logic);
    // `profile` is the manager made above; none makes one without a report card.
    static std::unique_ptr<RummyPlayPlayer> Attach(
        Engine::World& world, RummyGameManager& manager, RummyPlayTable& table,
        RummyPlayShell& shell, RummyPlayMenus& menus, KVT::Audio::KVTAudioManager& audio,
        const std::filesystem::path& assets,
        std::unique_ptr<TBX::Profile::TBXPlayerProfileManager> profile = nullptr);
    ~RummyPlayPlayer();
    RummyPlayPlayer(const RummyPlayPlayer&) = delete;
    RummyPlayPlayer& operator=(const RummyPlayPlayer&) = delete;

    Avatars::RummyAvatarManager& avatars();
    // What the seat shows: the person's chosen picture, the opponent's flag
    // at seat 1 of a world-cup game, else the bot's own; none when there is
    // no such seat or picture.
    std::shared_ptr<Engine::Texture> GetAvatarForPlayer(int seat);
    // Stores the seat's picture on its player and shows it on the seat's
    // HUD; a seat without a picture keeps what it shows.
    void SetAvatarForPlayer(int seat);
    // Every seat shows its picture again, on the table and on the round
    // results; the profile's XP bars read the picture again.
    void UpdateAllAvatars();
    // None when the screen directory names no selector.
    KVT::UI::KVTAvatarSelectorControllerV2* ShowAvatarSelector();
    // `location` is logged with the page's opening.
    void ShowPlayerProfilePage(const std::string& location, bool fromSettings);
    // The plain picture-avatar selector over the choosable avatars, wired to
    // the person's avatar: it starts on it, done makes the middle one the
    // person's, back closes it. Nothing in the game's own flows opens it;
    // none without its template.
    KVT::UI::KVTAvatarSelectorController* ShowPlainAvatarSelector();

private:
    RummyPlayPlayer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Rummy::App
