#pragma once
// A toast on screen: one element per layout, each with a tap area, a label
// and an icon, configured from a toast request. Toasts never enter the view
// stack; the toast manager slides them in and out itself.
//
// Element data fields: "layoutType", "presentationTarget", "present",
// "dismiss", "clickableArea" (a button id), "toastLabel", "toastIcon".
// Controller data fields: "layoutPrefabs".
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/toasts/KVTToastConfig.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {

class KVTToastElement : public Engine::Component, public KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<KVTToastElement>& t);

    const KVTLayout& layoutType() const override { return _layoutType; }
    virtual void ConfigToast(const KVTToastConfig& config) { ConfigToast(config, true); }
    virtual void ConfigToast(const KVTToastConfig& config, bool sizeToSafeArea);
    virtual void SetToastText(const KVTToastConfig& config);
    virtual void SetToastImage(const KVTToastConfig& config);
    void UpdateToastYPosition();
    void SetYPosition(float y);
    const KVTPresentationParams* GetPresentationParams() { return &presentationParams; }
    Engine::Object* GetPresentationTarget() { return presentationTarget.Get(); }

    KVTLayout _layoutType;
    Engine::Handle<Engine::Object> presentationTarget;
    KVTPresentationParams presentationParams;
    Engine::Handle<Engine::UI::Button> clickableArea;
    Engine::Handle<Engine::UI::Label> toastLabel;
    Engine::Handle<Engine::UI::Image> toastIcon;
    float portraitYPosition = 0;
    float landscapeYPosition = 0;
};

class KVTToastController : public KVTMultiLayoutUI<KVTToastElement>,
                           public virtual KVTIPresentableUIView {
public:
    static void DescribeFields(Engine::FieldTable<KVTToastController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTToastElement>>());
    }

    void ConfigToast(const KVTToastConfig& config) {
        for (KVTToastElement* e : instancedLayouts) e->ConfigToast(config);
    }
    void HandleScreenSizeChanged(const KVTLayout& layout) override {
        KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
        if (currentlyDisplayedElement) currentlyDisplayedElement->UpdateToastYPosition();
    }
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
};

}  // namespace KVT::UI
