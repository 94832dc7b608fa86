/*
 * Maps the data field names to the element's labels and buttons, and gives the controller one
 * lookup from slot to button.
 */
#include "ui/shell/screens/KVTFlowScreenElements.h"

namespace KVT::UI {

void KVTFlowScreenElements::DescribeFields(Engine::FieldTable<KVTFlowScreenElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTFlowScreenElements;
    t.Field("title", &E::title)
        .Field("body", &E::body)
        .Field("closeButton", &E::closeButton)
        .Field("primaryButton", &E::primaryButton)
        .Field("secondaryButton", &E::secondaryButton);
}

// The result is null when the slot's handle resolves to no button, so callers must check it before
// use.
Engine::UI::Button* KVTFlowScreenElements::GetButton(ButtonSlot slot) const {
    switch (slot) {
        case ButtonSlot::Close:
            return closeButton.Get();
        case ButtonSlot::Primary:
            return primaryButton.Get();
        case ButtonSlot::Secondary:
            return secondaryButton.Get();
    }
    return nullptr;
}

}  // namespace KVT::UI
