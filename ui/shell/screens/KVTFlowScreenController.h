#pragma once
// The base of the feature screens the UI manager's flows show on the view
// stack: texts and button actions reach every layout's element, the back key
// runs the close action (or is only taken when there is none), and the
// screen destroys itself once dismissed.
//
// Data fields: "layoutPrefabs".
#include <functional>
#include <string>

#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/screens/KVTFlowScreenElements.h"

namespace KVT::UI {

class KVTFlowScreenController : public KVTMultiLayoutUI<KVTFlowScreenElements>,
                                public virtual KVTIPresentableUIView {
public:
    using ButtonSlot = KVTFlowScreenElements::ButtonSlot;

    static void DescribeFields(Engine::FieldTable<KVTFlowScreenController> t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTFlowScreenElements>>());
    }

    void SetTitle(const std::string& text);
    void SetBody(const std::string& text);
    // Replaces the button's earlier action on every element; the close
    // button's action also answers the back key.
    void SetButtonAction(ButtonSlot slot, std::function<void()> action);
    // Runs a button's action as a tap would.
    void Press(ButtonSlot slot);

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

private:
    std::function<void()> closeAction_;
};

}  // namespace KVT::UI
