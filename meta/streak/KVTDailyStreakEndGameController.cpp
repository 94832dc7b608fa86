/*
 * Runs the end-of-game streak step over several layouts and reports its end through one stored
 * callback. Configure must come before ViewWillBeShown, because it stores that callback and
 * prepares the layouts whose animations are then started. Dismissal and a change of screen size
 * both cancel the running animations, and the latter may also end the step.
 */
#include "meta/streak/KVTDailyStreakEndGameController.h"

#include "engine/core/World.h"
#include "meta/streak/KVTDailyStreakManager.h"

namespace KVT {

using DailyStreak::KVTDailyStreakManager;

void KVTDailyStreakEndGameController::Configure(std::function<void()> onViewDismiss) {
    // The callback is stored before the manager is checked, because without a manager the step
    // ends right here by calling it.
    viewDismissCallback = std::move(onViewDismiss);
    if (!KVTDailyStreakManager::instance()) {
        if (viewDismissCallback) viewDismissCallback();
        return;
    }
    ForEachLayout([](KVTDailyStreakEndGameElements& e) { e.Configure(); });
}

void KVTDailyStreakEndGameController::ViewWillBeShown() {
    auto* m = KVTDailyStreakManager::instance();
    if (m && m->hooks.showHUD) m->hooks.showHUD();
    if (m && m->hooks.dismissWinAnimationCollectionPopup)
        m->hooks.dismissWinAnimationCollectionPopup();
    // The dismissal ends the step once: the flow of the displayed layout calls it.
    auto callback = viewDismissCallback;
    ForEachLayout([callback](KVTDailyStreakEndGameElements& e) {
        e.StartAnimations([callback, &e] {
            // Each layout gets its own completion, but only one whose object is active when its
            // flow ends passes it on.
            if (e.GetObject().IsActiveSelf() && callback) callback();
        });
    });
    GetObject().SetAsLastSibling();
}

void KVTDailyStreakEndGameController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

const UI::KVTPresentationParams* KVTDailyStreakEndGameController::GetPresentationParams() {
    // Both presentation getters answer from the displayed layout, and with null while there is
    // none.
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTDailyStreakEndGameController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

void KVTDailyStreakEndGameController::CancelAnimationTweeners(bool screenSizeChanged) {
    ForEachLayout([screenSizeChanged](KVTDailyStreakEndGameElements& e) {
        e.CancelTweeners(screenSizeChanged);
    });
    // The awards still pending are dropped with the animations. The layouts are cancelled first,
    // so none is left running on flags that have changed.
    if (auto* m = KVTDailyStreakManager::instance()) {
        m->pendingFreezeAward = false;
        m->pendingSubscriptionAward = false;
    }
}

void KVTDailyStreakEndGameController::HandleScreenSizeChanged(const UI::KVTLayout& currentLayout) {
    // The base class handles the new layout first; the animations are cancelled after that, on
    // every layout.
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    CancelAnimationTweeners(true);
    auto* m = KVTDailyStreakManager::instance();
    const bool messageOpen =
        m && m->hooks.isAwardMessageBoxOpen && m->hooks.isAwardMessageBoxOpen();
    // The cancelled flow can't be relied on to report its end, so the step is ended here unless a
    // message box is open.
    if (!messageOpen && viewDismissCallback) viewDismissCallback();
}

void KVTDailyStreakEndGameController::SetBannerAdsContainerText(const std::string& text) {
    ForEachLayout([&text](KVTDailyStreakEndGameElements& e) { e.SetBannerAdsContainerText(text); });
}

void KVTDailyStreakEndGameController::SetBannerAdsPresentIconState(bool isPresentOpen) {
    ForEachLayout([isPresentOpen](KVTDailyStreakEndGameElements& e) {
        e.SetBannerAdsPresentIconState(isPresentOpen);
    });
}

void KVTDailyStreakEndGameController::SetBannerAdsContainerVisibility(bool visible) {
    ForEachLayout([visible](KVTDailyStreakEndGameElements& e) {
        e.SetBannerAdsContainerVisibility(visible);
    });
}

}  // namespace KVT
