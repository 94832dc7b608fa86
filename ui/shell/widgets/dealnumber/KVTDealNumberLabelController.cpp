/*
 * Drives the deal-number strip by looping over the instanced layout elements for text and
 * visibility, and by asking the displayed one for its height. When the strip is resized, the base
 * class sizes the rect, this class corrects it for landscape, and the element then shifts its
 * label.
 */
#include "ui/shell/widgets/dealnumber/KVTDealNumberLabelController.h"

namespace KVT::UI {

using Orientation = KVTLayout::LayoutOrientations;

void KVTDealNumberLabelController::SetDealNumberText(std::string_view text) {
    for (auto* e : instancedLayouts) e->SetDealNumberText(text);
}

void KVTDealNumberLabelController::SetLabelVisibility(bool visible) {
    for (auto* e : instancedLayouts) e->SetLabelVisibility(visible);
}

void KVTDealNumberLabelController::SetToggleVisibility(bool portraitVisible, bool landscapeVisible,
                                                       bool animate) {
    for (auto* e : instancedLayouts) {
        if (e->layoutType().IsOrientationMatch(Orientation::Portrait))
            e->SetToggleVisibility(portraitVisible, animate);
        if (e->layoutType().IsOrientationMatch(Orientation::Landscape))
            e->SetToggleVisibility(landscapeVisible, animate);
    }
}

float KVTDealNumberLabelController::GetLabelHeight() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetLabelHeight() : 0.0f;
}

void KVTDealNumberLabelController::UpdateRectTransformSize(KVTIMultiLayoutElementFull& element) {
    // The base sizing has to come first, because the landscape correction overwrites the vertical
    // offsets it leaves.
    KVTMultiLayoutUI::UpdateRectTransformSize(element);
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (element.constrainToSafeArea() && rect &&
        KVTUIManagerBaseCore::currentLayout().orientation == Orientation::Landscape) {
        rect->SetOffsetMin({rect->OffsetMin().x, 0.0f});
        rect->SetOffsetMax({rect->OffsetMax().x, 0.0f});
    }
    // Runs last, so the label is placed against the corrected rect.
    if (auto* label = dynamic_cast<KVTDealNumberLabelElement*>(&element))
        label->OnRectTransformSizeChanged();
}

}  // namespace KVT::UI
