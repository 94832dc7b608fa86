#pragma once
// The Rummy table as the controller reaches it: the framework's playfield with
// one hand per seat, the stock, the discard pile and the meld stacks, the
// layout in use, the deal animation and the deal intro. The play screen
// implements it; until then tests give a stand-in.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTPlayfield.h"
#include "game/controller/table/RummyCardActions.h"
#include "game/controller/table/RummyPlayedCardsMoveStyle.h"
#include "game/model/rummy/RummyCard.h"

namespace Rummy::Model {
class RummyModelTableMelds;
}  // namespace Rummy::Model

namespace KVT::UI {
class KVTLayout;
}

namespace Rummy::Controller {

// The three stages of a swapped joker's flight into the person's hand, in
// seconds, and how much larger it is at the top.
struct RummyJokerSwapFlightTiming {
    float upDuration = 0.0f;
    float holdDuration = 0.0f;
    float downDuration = 0.0f;
    float scale = 1.0f;
};

class RummyAnimationStacksDeal;
class RummyHandCardStack;
class RummyLeaguesVersusAnimationController;
class RummyMeldChangeAnimations;

class RummyPlayfield : public KVT::Playfield::KVTPlayfield {
public:
    virtual std::vector<RummyHandCardStack*> handStacks() const = 0;
    virtual bool hasMeldStacks() const = 0;
    // Binds every meld stack to the round's table melds.
    virtual void BindMeldStacks(const Model::RummyModelTableMelds& melds) = 0;
    // -1 before any layout.
    virtual std::int32_t currLayoutId() const = 0;
    virtual void ChangeLayout(std::int32_t layoutId) = 0;
    virtual void LayoutStacks() = 0;
    virtual void CancelAllCardAnimations(bool callOnComplete) = 0;
    // Animates every card from where it was to where the stacks now hold it;
    // the completion runs once when the cards have arrived.
    virtual void MoveAllStacks(float duration, std::function<void()> onComplete) = 0;
    // As above, with the play's cards flying in the given style. A table
    // without styles moves them like the others.
    virtual void MoveAllStacksWithStyle(float duration, const RummyPlayedCardsMoveStyle& style,
                                        std::function<void()> onComplete) {
        (void)style;
        MoveAllStacks(duration, std::move(onComplete));
    }
    // The person's joker swap: every card but the joker moves as above, and
    // the joker flies from the meld into the hand on its own; the completion
    // runs once, when both have finished. A table without the flight moves
    // the joker with the rest.
    virtual void MoveAllStacksWithJokerSwapFlight(float duration, const Model::RummyCard& joker,
                                                  const RummyJokerSwapFlightTiming& timing,
                                                  std::function<void()> onComplete) {
        (void)joker, (void)timing;
        MoveAllStacks(duration, std::move(onComplete));
    }
    // Flies the one card, which the stacks already hold at its new place,
    // from where it was in the from-stack (at that index); the callback runs
    // once when it has arrived. A table without single-card flights moves
    // every card to its place.
    virtual void MoveCardBetweenStacks(int index, KVT::Common::KVTCardStack& from,
                                       KVT::Common::KVTCardStack& to, KVT::Common::KVTCard& card,
                                       bool isUndo, float moveTime,
                                       std::function<void()> callback) {
        (void)index, (void)isUndo;
        if (from.GetCardIndex(card) >= 0) from.RemoveAlways(&card, false);
        to.AddAlways(&card, false);
        MoveAllStacks(moveTime, std::move(callback));
    }
    // The card object that shows the model card; none when the table has
    // none (the controller then moves every card to its place).
    virtual KVT::Common::KVTCard* CardObjectFor(const Model::RummyCard& card) const {
        (void)card;
        return nullptr;
    }
    // A meld stack (by stack index) that may not draw a set of four without
    // jokers closed up: the cards of a play land spread.
    virtual void SetMeldCollapsingAllowed(int stackIndex, bool allowed) {
        (void)stackIndex, (void)allowed;
    }
    // When the meld stack holds a set of four without jokers shown spread,
    // it closes up after a short wait; false when there is nothing to close.
    virtual bool PlayAutoCollapseFourOfAKindOnStack(int stackIndex) {
        (void)stackIndex;
        return false;
    }
    // The card's meld bar goes.
    virtual void ClearMeldBarOnCard(const Model::RummyCard& card, bool animate) {
        (void)card, (void)animate;
    }
    // The normal scale of the stock's, the discard pile's and the table
    // melds' cards for the layout.
    virtual void UpdateTableCardStartingSizes() {}
    // The normal scale of the person's melded cards.
    virtual void UpdateHumanMeldCardStartingSizes() {}
    // The layout's scale of the person's cards and the factor of their
    // melded cards; false without a layout.
    virtual bool GetHumanMeldCardScales(float& cardScale, float& meldsCardScale) const {
        (void)cardScale, (void)meldsCardScale;
        return false;
    }
    // The animations of the person's cards whose meld status changes; none
    // when the table has none.
    virtual RummyMeldChangeAnimations* meldChangeAnimations() { return nullptr; }
    virtual RummyAnimationStacksDeal* dealAnimation() = 0;
    virtual RummyLeaguesVersusAnimationController* versusIntro() = 0;
    // The controller's game state changed (dealing or normal).
    virtual void OnChangeGameState() {}
    // The table's input rebuilds the card action buttons of the hand whose
    // turn it is (a Meld button on every meld of the person's hand).
    virtual void RefreshQuickActionButtons() {}
};

// The in-game HUD: seats, scores and the panels the deal shows and hides.
class RummyHUDManager {
public:
    virtual ~RummyHUDManager() = default;
    virtual void HideAll() = 0;
    virtual void SetPlayerActive(int seat, bool active) = 0;
    // True when the seat's highlight changed.
    virtual bool SetAvatarHighlight(int seat, bool on, bool animate) = 0;
    virtual void SetVisibilityOfInGameplayHUDs(bool show, bool animate) = 0;
    virtual void SetSortAndUndoPanelsVisible(bool sortVisible, bool undoVisible) = 0;
    virtual void RefreshPlayerScores() = 0;
    virtual void UpdateGoOutButtonStatus(bool refreshInputs) = 0;
    // A leagues seat: its rank in the tier, the special opponent's mark and
    // the participant's picture.
    virtual void SetPlayerRank(int /*seat*/, int /*rank*/) {}
    virtual void SetPlayerAvatarSpecialOpponent(int /*seat*/, bool /*isSpecialOpponent*/) {}
    virtual void SetPlayerAvatarPicture(int /*seat*/, const std::string& /*picture*/) {}
    // Stops the HUD's running animations (an undo's cancel completes them).
    virtual void CancelAllCurrentAnimations(bool isUndoCancel) { (void)isUndoCancel; }
    // The seat's emote-menu indicator shows and wiggles (not while a reply
    // bubble is up).
    virtual void PlayFirstTurnIdleAnimation(int seat) { (void)seat; }
    // The seat's container counts as not highlighted, so that lighting it
    // again pulses.
    virtual void ResetIsContainerHighlighting(int seat) { (void)seat; }
    // The sort button's label: the sorting in use, by suit or by rank.
    virtual void SetSortButtonText(bool isSortingBySuit) { (void)isSortingBySuit; }
    // The stock's draw counter shakes sideways: its running tweens stop,
    // then the number of shakes over the distance (in world units across a
    // card of local scale 1) in the given seconds.
    virtual void ShakeDrawCounter(int shakes, float distance, float duration) {
        (void)shakes, (void)distance, (void)duration;
    }
    // The online waiting indicators of every seat stopped (none may run).
    virtual void StopAllOnlineMatchmakingUI() {}
    // The seat's emote bubble indicator back in its rest pose.
    virtual void ResetEmoteBubbleIndicatorToNeutral(int seat) { (void)seat; }
    // The screen's new layout, passed on by the UI manager's resize.
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
        (void)currentLayout;
    }

    // The card action buttons on screen, in creation order: one is added
    // beside the cards (none for the action None); a press removes the
    // button before its action runs. Hiding removes them all with the
    // deck's lay-off and swap tags; repositioning and the per-frame update
    // keep them beside their cards.
    virtual Engine::Component* ShowCardActionButton(RummyCardActions action, int actionVariable,
                                                    std::vector<Model::RummyCard> cards,
                                                    std::function<void()> onClick,
                                                    bool deactivate) {
        (void)action, (void)actionVariable, (void)cards, (void)onClick, (void)deactivate;
        return nullptr;
    }
    // The buttons are made from the templates at these resource paths, the
    // plain one and the meld one; false (and no buttons) when either cannot
    // be read.
    virtual bool UseCardActionButtonTemplates(const std::string& path,
                                              const std::string& meldPath) {
        (void)path, (void)meldPath;
        return false;
    }
    virtual void HideCardActionButton() {}
    virtual void PositionCardActionButton() {}
    virtual void UpdateCardActionButtons() {}
    // The first button that covers the screen point; none when no button does.
    virtual Engine::Component* GetScreenPointBlockedByQuickActionButton(
        Engine::Vector2 screenPoint) const {
        (void)screenPoint;
        return nullptr;
    }
};

}  // namespace Rummy::Controller
