/*
 * Parents a token to one card at a time and subscribes to that card's visibility and animation
 * events. Attaching and detaching share the recorded card handle, which Cleanup needs to
 * unsubscribe.
 */
#include "game/base/KVTCardToken.h"

#include "engine/core/Object.h"

namespace KVT::Common {

void KVTCardToken::Attach(KVTCard& card, KVTCard::Side side) {
    // Drops the former card's handlers first, so attaching twice does not subscribe twice.
    Detach();
    _attachedCard = &card;
    Engine::Transform& t = GetTransform();
    GetObject().SetParent(&card.GetObject(), false);
    const bool back = side == KVTCard::Side::Back;
    // With the default offset, z is 0.0001 on the back and -0.0001 on the front.
    t.SetLocalPosition({0.0f, 0.0f, back ? tokenOffset() : -tokenOffset()});
    t.SetLocalScale(Engine::Vector3::One());
    t.SetLocalRotation(back ? Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                            : Engine::Quaternion::Identity());
    // Applies the present state at once rather than waiting for the next event.
    OnAttachedCardVisibilityChanged(card.GetVisibility());
    card.onVisibilityChanged += KVTDelegate<bool>(this, &KVTCardToken::OnVisibility);
    card.onAnimationsCancelled += KVTDelegate<>(this, &KVTCardToken::OnCancelled);
}

void KVTCardToken::Detach() {
    Cleanup();
    if (KVTCard* card = _attachedCard.Get()) {
        GetObject().SetParent(card->GetObject().Parent(), true);
    }
    // Reset comes last because the steps above still need the card.
    _attachedCard.Reset();
}

void KVTCardToken::Disable() {
    Detach();
    GetObject().SetActive(false);
}

void KVTCardToken::Cleanup() {
    if (KVTCard* card = _attachedCard.Get()) {
        card->onVisibilityChanged -= KVTDelegate<bool>(this, &KVTCardToken::OnVisibility);
        card->onAnimationsCancelled -= KVTDelegate<>(this, &KVTCardToken::OnCancelled);
    }
}

void KVTCardToken::OnAttachedCardVisibilityChanged(bool visible) {
    GetObject().SetActive(visible);
}

}  // namespace KVT::Common
