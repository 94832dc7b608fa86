#pragma once
// The Rummy table as the controller reaches it: the framework's playfield with
// one hand per seat, the stock, the discard pile and the meld stacks, the
// layout in use, the deal animation and the deal intro. The play screen
// implements it; until then tests give a stand-in.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTLayoutPlayfield.h"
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

class RummyIAnimationStacksDeal;
class RummyIHandCardStack;
class RummyILeaguesVersusAnimationController;
class RummyMeldChangeAnimations;

class RummyIPlayfield : public KVT::Playfield::KVTLayoutPlayfield {
public:
    virtual std::vector<RummyIHandCardStack*> handStacks() const = 0;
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
    // Where every card of the table stands now, kept across a rebuild of the
    // stacks (an undo) so that the move after it flies the cards from there.
    // A table without such places keeps none.
    class CardPlaces {
    public:
        virtual ~CardPlaces() = default;
    };
    virtual std::unique_ptr<CardPlaces> GenerateCurrentPlayfieldCardDataForStacks() const {
        return nullptr;
    }
    // As above, the cards flying from the places kept (from where they stand
    // now when none were kept).
    virtual void MoveAllStacksFromPlaces(const CardPlaces* places, float duration,
                                         const RummyPlayedCardsMoveStyle& style,
                                         std::function<void()> onComplete) {
        (void)places;
        MoveAllStacksWithStyle(duration, style, std::move(onComplete));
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
    // The model card a card object shows; none when the table knows none.
    virtual std::optional<Model::RummyCard> ModelCardFor(const KVT::Common::KVTCard& card) const {
        (void)card;
        return std::nullopt;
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
    // The same for a card object of the deck (none: nothing).
    virtual void ClearMeldBarOnCard(KVT::Common::KVTCard* card, bool animate) {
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
    virtual RummyIAnimationStacksDeal* dealAnimation() = 0;
    virtual RummyILeaguesVersusAnimationController* versusIntro() = 0;
    // The controller's game state changed (dealing or normal).
    virtual void OnChangeGameState() {}
    // The table's input rebuilds the card action buttons of the hand whose
    // turn it is (a Meld button on every meld of the person's hand).
    virtual void RefreshQuickActionButtons() {}
};

}  // namespace Rummy::Controller
