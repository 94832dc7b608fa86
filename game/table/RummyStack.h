#pragma once
// The base of every pile of the Rummy table: it loads its cards from a model
// stack through the table's card map and says which side its cards show.
// The stacks never decide rules; the model does.
#include "engine/math/Quaternion.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"

namespace Rummy::Model {
class RummyModelStack;
}

namespace Rummy::Table {

class RummyPlayfield;

class RummyStack : public KVT::Common::KVTCardStack {
public:
    using KVTCard = KVT::Common::KVTCard;

    void Init(RummyPlayfield& argPlayfield) { playfield = &argPlayfield; }

    virtual KVTCard::Side defaultSide() const { return KVTCard::Side::Front; }
    // Adds each model card's card object in order; at the first model card
    // without one it logs "Failed to load card: {0}" and answers false
    // (cards added before stay).
    virtual bool LoadStackFromModel(const Model::RummyModelStack& modelStack);
    virtual Engine::Quaternion GetRotationForCardIndex(int index) const;
    // Sets the card's visibility (shadow too), turns it to the side at once
    // and adds it.
    void AddCard(KVTCard* card, bool visibility, KVTCard::Side side);
    // One card's size centred on the stack.
    Engine::Rect GetHitRect() override;
    // True while the game has no current round (between games, before the
    // first deal): the piles give up no card then.
    bool IsReadyStateBlockingStackDrawing() const;

    RummyPlayfield* playfield = nullptr;

protected:
    // The slot of a pile: the stack position, each card 0.1 nearer.
    Engine::Vector3 PileSlot(int index) const;
};

}  // namespace Rummy::Table
