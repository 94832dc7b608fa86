/*
 * Implements one layout's deal-number strip by passing text and visibility on to the label and the
 * toggle container, either of which may be absent. After a resize it asks a shared rule for the
 * label's left offset, based on device type, orientation and screen size.
 */
#include "ui/shell/widgets/dealnumber/KVTDealNumberLabelElement.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/tablebars/KVTTableBarRules.h"

namespace KVT::UI {

void KVTDealNumberLabelElement::DescribeFields(Engine::FieldTable<KVTDealNumberLabelElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("label", &KVTDealNumberLabelElement::label)
        .Field("toggleContainer", &KVTDealNumberLabelElement::toggleContainer);
}

void KVTDealNumberLabelElement::SetDealNumberText(std::string_view text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void KVTDealNumberLabelElement::SetToggleVisibility(bool visible, bool animate) {
    if (auto* container = toggleContainer.Get()) {
        // Binding comes before the visibility call, so the container is already bound when an
        // animation starts.
        KVTShellWidgetsHost::BindToViewStack(*container);
        container->SetVisibility(visible, animate, {});
    }
}

void KVTDealNumberLabelElement::SetLabelVisibility(bool visible) {
    // Disables the label alone and leaves its object active. GetLabelHeight does not look at this
    // state.
    if (auto* l = label.Get()) l->SetEnabled(visible);
}

void KVTDealNumberLabelElement::OnRectTransformSizeChanged() {
    auto* l = label.Get();
    auto* rect = l ? Engine::UI::RectTransform::Of(l->GetObject()) : nullptr;
    if (!rect) return;
    const auto& screen = GetWorld().GetScreen();
    const auto* stack = KVTShellWidgetsHost::ViewStack();
    // Without a view stack the screen size decides, and a square screen counts as portrait.
    const bool portrait = stack ? stack->isPortrait() : screen.Height() >= screen.Width();
    const auto left = DealNumberLabelLeftOffset(KVTShellWidgetsHost::IsTablet(), portrait,
                                                static_cast<float>(screen.Width()),
                                                static_cast<float>(screen.Height()));
    // When the rule gives no value the label keeps its present left offset.
    if (left) rect->SetOffsetMin({*left, rect->OffsetMin().y});
}

float KVTDealNumberLabelElement::GetLabelHeight() const {
    const auto* l = label.Get();
    const auto* rect = l ? Engine::UI::RectTransform::Of(l->GetObject()) : nullptr;
    return rect ? rect->Size().y : 0.0f;
}

}  // namespace KVT::UI
