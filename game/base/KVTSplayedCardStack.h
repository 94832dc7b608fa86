#pragma once
// A stack whose cards fan out sideways: the top card rests at the stack's x,
// each card below it cardXOffset further left and 0.1 further back. The
// concrete pile says which side each card shows.
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"

namespace KVT::Common {

class KVTSplayedCardStack : public KVTCardStack {
public:
    static constexpr float CARDS_Z_ORDER_OFFSET = 0.1f;

    Engine::Vector3 GetPositionForCardIndex(int index) const override {
        const Engine::Vector3 p = GetTransform().LocalPosition();
        if (index < 0) return p;
        return {p.x - cardXOffset * static_cast<float>(Count() - 1 - index), p.y,
                p.z - CARDS_Z_ORDER_OFFSET * static_cast<float>(index)};
    }
    virtual KVTCard::Side GetSideForCardIndex(int index) const = 0;
    KVTCard::Side GetSideForCard(const KVTCard& card) const {
        return GetSideForCardIndex(GetCardIndex(card));
    }

    float cardXOffset = 0.0f;
};

}  // namespace KVT::Common
