#pragma once
// The small screen over the puzzle view during an award: a close and a
// preview button in a container that shows once a puzzle is complete. The
// back key is taken and does nothing; the screen destroys itself once
// dismissed.
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id); of the
// elements: "buttonsContainer", "cancelButton", "previewButton".
#include <functional>

#include "engine/core/Handle.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTTMPButton;
class KVTToggleableContainer;

class KVTPuzzleViewElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTPuzzleViewElements>& t);

    Engine::Handle<KVTToggleableContainer> buttonsContainer;
    Engine::Handle<KVTTMPButton> cancelButton;
    Engine::Handle<KVTTMPButton> previewButton;

    // Hides the buttons at once.
    void Init();
    // Listeners accumulate.
    void SetCancelButtonAction(std::function<void()> action);
    void SetPreviewButtonAction(std::function<void()> action);
    void SetButtonsVisiblity(bool visible, bool animate);
};

class KVTPuzzleViewController : public KVTMultiLayoutUI<KVTPuzzleViewElements>,
                                public virtual KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTPuzzleViewController>& t);

    void SetCancelButtonAction(std::function<void()> action);
    void SetPreviewButtonAction(std::function<void()> action);
    void SetButtonsVisiblity(bool visible, bool animate);

    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return true; }
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

    Engine::Handle<KVTBackgroundDimmer> _dimmer;
};

}  // namespace KVT::UI
