#pragma once
// The table's animation of the person's cards whose meld status changes: a
// card that joins a meld shrinks to the melded size, one that leaves grows
// back and loses its meld bar. The play screen implements it.
#include <optional>

#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {
class RummyModelStackHand;
}

namespace Rummy::Controller {

class RummyMeldChangeAnimations {
public:
    virtual ~RummyMeldChangeAnimations() = default;
    // After changedCard was added to or removed from the hand, or the hand
    // was rearranged from previousOrderedHand (none: not known).
    virtual void HandleNewCard(const Model::RummyModelStackHand* currentHand,
                               const std::optional<Model::RummyCard>& changedCard, bool didAddCard,
                               const Model::RummyCardList* previousOrderedHand) = 0;
    // The plain card scale and the melded cards' scale.
    virtual void UpdateScales(float normalScale, float smallScale) = 0;
};

}  // namespace Rummy::Controller
