#pragma once
// The garden's world-space button (the move counter's): its colours follow
// every state, the pressed one included while the pointer holds it.
#include "game/base/KVTWorldSpaceButton2D.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenWorldSpaceButton2D : public Common::KVTWorldSpaceButton2D {
public:
    using ButtonState = Common::ButtonState;

    void SetInteractable(bool argInteractable) override;
    void CancelButtonClick() override;
    void OnPointerUp(const UI::KVTPointerEventData& data) override;
    void OnPointerClick(const UI::KVTPointerEventData& data) override;
    void OnPointerEnter(const UI::KVTPointerEventData& data) override;
    void OnPointerExit(const UI::KVTPointerEventData& data) override;
    void SetButtonState(ButtonState state) override;

private:
    void BackToNormalUnlessBlocked();
};

}  // namespace KVT::Events::RoyalGarden
