#pragma once
// What the rest of the game asks of the online manager, found as its
// instance: the online manager registers as it. Without one (as in this
// game) every static query answers false and no online game is played.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "competition/services/TBXLastMatchResult.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "online/TBXIOnlineAppAttachment.h"
#include "online/TBXIOnlineGameServiceDataManager.h"
#include "online/TBXOnlineConfiguration.h"

namespace TBX::Online {

class TBXIOnlineGameManager : public KVT::Common::KVTSingletonBehaviour<TBXIOnlineGameManager> {
public:
    virtual bool IsOnlinePlayAvailable() const = 0;
    // The network handler's room is open for messages.
    virtual bool IsGameRoomActive() const = 0;
    // None while no online session is attached.
    virtual TBXIOnlineAppAttachment* appAttachment() const = 0;

    // An online manager exists and reports online play available.
    static bool IsOnlineEnabled() {
        const TBXIOnlineGameManager* manager = instance();
        return manager && manager->IsOnlinePlayAvailable();
    }
    static bool IsPlayingAnOnlineGame() {
        const TBXIOnlineGameManager* manager = instance();
        TBXIOnlineAppAttachment* attachment = manager ? manager->appAttachment() : nullptr;
        return manager && manager->IsOnlinePlayAvailable() && attachment &&
               attachment->IsPlayingGame();
    }
    static bool IsPlayingAnOnlineGameInAnActiveGameRoom() {
        return IsPlayingAnOnlineGame() && instance()->IsGameRoomActive();
    }
    // Matchmaking: an online game is being waited for.
    virtual bool IsWaitingForOnlineGame() const { return false; }
    // The app goes to the background and comes back (told by the game
    // manager); a manager with no game to keep has nothing to do.
    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    static bool IsWaitingForAnOnlineGame() {
        const TBXIOnlineGameManager* manager = instance();
        return manager && manager->IsOnlinePlayAvailable() && manager->IsWaitingForOnlineGame();
    }
    static bool IsWaitingForOrPlayingAnOnlineGame() {
        return IsWaitingForAnOnlineGame() || IsPlayingAnOnlineGame();
    }
    // The composed avatar (its JSON text) the online player at the app's
    // seat sent; empty when the seat has none.
    virtual std::string GetAvatarDataForSeat(int /*seat*/) const { return {}; }
    // The player asked for an online game from a menu location; a manager
    // that starts no games from the menus ignores it.
    virtual void OnPlayerInitiatesOnlineGameThroughUI(const std::string& /*location*/) {}
    // The player holds a ticket for a free online game.
    virtual bool HasOnlineTicket() const { return false; }
    // Interstitials stand in for rewarded ads in online play.
    virtual bool UsesInterstitialsInPlaceOfRewardedAds() const { return false; }
    // The room's ticket already covers that round (1 for the first).
    virtual bool RoomTicketHasEntryForRound(int /*round*/) const { return true; }
    // What the manager keeps for customer support; none by default.
    virtual TBXIOnlineGameServiceDataManager* serviceDataManager() const { return nullptr; }
    // Online games the player has started, for analytics.
    virtual std::int32_t onlineGamesStarted() const { return 0; }
    // Online play's entries of the analytics player data; none by default.
    virtual void PopulatePlayerData(
        std::map<std::string, std::string, std::less<>>& /*data*/) const {}

    TBXOnlineConfiguration configuration;
    // The manager showed its own first-time prompt of online play.
    bool showedFTUEPrompt = false;
    // The play menu's online ticket carries a badge.
    bool shouldBadgeForTicket = false;
    // The play menu showed the ticket's badge: it is not shown again until
    // the next ticket.
    void AcknowledgeTicketBadge() { shouldBadgeForTicket = false; }
    // A new ticket was dispensed (raised after the ticket badge is set); the
    // card-game UI manager badges the toolbar's Play button on it.
    KVT::Common::KVTEvent<> onNewTicketDispensed;
    // The result of the player's last online match.
    TBX::Leagues::TBXLastMatchResult lastMatchResult{"ONLINE_"};

protected:
    TBXIOnlineGameManager() = default;
    // A manager that dispenses a ticket calls this: the ticket is badged,
    // then the listeners hear of it.
    void NewTicketDispensed() {
        shouldBadgeForTicket = true;
        onNewTicketDispensed.Trigger();
    }
};

}  // namespace TBX::Online
