/*
 * Gives the tests a concrete screen whose presentation answers come from whichever layout element
 * is on show. The lifecycle hooks do nothing, so what a test sees comes from the base class and
 * the element. With no element on show, the parameters and the target are null and the screen does
 * not cover.
 */
#pragma once
// A screen controller as the game's screens are built: one element per
// layout from JSON templates, presented and covering as its element says.
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace UiFrameworkTest {

using namespace KVT::UI;

class DemoScreen : public KVTMultiLayoutUI<KVTMultiLayoutElementBase>,
                   public virtual KVTIPresentableUIView,
                   public KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<DemoScreen>& t) {
        // The table is retyped for the base class, which describes the fields; this class adds
        // none of its own.
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTMultiLayoutElementBase>>());
    }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return true; }
    const KVTPresentationParams* GetPresentationParams() override {
        return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams()
                                         : nullptr;
    }
    Engine::Object* GetPresentationTarget() override {
        return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget()
                                         : nullptr;
    }
    bool IsCovering() override {
        return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
    }
};

}  // namespace UiFrameworkTest
