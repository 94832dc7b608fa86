/*
 * Computes the place, rotation and size of a straight row of cards that it refers to through
 * handles. Positions and width build on the positioner's current card size and the two override
 * factors, so they follow a new layout when asked again.
 */
#include "game/table/RummyScoringHandCardStack.h"

#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"

namespace Rummy::Table {

// Without a playfield or positioner the width is 0, which puts the whole row at one x.
float RummyScoringHandCardStack::CardWidth() const {
    const auto* positioner = playfield ? playfield->RummyPositioner() : nullptr;
    return positioner ? positioner->cardRect.width : 0.0f;
}

// With a card width of 100, a visible share of 0.4 and a scale of 0.5, card 2 sits 40 to the
// right. Each card is 0.1 nearer the camera, so it covers the one before.
Engine::Vector3 RummyScoringHandCardStack::GetPositionForCardIndex(int index) const {
    const Engine::Vector3 at = GetTransform().LocalPosition();
    if (index < 0) return at;
    const float i = static_cast<float>(index);
    return {at.x + overridePercentageCardVisible * overrideScale * CardWidth() * i, at.y,
            at.z - 0.1f * i};
}

Engine::Quaternion RummyScoringHandCardStack::GetRotationForCardIndex(int index) const {
    const KVTCard* card = index >= 0 && index < ShownCount()
                              ? shown_[static_cast<std::size_t>(index)].Get()
                              : nullptr;
    return card ? card->GetRotationForSide(KVTCard::Side::Front) : Engine::Quaternion::Identity();
}

// An empty row still reports the width of one card.
float RummyScoringHandCardStack::GetWidth() const {
    const float w = CardWidth();
    const int n = ShownCount();
    return w * overrideScale + overridePercentageCardVisible * w * overrideScale *
                                   static_cast<float>(n > 0 ? n - 1 : 0);
}

float RummyScoringHandCardStack::GetScale() const {
    const auto* positioner = playfield ? playfield->RummyPositioner() : nullptr;
    return (positioner ? positioner->cardScale : 1.0f) * overrideScale;
}

void RummyScoringHandCardStack::SetCardsVisibility(bool visible, bool alsoSetShadowVisibility) {
    for (KVTCard* card : ShownCards()) card->SetVisibility(visible, alsoSetShadowVisibility);
}

void RummyScoringHandCardStack::AppendShownCards(const std::vector<KVTCard*>& cards) {
    for (KVTCard* card : cards)
        if (card) shown_.emplace_back(card);
}

// The result can be shorter than ShownCount, which also counts handles whose card is gone.
std::vector<KVT::Common::KVTCard*> RummyScoringHandCardStack::ShownCards() const {
    std::vector<KVTCard*> out;
    out.reserve(shown_.size());
    for (const auto& h : shown_)
        if (KVTCard* card = h.Get()) out.push_back(card);
    return out;
}

void RummyScoringHandCardStack::RemoveAllCards() {
    RummyHandCardStack::RemoveAllCards();
    shown_.clear();
}

}  // namespace Rummy::Table
