#pragma once
// What the play-menu flow asks of the game, the leagues and the UI manager,
// as callbacks the app fills in. An unset question answers false; an unset
// action does nothing (a feature that is absent).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KVT::UI {
class KVTUIManagerBaseCore;
}
namespace TBX::Content {
struct TBXLocStringConfiguration;
}

namespace TBX::UI {

struct TBXPlayMenuServices {
    // The view stack the menu and the dialogs live on, and the menu's template.
    KVT::UI::KVTUIManagerBaseCore* viewStack = nullptr;
    std::string playMenuPath;
    const TBX::Content::TBXLocStringConfiguration* texts = nullptr;

    // The current deal and game (deal types: Random 1, Daily 3, OnlineGame 101).
    std::function<bool()> hasCurrentDeal;
    std::function<std::int32_t()> currentDealType;
    std::function<bool()> isLeaguesDeal;
    std::function<bool()> isTutorialDeal;
    std::function<bool()> isCurrentGameCompleted;
    std::function<bool()> isGameInProgress;
    std::function<bool()> willStartFirstTutorialGame;
    std::function<void(bool)> updateTutorialDealToExitTutorial;
    std::function<void()> cleanupGameToEmptyState;
    std::function<void()> recordPlayMenuOpened;

    // Leagues (a leagues manager in the scene that reports leagues available).
    std::function<bool()> leaguesEnabled;
    std::function<bool()> leaguesAllowForfeit;
    std::function<bool()> isSuspendedLeaguesGameSaved;
    std::function<bool()> isLeaguesHubShowing;
    std::function<void()> forfeitLeaguesGame;
    std::function<void(bool immediately)> dismissLeaguesHub;
    // New next-match participants and a new leagues game dealt.
    std::function<void()> startNewLeaguesGame;
    std::function<void()> openLeaguesFromPlayMenu;
    // True while the game has no leagues manager at all: the menu then keeps
    // the numbered-deal button as the plain new game, so that a new game can
    // always be started.
    std::function<bool()> noLeaguesManager;

    // Other features; absent in this game unless given.
    std::function<bool()> isTournamentGameActive;
    std::function<bool()> isDailyChallengeInProgress;
    std::function<bool()> isOnlineGameAwaitedOrPlayed;
    std::function<void()> forfeitOnlineGame;

    // Online play (never enabled in this game): its button, its ticket
    // badge, the start of an online game from a place, and the game
    // controller's online contract (none: not implemented).
    std::function<bool()> isOnlinePlayEnabled;
    std::function<bool()> onlineUsesInterstitials;
    // Whether an online game starts without watching an ad (a ticket held,
    // or ads off), and the online configuration's icon for either case.
    std::function<bool()> onlinePlaysFree;
    std::function<std::string(bool freePlay)> onlinePlayMenuIconSprite;
    std::function<bool()> onlineWantsTicketBadge;
    std::function<void()> acknowledgeOnlineTicketBadge;
    std::function<void(std::string_view location)> startOnlineGame;
    std::function<void()> suspendLeaguesGame;
    std::function<void()> suspendTournamentGame;
    std::function<bool()> hasOnlineGameLogic;
    std::function<bool()> isOnlineGamePlayed;
    std::function<void()> tellOnlineGameForfeited;
    std::function<void(std::string_view popupName)> logOnlinePopupShown;
    std::function<void(std::string_view popupName, bool answer)> logOnlinePopupClicked;
    // The dynamic-event collection manager (absent in this game): the badge
    // each play-menu button should carry, and the notice that the menu opened.
    std::function<std::vector<std::pair<std::int32_t, bool>>()> dynamicEventPlayMenuBadges;
    std::function<void()> dynamicEventPlayMenuOpened;

    // The UI manager.
    std::function<void()> dismissPlayMenu;
    // The game's clock stops while a message box is up.
    std::function<void()> pauseGameplayTimer;
    std::function<void()> refreshPlayMenuBadges;
    std::function<bool()> shouldBadgePlayMenu;
    std::function<void()> removePlayButtonBadge;
    std::function<void(std::string_view eventName)> logAnalyticsEvent;
};

}  // namespace TBX::UI
