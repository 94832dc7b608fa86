#pragma once
// The daily streak's hub: opened from the tracker (entry point PlayMenu) or
// at start-up the day after a freeze was spent (Opening), when it animates
// the freeze onto yesterday's day 1.5 s after it is shown. Closing it, by
// its button or the back key, runs the dismissal it was configured with once.
// A layout that covers the screen hides the views under it (they stop while
// it shows).
//
// Data fields: "layoutPrefabs".
#include <functional>

#include "meta/streak/KVTDailyStreakHubElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/screens/KVTIDailyStreakHubView.h"

namespace KVT {

class KVTDailyStreakHubController : public UI::KVTMultiLayoutUI<KVTDailyStreakHubElements>,
                                    public virtual UI::KVTIDailyStreakHubView,
                                    public UI::KVTIFullScreenCover {
public:
    using DailyStreakHubEntryPoint = KVTDailyStreakHubElements::EntryPoint;
    static constexpr float FREEZE_ANIMATION_DELAY = 1.5f;

    static void DescribeFields(Engine::FieldTable<KVTDailyStreakHubController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTDailyStreakHubElements>>());
    }

    void Configure(DailyStreakHubEntryPoint argEntryPoint,
                   std::function<void()> onViewDismiss) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void StartFreezeAnimations();
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    void HandleScreenSizeChanged(const UI::KVTLayout& currentLayout) override;
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() override {
        return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
    }

    DailyStreakHubEntryPoint entryPoint = DailyStreakHubEntryPoint::PlayMenu;
    bool freezeAnimationsStarted = false;
    bool hasScreenSizeChanged = false;
    std::function<void()> onViewDismissed;

private:
    // Runs the dismissal once, whichever of the close button and the back key comes first.
    void RunDismissalOnce();
    bool dismissed_ = false;
    UI::KVTTweenerPtr freezeDelay_;
};

}  // namespace KVT
