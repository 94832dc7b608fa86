#pragma once
// The session's flow, one step a frame after the game manager's: the table,
// the shell and the loading screen updated and shown together, the first
// game dealt, resumed or its tutorial started once the manager is up, the
// results screens, the state lines of --report-saves, the watch's hold on
// the driver, the event screenshots with their layout lines and the
// game-over line. It says when the run has done what it was asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/play/RummyPlayOptions.h"

namespace Engine {
class Host;
class World;
}  // namespace Engine

namespace TBX::Leagues {
class TBXLeaguesUIManager;
}
namespace Rummy::Leagues {
class RummyLeaguesManager;
}

namespace Rummy::App {

class RummyGameManager;
class RummyLoadingScreen;
class RummyPlayMenus;
class RummyPlayResults;
class RummyPlayShell;
class RummyPlayTable;
class RummySavedStateReport;
struct RummyPlayWatch;

class RummyPlaySession {
public:
    struct Parts {
        Engine::World& world;
        Engine::Host& host;
        RummyGameManager& manager;
        RummyPlayTable& table;
        RummyPlayShell& shell;
        RummyLoadingScreen& loading;
        RummyPlayResults& results;
        RummyPlayMenus& menus;
    };
    // playToTheEnd: a driven headless run without a frame count, which ends
    // a few frames after the game results have come.
    // The command line's game choices apply once the manager's first
    // update is done, before a launch link can deal a game.
    RummyPlaySession(Parts parts, const RummyPlayOptions& play, bool playToTheEnd,
                     const RummyPlayWatch* watch);
    ~RummyPlaySession();
    RummyPlaySession(const RummyPlaySession&) = delete;
    RummyPlaySession& operator=(const RummyPlaySession&) = delete;

    void Frame();
    // The watch has asked the driver to keep its hands off the table.
    bool driverHeld() const { return driverHeld_ || hubShotHold_; }
    // The run has done what it was asked for.
    bool quit() const { return quit_; }
    // Ends the run after that many seconds, for a fresh start.
    void RestartAfter(double seconds);
    bool restart() const { return restart_; }

private:
    // A screenshot two frames after the event (the frame's drawing settles).
    void ShootEvent(const std::string& event);
    bool adSeen_ = false;
    // "xp-bar" once the bar shows an award still queued, "level-up" once the
    // level-up view is on top.
    void ShootProgressionEvents();
    int awardFrames_ = 0;
    // "versus" halfway into the versus intro, "leagues-hub" and
    // "leagues-hub-end" once the hub has come in (the latter after a game);
    // the driver waits for the hub's shot before it presses Play.
    void ShootLeaguesEvents();
    void ShootGameResultsPointsEvent();
    bool EventShotPending(const std::string& event) const;
    int versusFrames_ = 0;
    int gameResultsFrames_ = 0;
    int hubFrames_ = 0;
    // "leagues-hub-panel" once the end-of-game hub's animation has ended and
    // its next-game panel has come in (after "leagues-hub-end" when both are
    // asked): the panel's status, play label and button state are said.
    void ShootLeaguesPanelEvent(const TBX::Leagues::TBXLeaguesUIManager& hub, std::int64_t frame);
    void ShootLeaguesCountEvent(const TBX::Leagues::TBXLeaguesUIManager& hub,
                                const Leagues::RummyLeaguesManager& leagues, std::int64_t frame);
    int panelFrames_ = 0;
    bool hubShotHold_ = false;
    std::int64_t hubShotReleaseFrame_ = -1;
    int streakStepFrames_ = 0;
    int streakHubFrames_ = 0;
    // "special-opponent" once the arrival popup of the month's opponent has
    // come in, "season-badge" once a season's badge popup has, "xp-boost"
    // once the popup of an XP boost won from that opponent has; the driver
    // waits for the picture before it closes the box.
    void ShootLeaguesPopupEvents();
    int arrivalsSeen_ = 0, badgesSeen_ = 0;
    bool xpBoostSeen_ = false;
    std::string popupEvent_;
    int popupFrames_ = 0;

    Parts parts_;
    const RummyPlayOptions& play_;
    const bool playToTheEnd_;
    const RummyPlayWatch* watch_;
    std::vector<RummyPlayOptions::EventShot> eventShots_;
    bool started_ = false;
    // The command line chose the new game's seed, seats or target.
    bool GameChosen() const;
    void StartOnce();
    void ApplyGameChoicesOnce();
    bool choicesApplied_ = false;
    bool gameOverSaid_ = false;
    bool driverHeld_ = false;
    bool quit_ = false;
    bool restart_ = false;
    double restartAt_ = -1.0;
    std::int64_t quitAtFrame_ = -1;
    std::string lastMessageBox_;
    std::string lastFirstTimePopup_;
    std::string lastReadingScreen_;
    std::string lastListScreen_;
    std::string lastStatistics_;
    std::string lastPlayMenu_;
    int savesSeen_ = 0;
    std::unique_ptr<RummySavedStateReport> savedStates_;
};

}  // namespace Rummy::App
