/*
 * Shows, colours and flashes one layout's time label. Visibility is the canvas group's alpha,
 * while the flash is a chain of tweens on the label's colour, so hiding the label does not end the
 * flash.
 */
#include "game/table/RummyHUDTurnTimerUIElement.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Table {

void RummyHUDTurnTimerUIElement::Init() {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    if (auto* label = timerText.Get()) originalTurnTimerTextColor = label->GetColor();
}

void RummyHUDTurnTimerUIElement::SetText(const std::string& text) {
    if (auto* label = timerText.Get()) label->SetText(text);
}

void RummyHUDTurnTimerUIElement::SetVisibility(bool visible) {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(visible ? 1.0f : 0.0f);
}

void RummyHUDTurnTimerUIElement::SetColor(const std::optional<Engine::Color>& colour) {
    auto* label = timerText.Get();
    // The old flash ends first; left running, it would keep writing its own colours over the new
    // one.
    EndTurnTimerColorAnimation();
    if (colour) {
        animatedColor = *colour;
        if (label) label->SetColor(animatedColor);
        // The label has just taken the animated colour, so the first leg leads back to its own
        // colour without a jump.
        AnimateToColor(true);
    } else if (label) {
        label->SetColor(originalTurnTimerTextColor);
    }
}

// Runs one leg of the flash; its completion starts the leg the other way, so a full cycle takes
// twice FLASH_SECONDS, 1 second, and goes on until it is ended. The callbacks hold a handle, so
// they do nothing once the element is gone.
void RummyHUDTurnTimerUIElement::AnimateToColor(bool useOriginalColor) {
    const Engine::Color from = useOriginalColor ? animatedColor : originalTurnTimerTextColor;
    const Engine::Color to = useOriginalColor ? originalTurnTimerTextColor : animatedColor;
    Engine::Handle<RummyHUDTurnTimerUIElement> self(this);
    lowOnTimeFlashingAnimation = KVT::UI::KVTGenericTweener::WithAction(
        [self, from, to](float f) {
            auto* e = self.Get();
            auto* label = e ? e->timerText.Get() : nullptr;
            if (!label) return;
            const float t = std::clamp(f, 0.0f, 1.0f);
            label->SetColor(
                Engine::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                              from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t));
        },
        FLASH_SECONDS, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [self, useOriginalColor] {
            if (auto* e = self.Get()) e->AnimateToColor(!useOriginalColor);
        });
    lowOnTimeFlashingAnimation->Start();
}

void RummyHUDTurnTimerUIElement::EndTurnTimerColorAnimation() {
    if (!lowOnTimeFlashingAnimation) return;
    // The member is emptied before the tween ends, so IsFlashing is already false during the call.
    auto flash = std::move(lowOnTimeFlashingAnimation);
    lowOnTimeFlashingAnimation.reset();
    flash->EndTween(false, false);
}

}  // namespace Rummy::Table
