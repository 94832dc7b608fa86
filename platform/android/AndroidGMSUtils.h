#pragma once
// Whether Google Play services are usable, asked once and kept.
#include <string>

namespace KVT::Platform::Android {

class AndroidGMSUtils {
public:
    static constexpr const char* PLAY_SERVICES_MISSING =
        "SERVICE_MISSING (Google Play Services is not installed)";
    static constexpr const char* PLAY_SERVICES_VERSION_UPDATE_REQUIRED =
        "SERVICE_VERSION_UPDATE_REQUIRED (Google Play Services is out of date)";
    static constexpr const char* PLAY_SERVICES_DISABLED =
        "SERVICE_DISABLED (Google Play Services is disabled)";
    static constexpr const char* PLAY_SERVICES_INVALID =
        "SERVICE_INVALID (The version of Google Play Services on this device is not authentic)";
    static constexpr const char* AVAILABILITY_CLASS =
        "com.google.android.gms.common.GoogleApiAvailability";

    static bool IsAvailable();
    static bool IsGooglePlayServicesAvailable();
    static void InvalidateCache();
    // The log text of a status other than 0.
    static std::string StatusText(int status);
};

}  // namespace KVT::Platform::Android
