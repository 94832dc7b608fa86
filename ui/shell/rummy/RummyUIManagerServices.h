#pragma once
// What the Rummy UI manager reads and asks of the Rummy game above the
// framework services: the state that gates the toolbar, the round and game
// state of the results flow, hints, the player's settings and the menus the
// game manager builds. Every member is optional.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/tween/KVTTweenerBase.h"

#include "ui/shell/rummy/RummyIMidGameScorePopup.h"

namespace KVT::UI {
class KVTIPresentableUIView;
}

namespace Rummy::Avatars {
class RummyWorldCupFlagPicker;
}

namespace Rummy::UI {

class RummyIGameResultsView;

struct RummyUIManagerServices {
    // Toolbar gating: no toolbar or header button acts while one of these holds.
    std::function<bool()> isDealAnimating;
    std::function<bool()> isWonGameWaitingForAnimation;
    std::function<bool()> isHowToPlayPending;

    // Round and game.
    std::function<int()> currentRoundNumber;
    std::function<bool()> isGameCompleted;
    // The person did not win the round just scored, or finished last at the
    // end of the game: the banners take their last-place look.
    std::function<bool()> isHumanLastPlace;
    std::function<bool()> isGameForfeited;
    std::function<int()> scoreToEndGame;
    std::function<std::vector<RummyPlayerScoreRow>()> playerTotals;
    std::function<void()> attemptShowAfterGamePrompts;
    // The game results of the game just finished, made (not shown) by the
    // game's results screens with that game's content; none: made from the
    // directory's entry.
    std::function<RummyIGameResultsView*()> createGameResultsView;

    // Hints: the human's turn and the model waiting for input.
    std::function<bool()> isHumanToMove;
    std::function<bool()> modelWaitsForInput;
    std::function<bool()> showsOutOfMovesMessage;
    std::function<void()> resortHumanHand;
    std::function<void()> performHints;
    std::function<void()> playNextHintSound;
    // The seat whose turn it is (0: the person) and the cards in its hand.
    std::function<int()> currentTurnPlayerIndex;
    std::function<int()> activeHandCardCount;

    // User settings.
    std::function<bool()> warningMessagesEnabled;
    std::function<bool()> hasSeenAutomaticSortingPromptOrChangedSetting;
    std::function<void()> markAutomaticSortingPromptSeen;
    std::function<int()> playerLevel;
    std::function<int()> invalidMovesThisTurn;
    // The settings menu's entry of the automatic-sorting setting, and the
    // scroll to it when the menu opens from the sorting prompt (the game's
    // timing; the manager's own without it).
    std::string automaticSortingIDName;
    std::function<float()> settingsMenuScrollAnimationTime;
    std::function<KVT::UI::KVTTweenerBase::TweenEasing()> settingMenuScrollAnimationTweenEasing;

    // The settings menu the game manager builds (none until built) and refreshes.
    std::function<KVT::UI::KVTIPresentableUIView*()> preCacheSettingsMenu;
    std::function<void()> updateSettingsMenu;
    // Asks (maybe later) whether a customer-service answer waits for the player.
    std::function<void(std::function<void(bool waiting)>)> isCustomerServiceResponseWaiting;
    std::function<void()> reloadAvatarAssets;
    std::function<void()> playMeldBreakWarningSound;
    std::function<void()> playButtonTapSound;
    // The rules panel closed: where it was opened from (the manager's
    // InfoPanelOpenLocation as its number) and the pages seen before.
    std::function<void(int openedLocation, int pagesViewed)> reportInfoPanelPagesViewed;

    // The table around the HUD: the stock's draw counter shows its count
    // again; the hint banner and the sort and undo panels follow the table.
    std::function<void()> refreshDrawCounter;
    std::function<void()> positionHUDPanels;
    // The game's own results screens (made from the directory's results
    // entries): displayed and not being dismissed.
    std::function<bool()> isRoundResultsShowing;
    std::function<bool()> isGameResultsShowing;
    // The round results give every seat's avatar again.
    std::function<void()> updateRoundResultsAvatars;

    // A new round: whether the versus intro will show the seats itself, and
    // the Rummy emote manager's named blocker taken away (when there is one).
    std::function<bool()> willShowVSIntroAnimation;
    std::function<void(const std::string& blocker)> removeEmoteBlocker;

    // The world-cup flag picker's model over the game's avatars and play
    // customization options; none: the picker cannot show.
    std::function<std::unique_ptr<Avatars::RummyWorldCupFlagPicker>()> makeWorldCupFlagPicker;
};

}  // namespace Rummy::UI
