#pragma once
// The person's cards whose meld status a draw, a discard or a rearranging
// changed: those that joined a meld shrink to the melded scale, those that
// left grow back to the plain scale and lose their meld bar, and every
// melded card shows the bar of its meld.
#include <vector>

#include "engine/core/Handle.h"
#include "game/controller/table/RummyMeldChangeAnimations.h"

namespace KVT::Common {
class KVTCard;
}

namespace Rummy::Table {

class RummyPlayfield;

class MeldChangeAnimationsHandler : public Controller::RummyMeldChangeAnimations {
public:
    explicit MeldChangeAnimationsHandler(RummyPlayfield& table) : playfield(table) {}
    void HandleNewCard(const Model::RummyModelStackHand* currentHand,
                       const std::optional<Model::RummyCard>& changedCard, bool didAddCard,
                       const Model::RummyCardList* previousOrderedHand) override;
    void UpdateScales(float normalScale, float smallScale) override;

    RummyPlayfield& playfield;
    float normalScale = 1.0f;
    float smallScale = 1.0f;
    float scaleDownDelta = 0.0f;
    // Until the controller tells the scales, the layout's are used.
    bool hasScales = false;

private:
    // Tweens the cards' normal scale linearly from `from` to `to`.
    void TweenScales(const Model::RummyCardList& cards, float from, float to, float duration);
};

}  // namespace Rummy::Table
