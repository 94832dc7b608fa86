#pragma once
// The customize preview: a background, card faces and a card back shown
// together as the table would show them. It neither applies nor saves: its
// set, cancel and back buttons call back to the opener.
//
// Data fields: "layoutPrefabs" (element templates).
#include <functional>
#include <memory>

#include "meta/customize/KVTCustomizePreviewElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/shell/screens/KVTICustomizePreview.h"

namespace KVT::UI {

class KVTCustomizePreviewController : public KVTPresentedMultiLayoutUI<KVTCustomizePreviewElements>,
                                      public KVTICustomizePreview,
                                      public virtual KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTCustomizePreviewController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTCustomizePreviewElements>>());
    }
    // The name of a type as analytics reports it ("Background").
    static const char* PreviewTypeName(PreviewType type);

    void Configure(PreviewType type, std::shared_ptr<Common::KVTBackgroundDefinition> bg,
                   std::shared_ptr<Common::KVTCardFaceDefinition> cardFace,
                   std::shared_ptr<Common::KVTCardBackDefinition> cardBack) override;
    void SetCancelButtonCB(std::function<void()> callback) override {
        onCancelCB = std::move(callback);
    }
    void SetSetButtonCB(std::function<void()> callback) override { onSetCB = std::move(callback); }
    void SetPreviewElementsVisibility(bool background, bool cardFaces, bool cardBacks) override;
    PreviewType GetCurrentMode() const override { return currentMode; }
    void OnCancel() {
        if (onCancelCB) onCancelCB();
    }
    void OnSet() {
        if (onSetCB) onSetCB();
    }

    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        OnCancel();
        return true;
    }
    bool IsCovering() override {
        return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
    }

    std::function<void()> onCancelCB, onSetCB;
    PreviewType currentMode = PreviewType::None;
};

}  // namespace KVT::UI
