#pragma once
// The Rummy effects among the cards that the Rummy UI manager keeps in step
// with the screen: the stock and discard highlight, the last-card sparkle,
// the joker-swap flash and the fade of the hand piles' backgrounds. (The
// card action buttons are the HUD's; the UI manager reaches them there.)

namespace Engine {
class Object;
}

namespace Rummy::UI {

class RummyITableEffects {
public:
    virtual ~RummyITableEffects() = default;
    // After a resize: the stock and discard highlight is played again when due.
    virtual void PlayDrawDiscardStackVFXIfNeeded() = 0;
    // After a resize, a little later: the last-card effect is stopped and
    // played again on the moved card when still needed.
    virtual void ResetLastCardInHandVFXFromRotation() = 0;
    // The stock and discard highlight removed once the person has drawn.
    virtual void StopDrawDiscardStackVFXIfPossible() {}
    // After every layout of the table: the highlight takes the scale of the
    // layout of the moment.
    virtual void RefreshDeckVFXSizes() {}
    // The sparkle on the person's last card in hand, when there is one.
    virtual void PlayLastCardInHandVFXIfNeeded() {}
    // The sparkle's particles stopped and the effect let go (it is removed a
    // little later, once they have faded).
    virtual void StopLastCardInHandVFXIfPossible() {}
    // The flash on the card a joker swap brought into the person's hand.
    virtual void PlayJokerSwapInHandVFX(Engine::Object* card) { (void)card; }
    // The joker-swap flash and its timer removed at once.
    virtual void StopJokerSwapInHandVFXIfPossible() {}
    // Every hand pile's background fades in (shown with the HUD) or out.
    virtual void FadeHandPileBackgrounds(bool fadeIn) { (void)fadeIn; }
};

}  // namespace Rummy::UI
