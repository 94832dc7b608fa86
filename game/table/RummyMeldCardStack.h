#pragma once
// One meld on the table: its cards in the model meld's order, spread to the
// right; a finished four-of-a-kind without jokers is drawn collapsed while
// collapsing is allowed. It tells the layout how much lay-off room to keep.
#include <functional>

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

    // A touch never takes a card or a group off a meld, and a dragged group
    // is never dropped onto one: plays onto melds go through the model.
    using KVTCardStack::CanAdd;
    using KVTCardStack::CanRemove;
    bool CanAdd(const KVT::Common::KVTTouchCardGroup&) const override { return false; }
    bool CanRemove(const KVTCard&) const override { return false; }
    bool CanRemove(const KVT::Common::KVTTouchCardGroup&) const override { return false; }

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
    // Face up at once; the meld's other cards slide to their slots and the
    // table's pile and meld cards take their sizes again.
    void HandleCardAdded(KVTCard& card) override;
    Engine::Vector3 GetPositionForCardIndex(int index) const override;

    // Every card (but the ignored one and cards in flight) slides and turns
    // to its slot over the timing's hand scrunch time (at once when not
    // animated); the completion runs once per card that slides. Nothing for
    // an empty meld.
    void AnimateHandScrunching(bool animated, const KVTCard* ignoredCard,
                               std::function<void()> onComplete);
    void AnimateHandScrunching(int lastIndex, float scrunchTime, const KVTCard* ignoredCard,
                               bool animated, std::function<void()> onComplete);

    const Model::RummyModelTableMelds* tableModel = nullptr;
    bool allowCollapsing = true;
    bool spacingIsInLeftmostColumn = false;
};

}  // namespace Rummy::Table
