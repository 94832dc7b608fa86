#pragma once
// A seat's hand as the round-end scoring lays it out: one straight, face-up
// row from the stack's place, each card overlapping the one before by the
// visible share. It shows the cards of the seat's table hand without taking
// them: they stay in that hand (and keep it as their stack), so clearing
// this row never touches the hand.
#include <vector>

#include "engine/core/Handle.h"
#include "game/table/RummyHandCardStack.h"

namespace Rummy::Table {

class RummyScoringHandCardStack : public RummyHandCardStack {
public:
    using KVTCardStack::HandleCardAdded;
    using KVTCardStack::HandleCardRemoved;

    bool ControlCardVisibility() const override { return false; }
    KVTCard::Side defaultSide() const override { return KVTCard::Side::Front; }
    void HandleCardAdded(KVTCard&) override {}
    void HandleCardRemoved(KVTCard&) override {}
    // Below 0 the stack's own place.
    Engine::Vector3 GetPositionForCardIndex(int index) const override;
    Engine::Quaternion GetRotationForCardIndex(int index) const override;
    bool ShouldSortMeldsToLeft() const override { return true; }
    // The row's width, and the card scale of its cards.
    float GetWidth() const;
    float GetScale() const;
    void SetCardsVisibility(bool visible, bool alsoSetShadowVisibility);

    // The row's cards, in order, appended after those it shows already.
    void AppendShownCards(const std::vector<KVTCard*>& cards);
    void ClearShownCards() { shown_.clear(); }
    // The shown cards still alive, in order.
    std::vector<KVTCard*> ShownCards() const;
    int ShownCount() const { return static_cast<int>(shown_.size()); }
    void RemoveAllCards() override;

    float overrideScale = 1.0f;
    float overridePercentageCardVisible = 1.0f;

private:
    float CardWidth() const;

    std::vector<Engine::Handle<KVTCard>> shown_;
};

}  // namespace Rummy::Table
