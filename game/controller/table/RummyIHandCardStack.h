#pragma once
// A seat's hand as the controller reaches it on the table: the model hand it
// shows, the player it belongs to and the hand operations that dealing and
// sorting ask for. The play screen's hand view implements it.
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {
class RummyModelStackHand;
}

namespace Rummy::Controller {

class RummyPlayer;

class RummyIHandCardStack {
public:
    virtual ~RummyIHandCardStack() = default;
    virtual const Model::RummyModelStackHand* handModel() const = 0;
    virtual void SetHandModel(const Model::RummyModelStackHand* model) = 0;
    virtual void SetPlayer(RummyPlayer* player) = 0;
    // Empties the view's list of card objects.
    virtual void ClearCardList() = 0;
    // The number of cards that changed place.
    virtual int SortHand(bool sortOnlyMelds, bool sortBotHands, bool countNumCardsChangedPlaces,
                         bool ignoreMeldedCards) = 0;
    virtual void UpdateHandOrder(bool preventUpdatingHandModel, bool preventVisualUpdates) = 0;
    // The hand keeps its melds at its left end, before the deadwood (the
    // play screen's hands follow the handedness setting); otherwise at its
    // right end, after the deadwood.
    virtual bool ShouldSortMeldsToLeft() const { return true; }
    // The model cards of the hand's cards, in the order the hand shows them.
    virtual Model::RummyCardList GetAllRummyCards() const { return {}; }
    virtual void UpdateMeldBars(bool shouldAnimate) = 0;
    virtual void SyncAllCardsSideAndOrientation() = 0;
    virtual void ClearAllCardAnimationsAndAnimationData() = 0;
    // The person's raised (selected) cards go back down into the hand.
    virtual void LowerRaisedCards() = 0;
    // The person draws the card: once the table holds it, the hand gives it
    // its place and raises it (with its hand meld) until it has landed.
    virtual void PrepareHandToDrawCard(const Model::RummyCard& /*card*/) {}
    // Where the next card entering the hand goes (-1: none given); kept only
    // for the person's manually ordered hand.
    virtual void SetPendingNewCardIndex(int /*index*/) {}
    virtual void OnCardHasFinishedAnimatingDraw() {}
};

}  // namespace Rummy::Controller
