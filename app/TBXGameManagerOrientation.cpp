// The screen-orientation lock of the game manager: which turns the device may
// make by itself, from the user's setting or from a temporary lock.
#include "app/TBXGameManager.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

using Platform::KVTScreenOrientationRequest;

// Works in two steps: it sets the turns allowed, forcing a side when the UI is on the wrong axis,
// then hands control back to autorotation. The restore flag matters only when a turn is forced:
// with a portrait UI, a Landscape lock and a remembered LandscapeRight, true turns to
// LandscapeRight, while false turns to LandscapeLeft.
void TBXGameManager::LockScreenOrientation(KVTScreenOrientation orientation, bool restore) {
    if (!orientationService) return;
    // Without the callback the UI counts as landscape, so a Portrait lock forces a turn and a
    // Landscape lock does not.
    const bool portraitNow = isUIPortrait && isUIPortrait();
    switch (orientation) {
        case KVTScreenOrientation::Landscape:
            orientationService->SetAutorotation(false, false, true, true);
            if (portraitNow)
                orientationService->SetOrientation(
                    restore && restoreOrientation == KVTScreenOrientationRequest::LandscapeRight
                        ? KVTScreenOrientationRequest::LandscapeRight
                        : KVTScreenOrientationRequest::LandscapeLeft);
            break;
        case KVTScreenOrientation::Portrait:
            orientationService->SetAutorotation(true, true, false, false);
            if (!portraitNow)
                orientationService->SetOrientation(
                    restore && restoreOrientation == KVTScreenOrientationRequest::PortraitUpsideDown
                        ? KVTScreenOrientationRequest::PortraitUpsideDown
                        : KVTScreenOrientationRequest::Portrait);
            break;
        default:
            orientationService->SetAutorotation(true, true, true, true);
            break;
    }
    // The device then turns freely within the allowed set.
    orientationService->SetOrientation(KVTScreenOrientationRequest::AutoRotation);
}

void TBXGameManager::RestoreScreenToSupportedOrientation(bool restore) {
    LockScreenOrientation(GetSupportedScreenOrientation(), restore);
}

// The live orientation wins over the last forced one. With neither source the earlier value stays.
// It is read back only by a lock made with restore set to true.
void TBXGameManager::RememberRestoreOrientation() {
    if (currentScreenOrientation)
        restoreOrientation = currentScreenOrientation();
    else if (orientationService)
        restoreOrientation = orientationService->lastForced;
}

void TBXGameManager::SetSupportedScreenOrientation(KVTScreenOrientation orientation) {
    // Stored before the lock is applied, because the lock asks GetSupportedScreenOrientation() for
    // the value instead of taking it from here.
    StoreSupportedScreenOrientation(orientation);
    RestoreScreenToSupportedOrientation(false);
}

bool TBXGameManager::ShouldShowAndroidFullscreenSetting() const {
    return androidApiLevel && androidApiLevel() > 18 && DoesAppSupportAndroidFullscreenSetting() &&
           isAndroidSoftNavigationBar && isAndroidSoftNavigationBar();
}

// Has three outcomes: the stored choice where the setting is offered, fullscreen off at API level
// 18 or below with a soft navigation bar, and otherwise no call, which leaves the engine as it is.
// Level 19 without a soft bar takes that last path.
void TBXGameManager::RestoreAndroidFullscreenSetting() {
    if (!setEngineFullscreen) return;
    if (ShouldShowAndroidFullscreenSetting()) {
        setEngineFullscreen(StoredAndroidFullscreenSetting());
    } else if (androidApiLevel && androidApiLevel() <= 18 && isAndroidSoftNavigationBar &&
               isAndroidSoftNavigationBar()) {
        setEngineFullscreen(false);
    }
}

void TBXGameManager::SetAndroidFullscreenSetting(bool fullscreen) {
    StoreAndroidFullscreenSetting(fullscreen);
    RestoreAndroidFullscreenSetting();
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "FullscreenChoice", nullptr);
}

std::string TBXGameManager::GetAndroidFullscreenSettingAnalyticDescription() const {
    // Tested first, so a stored value is not reported as a choice on a device that does not offer
    // the setting.
    if (!ShouldShowAndroidFullscreenSetting()) return "Unavailable";
    return StoredAndroidFullscreenSetting() ? "On" : "Off";
}

void TBXGameManager::AndroidWindowInsetsChanged(std::string_view insets) {
    // Returns before the insets are recorded, so the same text reported again after the ad still
    // counts as a change and resizes the UI.
    if (auto* ads = KVTIAdManager::instance(); ads && ads->isShowingAd()) return;
    if (insets == androidWindowInsets) return;
    androidWindowInsets = std::string(insets);
    Action("KVTUIManager.HandleScreenResize").run();
}

void TBXGameManager::ResizeAfterTimeDelay(float delay) {
    auto* timers = dynamic_cast<Timer::KVTTimerManager*>(managers.Find("KVTTimerManager"));
    // Without the timer manager the resize is dropped, not run at once.
    if (timers == nullptr) return;
    timers->StartCountdownTimer(
        delay, [this](Timer::KVTTimerBase&) { Action("KVTUIManager.HandleScreenResize").run(); });
}

void TBXGameManager::OnEngineSplashScreenDismissed() {
    RestoreScreenToSupportedOrientation(false);
    RestoreAndroidFullscreenSetting();
}

}  // namespace KVT::Common
