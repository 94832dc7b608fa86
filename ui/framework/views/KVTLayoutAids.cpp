/*
 * Fits an element into its parent and greys out a button that stays enabled. The scaler measures
 * its element on start and on enabling, then looks at the parent each frame and sets one uniform
 * scale when the parent has changed. The button half swaps four state colours for the disabled one
 * and puts the saved ones back later.
 */
#include "ui/framework/views/KVTLayoutAids.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

void KVTAspectRatioScaler::Measure() {
    auto* own = Engine::UI::RectTransform::Of(GetObject());
    if (!own || !own->ParentRect()) return;
    const Engine::Rect r = own->GetRect();
    // At least 1, so that neither the two ratios nor the scale in Step divides by zero.
    ourWidth = std::max(1.0f, std::fabs(r.width));
    ourHeight = std::max(1.0f, std::fabs(r.height));
    aspectRatio = ourWidth / ourHeight;
    invAspectRatio = ourHeight / ourWidth;
}

void KVTAspectRatioScaler::Step() {
    auto* own = Engine::UI::RectTransform::Of(GetObject());
    auto* parent = own ? own->ParentRect() : nullptr;
    if (!own || !parent || aspectRatio <= 0.0f || forceRecalculate) Measure();
    if (!own || !parent || aspectRatio <= 0.0f) return;
    const std::uint32_t change = parent->GetTransform().ChangeCount();
    const Engine::Rect p = parent->GetRect();
    const bool parentChanged =
        change != lastParentChange || p.width != lastParentSize.x || p.height != lastParentSize.y;
    if (!forceRecalculate && !parentChanged) return;
    lastParentChange = change;
    lastParentSize = {p.width, p.height};
    // The smaller ratio keeps the whole element inside: 200 by 100 in a parent of 300 by 300 gives
    // min(1.5, 3) = 1.5.
    const float s = std::min(p.width / ourWidth, p.height / ourHeight);
    GetTransform().SetLocalScale({s, s, 1.0f});
    forceRecalculate = false;
}

void KVTAspectRatioScaler::ForceRecalculate() {
    forceRecalculate = true;
    Step();
}

void KVTButtonVisualDisable::setShowDisabled(bool value) {
    if (value == _showDisabled) return;
    if (value) {
        VisuallyDisableButton();
    } else {
        VisuallyEnableButton();
    }
}

void KVTButtonVisualDisable::VisuallyDisableButton() {
    auto* button = targetButton.Get();
    // A second call must stop here, or the grey colours would be saved as the originals.
    if (!button || _showDisabled) return;
    Engine::UI::ColorBlock colors = button->Colors();
    buttonNormal = colors.normalColor;
    buttonHighlighted = colors.highlightedColor;
    buttonPressed = colors.pressedColor;
    buttonSelected = colors.selectedColor;
    colors.normalColor = colors.highlightedColor = colors.pressedColor = colors.selectedColor =
        colors.disabledColor;
    button->SetColors(colors);
    _showDisabled = true;
}

void KVTButtonVisualDisable::VisuallyEnableButton() {
    auto* button = targetButton.Get();
    if (!button || !_showDisabled) return;
    // Starts from the button's present block, so a disabledColor changed in the meantime is kept.
    Engine::UI::ColorBlock colors = button->Colors();
    colors.normalColor = buttonNormal;
    colors.highlightedColor = buttonHighlighted;
    colors.pressedColor = buttonPressed;
    colors.selectedColor = buttonSelected;
    button->SetColors(colors);
    _showDisabled = false;
}

}  // namespace KVT::UI
