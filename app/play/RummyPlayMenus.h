#pragma once
// The menus in the app: the toolbar's Play opens the play menu through the
// shell's play-menu flow; its new game (after the forfeit warning while a
// game runs) deals a game with the settings' number of players. The
// header's settings button opens the game's settings list, whose statistics
// entry opens the statistics screen.
#include <filesystem>
#include <functional>
#include <memory>

#include "app/play/RummyPlaySettings.h"
#include "app/play/RummyPlayStatistics.h"
#include "content/localization/TBXLocStringConfiguration.h"
#include "player/statistics/RummyStatistics.h"
#include "ui/menus/settings/RummySettingsMenu.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"

namespace Engine {
class World;
}
namespace KVT::Audio {
class KVTAudioManager;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayShell;
class RummyPlayTable;

class RummyPlayMenus {
public:
    RummyPlayMenus(Engine::World& world, RummyGameManager& manager, RummyPlayTable& table,
                   RummyPlayShell& shell, KVT::Audio::KVTAudioManager& audio,
                   std::filesystem::path assets);
    ~RummyPlayMenus();
    RummyPlayMenus(const RummyPlayMenus&) = delete;
    RummyPlayMenus& operator=(const RummyPlayMenus&) = delete;

    // On the first start, unless the command line chose the game, deals the
    // tutorial game of assets/tutorial/RummyTutorialDeal.json; false when it
    // did not (another start, or the asset cannot be read: logged).
    bool DealTutorialOnFirstStart(bool gameChosen);
    // The settings list's owner, whose profile screens the player part fills in.
    RummyPlaySettingsOwner& settingsOwner() { return settingsOwner_; }
    // The player's statistics records the menus show and the game feeds.
    const Stats::RummyStatistics& statistics() const { return *statistics_; }

private:
    RummyGameManager& manager_;
    RummyPlayTable& table_;
    RummyPlayShell& shell_;
    std::filesystem::path assets_;
    TBX::Content::TBXLocStringConfiguration texts_;
    Rummy::UI::RummyPlayMenuFlow playMenuFlow_;
    RummyPlaySettingsOwner settingsOwner_;
    Menus::RummySettingsMenu settingsMenu_;
    std::unique_ptr<Stats::RummyStatistics> statistics_;
    RummyPlayStatistics gameStatistics_;
    std::function<void(bool)> previousAudioSwitch_;
};

}  // namespace Rummy::App
