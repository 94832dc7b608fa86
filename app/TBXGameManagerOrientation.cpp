// The screen-orientation lock of the game manager: which turns the device may
// make by itself, from the user's setting or from a temporary lock.
#include "app/TBXGameManager.h"

namespace KVT::Common {

using Platform::KVTScreenOrientationRequest;

void TBXGameManager::LockScreenOrientation(KVTScreenOrientation orientation, bool restore) {
    if (!orientationService) return;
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

void TBXGameManager::RememberRestoreOrientation() {
    if (currentScreenOrientation)
        restoreOrientation = currentScreenOrientation();
    else if (orientationService)
        restoreOrientation = orientationService->lastForced;
}

void TBXGameManager::SetSupportedScreenOrientation(KVTScreenOrientation orientation) {
    StoreSupportedScreenOrientation(orientation);
    RestoreScreenToSupportedOrientation(false);
}

}  // namespace KVT::Common
