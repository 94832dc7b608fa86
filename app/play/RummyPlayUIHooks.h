#pragma once
// What the table's and the shell's screens ask of the rest of the app, set
// in one place once the app's parts exist: the hint manager's questions (the
// player's completed rounds, whether the table is busy), the person's emote menu (shut while a view
// is stacked, placed at the person's seat), the toasts' offset over the bottom bar, the frame-rate
// limiter's blockers for the controls (the loading indicator among them), the
// gender picker's newest title, the customization screens' orientation lock,
// the play menu's and the UI manager's questions of the game logic, and the
// clocks of the card loader and the animator components.
//
// Everything it sets is cleared again when it goes, so it is made after the
// parts it reaches and goes before them.
#include <functional>

namespace Engine {
class World;
}

namespace Rummy::Stats {
class RummyStatistics;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayShell;
class RummyPlayTable;

class RummyPlayUIHooks {
public:
    // `records` are the player's statistics (the completed rounds); none
    // leaves the tutorial hints that wait for a round unshown.
    RummyPlayUIHooks(Engine::World& world, RummyGameManager& manager, RummyPlayTable& table,
                     RummyPlayShell& shell, const Stats::RummyStatistics* records);
    ~RummyPlayUIHooks();
    RummyPlayUIHooks(const RummyPlayUIHooks&) = delete;
    RummyPlayUIHooks& operator=(const RummyPlayUIHooks&) = delete;

private:
    void AttachHints();
    void AttachEmoteMenu();
    void AttachShell();
    void AttachRummyServices();
    void AttachPlayMenu();

    Engine::World& world_;
    RummyGameManager& manager_;
    RummyPlayTable& table_;
    RummyPlayShell& shell_;
    const Stats::RummyStatistics* records_;
};

// The leagues hub shows the person's new avatar or name: it is refreshed in
// place (no scroll, no rank animation) while leagues are on; nothing without
// the leagues or their screens.
void RefreshLeaguesHubAfterProfileChange();

}  // namespace Rummy::App
