#include "game/table/RummyScoringHandCardStack.h"

#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"

namespace Rummy::Table {

float RummyScoringHandCardStack::CardWidth() const {
    const auto* positioner = playfield ? playfield->RummyPositioner() : nullptr;
    return positioner ? positioner->cardRect.width : 0.0f;
}

Engine::Vector3 RummyScoringHandCardStack::GetPositionForCardIndex(int index) const {
    const Engine::Vector3 at = GetTransform().LocalPosition();
    if (index < 0) return at;
    const float i = static_cast<float>(index);
    return {at.x + overridePercentageCardVisible * overrideScale * CardWidth() * i, at.y,
            at.z - 0.1f * i};
}

Engine::Quaternion RummyScoringHandCardStack::GetRotationForCardIndex(int index) const {
    const KVTCard* card = index >= 0 && index < Count() ? Item(index) : nullptr;
    return card ? card->GetRotationForSide(KVTCard::Side::Front) : Engine::Quaternion::Identity();
}

float RummyScoringHandCardStack::GetWidth() const {
    const float w = CardWidth();
    const int n = Count();
    return w * overrideScale + overridePercentageCardVisible * w * overrideScale *
                                   static_cast<float>(n > 0 ? n - 1 : 0);
}

float RummyScoringHandCardStack::GetScale() const {
    const auto* positioner = playfield ? playfield->RummyPositioner() : nullptr;
    return (positioner ? positioner->cardScale : 1.0f) * overrideScale;
}

void RummyScoringHandCardStack::SetCardsVisibility(bool visible, bool alsoSetShadowVisibility) {
    for (int i = 0; i < Count(); ++i) Item(i)->SetVisibility(visible, alsoSetShadowVisibility);
}

}  // namespace Rummy::Table
