#pragma once
// A seat's hand as the round-end scoring lays it out: one straight, face-up
// row from the stack's place, each card overlapping the one before by the
// visible share. Its cards keep the visibility the scoring gives them.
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
    bool ShouldSortMeldsToLeft() const { return true; }
    // The row's width, and the card scale of its cards.
    float GetWidth() const;
    float GetScale() const;
    void SetCardsVisibility(bool visible, bool alsoSetShadowVisibility);

    float overrideScale = 1.0f;
    float overridePercentageCardVisible = 1.0f;

private:
    float CardWidth() const;
};

}  // namespace Rummy::Table
