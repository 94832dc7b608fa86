#pragma once
// What the controller asks of the UI manager around the table: the first-time
// prompt that offers automatic hand sorting, and which buttons of the in-game
// toolbar and header take touches. The app's UI manager implements it; none
// set means there is no toolbar or header to tell.
#include <cstdint>
#include <functional>

namespace Rummy::Model {
class RummyCard;
}

namespace Rummy::Controller {

class RummyIUIManager {
public:
    // The toolbar's buttons the controller switches (values as the toolbar's).
    enum class ToolbarButton : std::int32_t {
        Settings = 0,
        MoreGames = 1,
        Goals = 3,
        Play = 6,
        Hint = 7,
        Undo = 8,
    };

    virtual ~RummyIUIManager() = default;
    // Never once the person has seen it or changed the sorting setting; else
    // from level 30 on or after the third refused move of a turn.
    virtual bool CanShowAutomaticSortingPrompt() const = 0;
    virtual void ShowAutomaticSortingMessageBox() = 0;
    virtual void SetToolBarButtonInteraction(ToolbarButton button, bool allow) = 0;
    // Every button of the toolbar at once.
    virtual void SetAllToolBarButtonsInteraction(bool allow) = 0;
    // The header's button that names the deal's type.
    virtual void SetHeaderDealTypeButtonInteraction(bool allow) = 0;
    virtual void SetHeaderButtonInteraction(bool allow) = 0;
    virtual void UpdateToolbarUndoButtonInteractionForCurrentGameState() = 0;
    // The person has control at a new turn: Play, Hint and Goals take
    // touches and Undo follows the game's state.
    virtual void ShowToolbarForCurrentGameAndAppUserHasControl() = 0;
    // The toolbar's buttons that depend on the deal, shown or hidden for it.
    virtual void ShowDealBasedToolbarButtons() = 0;
    // The toolbar's cross-promotion tray closes when it is open.
    virtual void CloseToolbarCrossPromoTray() = 0;
    // The toolbar's cross-promotion tray is open (the cards are not to be touched).
    virtual bool IsToolbarCrossPromoTrayOpen() const = 0;
    // The table comes out from behind the victory banner's dimmer.
    virtual void UnDimVictorySequence(bool instant) = 0;
    // The goals controller, then the progression bar, in front of the
    // game results.
    virtual void BringGoalsAndProgressionBarToFront() = 0;
    // The toolbar's play button glows, inviting a new game, and stops.
    virtual void StartPlayButtonGlow() = 0;
    virtual void StopPlayButtonGlow() = 0;
    // The effect of a swapped joker arriving in the person's hand.
    virtual void PlayJokerSwapInHandVFX(const Model::RummyCard& joker) { (void)joker; }
    // The highlight under the stock and the discard pile while the person is
    // due to draw (removed otherwise), and its removal.
    virtual void PlayDrawDiscardStackVFXIfNeeded() {}
    virtual void StopDrawDiscardStackVFXIfPossible() {}
    // The sparkle on the person's last card in hand, when there is one.
    virtual void PlayLastCardInHandVFXIfNeeded() {}
    // The sparkle stopped: on discard, scoring, undo and clean-up.
    virtual void StopLastCardInHandVFXIfPossible() {}
    // The joker-swap flash removed before its time: on clean-up.
    virtual void StopJokerSwapInHandVFXIfPossible() {}
    // The message box that introduces online play: "no thanks" runs the
    // first callback, "let's go" the second. A UI that cannot show it
    // declines at once.
    virtual void ShowOnlineModeMessageBox(std::function<void()> onDeclined,
                                          std::function<void()> onAccepted) {
        (void)onAccepted;
        if (onDeclined) onDeclined();
    }
    // The deal goes on (after its shuffle, or after the special tournament's
    // versus animation): the UI's presentation of the new round.
    virtual void HandleUIForNewRound() {}
    // The play menu, and the badges of its entries brought up to date.
    virtual void ShowPlayMenu() {}
    virtual void RefreshPlayMenuBadges() {}
};

}  // namespace Rummy::Controller
