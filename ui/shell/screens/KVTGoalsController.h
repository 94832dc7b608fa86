#pragma once
// The goals screen as this build ships it: a titled panel with the list of
// goals the goals feature fills, the goals' play buttons and a done button.
// It is kept alive between showings; the done button dismisses it and then
// runs the done action.
//
// Element data fields: those of KVTMultiLayoutElementBase, "titleText"
// (Label id), "goalList" (object id, the goals' parent), "playButtons"
// (object id, the group of the goals' play buttons), "doneButton"
// (KVTTMPButton id). Controller: "layoutPrefabs", "bgDim".
#include <functional>

#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/manager/KVTIGoalsScreen.h"

namespace KVT::UI {

class KVTGoalsElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTGoalsElements>& t);

    Engine::Handle<Engine::UI::Label> titleText;
    Engine::Handle<Engine::Object> goalList, playButtons;
    Engine::Handle<KVTTMPButton> doneButton;
};

class KVTGoalsController : public KVTMultiLayoutUI<KVTGoalsElements>,
                           public virtual KVTIGoalsScreen,
                           public virtual KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTGoalsController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void SetDoneCallback(std::function<void()> onDone) override {
        delOnDoneButtonPressed = std::move(onDone);
    }
    void SetShouldAwardGoalsIfNeeded(bool award) override { shouldAwardGoalsIfNeeded = award; }
    void SetGoalGameDealtCallback(std::function<void()> onDealt) override {
        onGoalGameDealt = std::move(onDealt);
    }
    void SetPlayButtonsVisible(bool visible) override;
    // This screen has no award presentation of its own to skip.
    bool DoSimpleSkipOfGoalsAnimationsSequence() override { return false; }
    void OnDoneButtonPressed();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override {
        OnDoneButtonPressed();
        return true;
    }
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVTBackgroundDimmer> bgDim;
    std::function<void()> delOnDoneButtonPressed;
    std::function<void()> onGoalGameDealt;
    bool shouldAwardGoalsIfNeeded = false;
};

}  // namespace KVT::UI
