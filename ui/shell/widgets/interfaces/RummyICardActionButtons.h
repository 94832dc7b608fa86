#pragma once
// The Rummy pieces of UI among the cards that the Rummy UI manager updates
// and keeps in step with the screen: the card action buttons and the table
// effects (stock and discard highlight, last-card sparkle).
#include "foundations/core/KVTTimeVals.h"

namespace Engine {
class Object;
}

namespace Rummy::UI {

class RummyICardActionButtons {
public:
    virtual ~RummyICardActionButtons() = default;
    // Every frame: the live card action buttons follow their cards.
    virtual void DoUpdate(KVT::Common::KVTTimeVals timeVals) = 0;
    // Removes every card action button.
    virtual void HideCardActionButton() = 0;
    // After a resize: the stock and discard highlight is played again when due.
    virtual void PlayDrawDiscardStackVFXIfNeeded() = 0;
    // After a resize, a little later: the last-card effect is stopped and
    // played again on the moved card when still needed.
    virtual void ResetLastCardInHandVFXFromRotation() = 0;
    // The table moved: the card action button follows its card.
    virtual void PositionCardActionButton() {}
    // The stock and discard highlight removed once the person has drawn.
    virtual void StopDrawDiscardStackVFXIfPossible() {}
    // After every layout of the table: the highlight takes the scale of the
    // layout of the moment.
    virtual void RefreshDeckVFXSizes() {}
    // The sparkle on the person's last card in hand, when there is one.
    virtual void PlayLastCardInHandVFXIfNeeded() {}
    // The flash on the card a joker swap brought into the person's hand.
    virtual void PlayJokerSwapInHandVFX(Engine::Object* card) { (void)card; }
};

}  // namespace Rummy::UI
