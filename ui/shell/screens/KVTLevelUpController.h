#pragma once
// The level-up view: the level reached, its reward and a continue button
// that confirms it. Only the button closes it.
//
// Element data fields: those of KVTMultiLayoutElementBase, "levelText",
// "rewardText" (Label ids), "continueButton" (KVTTMPButton id). Controller:
// "layoutPrefabs", "bgDim".
#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/manager/KVTILevelUpView.h"

namespace KVT::UI {

class KVTLevelUpElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTLevelUpElements>& t);

    Engine::Handle<Engine::UI::Label> levelText, rewardText;
    Engine::Handle<KVTTMPButton> continueButton;
};

class KVTLevelUpController : public KVTMultiLayoutUI<KVTLevelUpElements>,
                             public virtual KVTILevelUpView,
                             public virtual KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTLevelUpController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void SetData(int newLevel, const std::string& rewardText,
                 std::function<void()> onDone) override;
    // The continue button: runs the done action once.
    void Confirm();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return true; }
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVTBackgroundDimmer> bgDim;

private:
    std::function<void()> done;
};

}  // namespace KVT::UI
