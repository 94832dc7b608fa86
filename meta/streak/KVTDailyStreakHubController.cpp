/*
 * Holds what the hub's layouts share (the entry point, the dismissal and the wait before the
 * freeze flight) and passes calls on to them. Configure fills the layouts, then ViewWasShown
 * starts the wait, unless a screen size change came first and did so. Closing goes through
 * RunDismissalOnce to the opener's callback; the later view hooks stop the tweens and destroy the
 * object.
 */
#include "meta/streak/KVTDailyStreakHubController.h"

#include "engine/core/World.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT {

using DailyStreak::KVTDailyStreakManager;

void KVTDailyStreakHubController::Configure(DailyStreakHubEntryPoint argEntryPoint,
                                            std::function<void()> onViewDismiss) {
    entryPoint = argEntryPoint;
    onViewDismissed = std::move(onViewDismiss);
    auto* m = KVTDailyStreakManager::instance();
    // With no manager the layouts stay unfilled and the dismissal runs inside this call, so it
    // must be stored first for the opener to go on.
    if (!m) {
        RunDismissalOnce();
        return;
    }
    ForEachLayout([this](KVTDailyStreakHubElements& e) {
        e.Configure(entryPoint, true, [this] { RunDismissalOnce(); });
    });
    if (!m->hasViewedStreakHub) {
        if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "ViewedDailyStreakHub",
                                nullptr);
        m->hasViewedStreakHub = true;
    }
    m->HideUITrackerBadge();
}

void KVTDailyStreakHubController::RunDismissalOnce() {
    if (dismissed_) return;
    dismissed_ = true;
    // The flag is already set, so a callback that leads back here does nothing. The local copy
    // keeps the function alive even if it replaces onViewDismissed or destroys the hub.
    if (auto dismiss = onViewDismissed) dismiss();
}

void KVTDailyStreakHubController::DoUpdate(Common::KVTTimeVals timeVals) {
    auto* m = KVTDailyStreakManager::instance();
    if (!KVTDailyStreakManager::IsFeatureAvailable() || !m ||
        !m->ShouldUpdateActiveSubscriptionTimers())
        return;
    ForEachLayout([timeVals](KVTDailyStreakHubElements& e) { e.UpdateNoAdsTimer(timeVals); });
}

void KVTDailyStreakHubController::ViewWasShown() {
    if (!hasScreenSizeChanged) StartFreezeAnimations();
    auto* m = KVTDailyStreakManager::instance();
    if (m && m->hooks.savePreferences) m->hooks.savePreferences();
}

void KVTDailyStreakHubController::StartFreezeAnimations() {
    freezeAnimationsStarted = true;
    if (entryPoint != DailyStreakHubEntryPoint::Opening) return;
    // The handle makes a late firing harmless once the hub is gone. The layout is looked up at
    // that moment, so a switch during the wait is followed.
    Engine::Handle<KVTDailyStreakHubController> self(this);
    freezeDelay_ = std::make_shared<UI::KVTGenericTweener>(FREEZE_ANIMATION_DELAY, [self] {
        if (auto* hub = self.Get())
            if (auto* shown = hub->currentlyDisplayedElement) shown->StartFreezeUsedAnimation();
    });
    freezeDelay_->Start();
}

void KVTDailyStreakHubController::ViewWillBeDismissed() {
    if (freezeDelay_) freezeDelay_->Remove(false, false);
    ForEachLayout([](KVTDailyStreakHubElements& e) { e.CancelTweeners(); });
}

void KVTDailyStreakHubController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

bool KVTDailyStreakHubController::HandleBackButtonPressed() {
    // The back key closes the hub as its button does, so the HUD comes back
    // and whoever opened it (the start-up chain) goes on.
    RunDismissalOnce();
    return true;
}

void KVTDailyStreakHubController::HandleScreenSizeChanged(const UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    hasScreenSizeChanged = true;
    if (entryPoint != DailyStreakHubEntryPoint::Opening) return;
    if (!freezeAnimationsStarted) {
        StartFreezeAnimations();
        return;
    }
    // Once started, the animation is not replayed after a size change: the wait and the tweens
    // stop, and passing false makes Configure draw yesterday without animating it.
    if (freezeDelay_) freezeDelay_->Remove(false, false);
    ForEachLayout([this](KVTDailyStreakHubElements& e) {
        e.CancelTweeners();
        e.Configure(entryPoint, false, [this] { RunDismissalOnce(); });
    });
}

const UI::KVTPresentationParams* KVTDailyStreakHubController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTDailyStreakHubController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT
