/*
 * Asks Google's availability class for a status, counts only 0 as usable and logs the text of any
 * other. IsAvailable keeps the first answer for later callers.
 */
#include "platform/android/AndroidGMSUtils.h"

#include <exception>

#include "platform/android/AndroidBridge.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform::Android {

namespace {
bool g_isAvailable = false;
// A negative answer is kept as well, including one given without a call bridge, until
// InvalidateCache makes the next IsAvailable ask again.
bool g_isCached = false;
}  // namespace

bool AndroidGMSUtils::IsAvailable() {
    if (!g_isCached) {
        g_isAvailable = IsGooglePlayServicesAvailable();
        g_isCached = true;
    }
    return g_isAvailable;
}

void AndroidGMSUtils::InvalidateCache() {
    g_isCached = false;
}

// Unlisted codes keep their number in the text: 7 gives "UNKNOWN_ERROR (Status Code: 7)".
std::string AndroidGMSUtils::StatusText(int status) {
    switch (status) {
        case 1:
            return PLAY_SERVICES_MISSING;
        case 2:
            return PLAY_SERVICES_VERSION_UPDATE_REQUIRED;
        case 3:
            return PLAY_SERVICES_DISABLED;
        case 9:
            return PLAY_SERVICES_INVALID;
        default:
            return "UNKNOWN_ERROR (Status Code: " + std::to_string(status) + ")";
    }
}

bool AndroidGMSUtils::IsGooglePlayServicesAvailable() {
    auto* bridge = KVTIAndroidCallBridge::Instance();
    if (bridge == nullptr) return false;
    KVTAndroidObject instance;
    bool available = false;
    try {
        instance = AsObject(
            bridge->CallStatic(AVAILABILITY_CLASS, "getInstance", {}, KVTAndroidKind::Object));
        // The fallback is -1 because 0 would read as available.
        const int status = AsInt(bridge->Call(instance, "isGooglePlayServicesAvailable",
                                              {AndroidBridge::Activity()}, KVTAndroidKind::Int),
                                 -1);
        if (status == 0)
            available = true;
        else
            EngineLogError("[AndroidGMSUtils] GMS Unavailable: " + StatusText(status));
    } catch (const std::exception& e) {
        EngineLogError(std::string("[AndroidGMSUtils] Failed to verify GMS availability: ") +
                       e.what());
    }
    // Placed after the catch so that the handle is also released when the status call throws.
    if (instance) bridge->Release(instance);
    return available;
}

}  // namespace KVT::Platform::Android
