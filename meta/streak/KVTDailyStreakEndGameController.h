#pragma once
// The daily streak's end-of-game view: forwards the flow to every layout and
// ends the step through its dismissal callback (after the flow, or at once
// when the screen size changes without an award message box open).
//
// The table behind it is dimmed by the view's own dimmer, which a click does
// not dismiss.
//
// Data fields: "layoutPrefabs", "bgDim" (KVTBackgroundDimmer id).
#include <functional>

#include "engine/core/Handle.h"
#include "meta/streak/KVTDailyStreakEndGameElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/screens/KVTIDailyStreakEndGameView.h"

namespace KVT {

class KVTDailyStreakEndGameController : public UI::KVTMultiLayoutUI<KVTDailyStreakEndGameElements>,
                                        public virtual UI::KVTIDailyStreakEndGameView,
                                        public virtual UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyStreakEndGameController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTDailyStreakEndGameElements>>());
        t.Field("bgDim", &KVTDailyStreakEndGameController::bgDim);
    }

    void Configure(std::function<void()> onViewDismiss) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override { CancelAnimationTweeners(false); }
    void ViewWasDismissed() override;
    // The back key is not handled by this view.
    bool HandleBackButtonPressed() override { return false; }
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    void CancelAnimationTweeners(bool screenSizeChanged);
    void HandleScreenSizeChanged(const UI::KVTLayout& currentLayout) override;
    void SetBannerAdsContainerText(const std::string& text);
    void SetBannerAdsPresentIconState(bool isPresentOpen);
    void SetBannerAdsContainerVisibility(bool visible);
    UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    std::function<void()> viewDismissCallback;
    Engine::Handle<UI::KVTBackgroundDimmer> bgDim;
};

}  // namespace KVT
