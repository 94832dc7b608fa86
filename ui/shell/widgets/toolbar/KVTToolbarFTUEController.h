#pragma once
// The two-step tutorial that teaches that the toolbar slides away and comes
// back: the first tap on the target area hides the toolbar and shows the
// second instruction, the second tap shows the toolbar again and closes the
// popup. The back key is taken and does nothing; a screen change closes it.
//
// Element data fields: those of the layout element base, "instructionText"
// (a Label id), "targetTouchArea" (a Button id), "darkeningArea" (an Image
// id). Controller data fields: "layoutPrefabs", "textStage1", "textStage2"
// (text key names such as "KVT.NAME").
#include <functional>
#include <string>

#include "content/localization/LocString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {

class KVTToolbarFTUEElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTToolbarFTUEElements>& t);

    void SetDisplayText(const std::string& text);
    // The target area's click listeners are replaced by the callback.
    void SetAdvanceAreaCallback(std::function<void()> callback);

    Engine::Handle<Engine::UI::Label> instructionText;
    Engine::Handle<Engine::UI::Button> targetTouchArea;
    Engine::Handle<Engine::UI::Image> darkeningArea;
};

class KVTToolbarFTUEController : public KVTMultiLayoutUI<KVTToolbarFTUEElements>,
                                 public virtual KVTIPresentableUIView {
public:
    enum class TutorialSteps { Stage1 = 0, Stage2 = 1 };

    static void DescribeFields(Engine::FieldTable<KVTToolbarFTUEController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    // Closes the popup instead of switching its layout.
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;
    void SetFTUEAdvancedCallback(std::function<void()> action) {
        advanceCallback = std::move(action);
    }
    void SetScreenDarkeningHeight(float y);
    void HandleTargetAreaTapped();
    TutorialSteps currentStep() const { return _currentStep; }

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return true; }
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

    Content::LocString textStage1;
    Content::LocString textStage2;
    std::function<void()> advanceCallback;

private:
    void Dismiss();
    void ShowText(const Content::LocString& text);

    TutorialSteps _currentStep = TutorialSteps::Stage1;
};

}  // namespace KVT::UI
