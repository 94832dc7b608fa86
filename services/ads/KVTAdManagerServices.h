#pragma once
// What the ad manager asks of the app around it that has no interface in the
// framework: the connection, the device options, the privacy designation, the
// screen orientation, the ad loading overlay, the game statistics' video
// counter and the banner name of the view on top. The composition fills the
// ones it has; an empty one reads as the neutral answer noted.
#include <functional>
#include <string>

namespace KVT::Common {

struct KVTAdManagerServices {
    enum class UserDataRightsDesignation : int { NONE = 0, GDPR = 1, CCPA = 2, ROW = 3 };

    std::function<bool()> isInternetAvailable;          // empty: the device's own answer
    std::function<bool()> isDontKeepActivitiesEnabled;  // empty: false
    // The prompt to turn that device option off; onDismissed when it closes.
    std::function<void(std::function<void()> onDismissed)> showDisableDontKeepActivitiesPrompt;
    std::function<UserDataRightsDesignation()> userDataRightsDesignation;  // empty: NONE
    std::function<bool()> ccpaHasUserOptedOut;                             // empty: false
    std::function<bool()> isFreshInstall;                                  // empty: false
    std::function<bool()> isAudioEnabled;         // empty: the game manager's setting
    std::function<std::string()> connectionType;  // empty: "Unknown"
    // The orientation steps of the game manager around an ad.
    std::function<void()> rememberRestoreOrientation;
    std::function<void()> lockScreenOrientationAuto;
    std::function<void()> restoreScreenToSupportedOrientation;
    // The full-screen ad loading overlay; empty: it is missing.
    std::function<void(bool active)> setAdLoadingOverlayActive;
    // Adds one to the game statistics' "LifetimeRVWatched".
    std::function<void()> addLifetimeRVWatched;
    // The banner tracking name of the view on top when it hosts banners.
    std::function<std::string()> topViewBannerTrackingName;  // empty: none
};

}  // namespace KVT::Common
