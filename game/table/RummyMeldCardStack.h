#pragma once
// One meld on the table: its cards in the model meld's order, spread to the
// right; a finished four-of-a-kind without jokers is drawn collapsed while
// collapsing is allowed. It tells the layout how much lay-off room to keep.
#include "game/table/RummyStack.h"

namespace Rummy::Model {
class RummyModelTableMelds;
class RummyModelStackMeld;
}  // namespace Rummy::Model

namespace Rummy::Table {

class RummyMeldCardStack : public RummyStack {
public:
    static constexpr int FIRST_MELD_STACK_INDEX = 6;

    RummyMeldCardStack() { type = StackType::COLLECTED; }

    // The model meld of this stack; none without the table melds.
    const Model::RummyModelStackMeld* meldModel() const;
    bool IsCompletedSetWithoutJokers() const;
    // The number of cards, and whether lay-off room is kept before and after.
    int GetDesiredCardCountForSpacing(bool& before, bool& after) const;

    // Inserted where the model meld holds the card, so the stack keeps the
    // model's order whatever order the cards arrive in.
    bool AddAlways(KVTCard* card, bool handleVisibility) override;
    using KVTCardStack::AddAlways;
    using KVTCardStack::HandleCardAdded;
    using KVTCardStack::HandleCardRemoved;
    void HandleCardAdded(KVTCard& card) override { card.FlipToSide(KVTCard::Side::Front, false); }
    Engine::Vector3 GetPositionForCardIndex(int index) const override;

    const Model::RummyModelTableMelds* tableModel = nullptr;
    bool allowCollapsing = true;
    bool spacingIsInLeftmostColumn = false;
};

}  // namespace Rummy::Table
