#pragma once
// The full-screen preview of a customization choice: its set button applies
// the choice, its close button (and the back key) cancels.
#include <functional>

#include "ui/shell/flows/KVTCustomizationApply.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTCustomizePreviewController : public KVTFlowScreenController {
public:
    using PreviewType = KVTCustomizeMode;

    static void DescribeFields(Engine::FieldTable<KVTCustomizePreviewController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    void Configure(PreviewType argMode, KVTCustomizationChoice argChoice) {
        mode = argMode;
        choice = std::move(argChoice);
    }
    void SetSetAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Primary, std::move(a));
    }
    void SetCancelAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Close, std::move(a));
    }

    PreviewType mode = PreviewType::None;
    KVTCustomizationChoice choice;
    // Set once the choice is being applied: a second press does nothing.
    bool applying = false;
};

}  // namespace KVT::UI
