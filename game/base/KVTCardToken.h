#pragma once
// A marker object that rides on a card as its child, following the card's
// visibility; event features derive their tokens from it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundations/events/KVTEventTarget.h"
#include "game/base/KVTCard.h"

namespace KVT::Common {

class KVTCardToken : public Engine::Component, public KVTEventTarget {
public:
    virtual float tokenOffset() const { return 0.0001f; }
    // Detaches, then rides on the card: in front of the side shown, turned
    // with it, shown while the card is.
    virtual void Attach(KVTCard& card, KVTCard::Side side);
    // Back under the card's parent, attached to nothing.
    virtual void Detach();
    // Detach, then deactivate the token's object.
    virtual void Disable();
    // Stops following the attached card (which stays recorded).
    virtual void Cleanup();
    virtual void OnAttachedCardVisibilityChanged(bool visible);
    virtual void OnAnimationsCancelled() {}

    KVTCard* attachedCard() const { return _attachedCard.Get(); }

protected:
    void OnDestroyed() override { Cleanup(); }

private:
    void OnVisibility(bool visible) { OnAttachedCardVisibilityChanged(visible); }
    void OnCancelled() { OnAnimationsCancelled(); }

    Engine::Handle<KVTCard> _attachedCard;
};

}  // namespace KVT::Common
