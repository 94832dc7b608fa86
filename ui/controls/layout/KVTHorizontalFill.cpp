/*
 * Position ties the anchors and pivot to the same edge, so the bar grows away from it, and Redraw
 * then derives visibility and width from the fill amount. OnFrame runs both after the component is
 * enabled, its size changes or its parent is swapped, while SetFillAmount runs Redraw alone and at
 * once. Code that changes a plain field such as minimumWidth has to set needsUpdate for the next
 * frame to apply it.
 */
#include "ui/controls/layout/KVTHorizontalFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Object.h"

namespace KVT::UI {

using Engine::UI::RectTransform;

void KVTHorizontalFill::DescribeFields(Engine::FieldTable<KVTHorizontalFill>& t) {
    t.Field("fillDirection", &KVTHorizontalFill::fillDirection)
        .Property("fillAmount", &KVTHorizontalFill::FillAmount, &KVTHorizontalFill::SetFillAmount)
        .Field("minimumWidth", &KVTHorizontalFill::minimumWidth)
        .Field("displayIfZero", &KVTHorizontalFill::displayIfZero)
        .Field("padding", &KVTHorizontalFill::padding)
        .Field("image", &KVTHorizontalFill::image);
}

void KVTHorizontalFill::SetFillAmount(float amount) {
    if (amount == fillAmount) return;
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
    Redraw();
}

void KVTHorizontalFill::ApplyMaterialToBar(std::shared_ptr<Engine::Material> material) {
    if (Engine::UI::Image* bar = FillImage()) bar->SetMaterial(std::move(material));
}

Engine::UI::Image* KVTHorizontalFill::FillImage() {
    if (Engine::UI::Image* set = image.Get()) return set;
    return GetObject().Find<Engine::UI::Image>();
}

void KVTHorizontalFill::OnEnabled() {
    needsUpdate = true;
}

void KVTHorizontalFill::OnFrame() {
    if (parentSeen.Get() != GetObject().Parent()) {
        parentSeen = Engine::Handle<Engine::Object>(GetObject().Parent());
        needsUpdate = true;
    }
    if (!needsUpdate) return;
    // Cleared before Position, so a size change reported while it runs is handled on the next
    // frame instead of being lost.
    needsUpdate = false;
    Position();
}

void KVTHorizontalFill::Redraw() {
    Engine::UI::Image* bar = FillImage();
    auto* rect = GetObject().Find<RectTransform>();
    Engine::Object* parentObject = GetObject().Parent();
    auto* parent = parentObject ? parentObject->Find<RectTransform>() : nullptr;
    if (bar == nullptr || rect == nullptr || parent == nullptr) return;
    const float parentWidth = parent->GetRect().width;
    const float shown = parentWidth * fillAmount - static_cast<float>(padding.Horizontal());
    if (std::fabs(shown) <= std::numeric_limits<float>::denorm_min() && !displayIfZero) {
        bar->SetEnabled(false);
        return;
    }
    bar->SetEnabled(true);
    // The x anchors coincide, so x is the width itself: with a minimum of 20 in a parent 200 wide,
    // a fill of 0.5 gives 20 + 180 * 0.5 = 110. The y anchors span the parent, so the negative y
    // takes the vertical padding off the height.
    rect->SetSizeDelta({minimumWidth + (parentWidth - minimumWidth) * fillAmount,
                        -static_cast<float>(padding.Vertical())});
}

void KVTHorizontalFill::Position() {
    auto* rect = GetObject().Find<RectTransform>();
    if (rect == nullptr) return;
    if (fillDirection == KVTHorizontalFillDirection::LeftToRight) {
        rect->SetPivot({0, 0});
        rect->SetAnchors({0, 0}, {0, 1});
    } else {
        rect->SetPivot({1, 0});
        rect->SetAnchors({1, 0}, {1, 1});
    }
    rect->SetAnchoredPosition(
        {static_cast<float>(padding.left), static_cast<float>(padding.bottom)});
    Redraw();
}

}  // namespace KVT::UI
