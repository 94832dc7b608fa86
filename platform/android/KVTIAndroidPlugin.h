#pragma once
// The maker's Android plug-in: the static methods of its utilities class
// KVTUtils, its process killer, its launch-link access (KVTLaunchActivity)
// and its database access (KVTDatabaseQuery). Any method may throw
// KVTAndroidException for a failure on the Android side.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/android/KVTIAndroidSharedPreferences.h"

namespace KVT::Platform::Android {

class KVTIAndroidPlugin {
public:
    virtual ~KVTIAndroidPlugin() = default;

    // --- KVTUtils ---
    virtual bool HasPermission(std::string_view permission) = 0;
    virtual bool ShouldAskForPermission(std::string_view permission) = 0;
    virtual std::string GetWindowInsets() = 0;
    virtual void OpenAppSettingsPage() = 0;
    virtual void OpenAppNotificationsPage() = 0;
    virtual bool IsSoftNavigationBar() = 0;
    virtual std::string GetUserAgentString() = 0;
    virtual bool IsDontKeepActivitiesOn() = 0;
    virtual void OpenDeveloperOptionsScreen() = 0;
    // The low-memory ("Go") edition of Android.
    virtual bool isDeviceGo() = 0;
    virtual std::shared_ptr<const KVTIAndroidSharedPreferences> GetSharedPreferences(
        std::string_view name) = 0;
    // The stored text Base64-encoded; none when the file lacks the key.
    virtual std::optional<std::string> GetSharedPreferencesStringSanitized(
        std::string_view name, std::string_view key) = 0;
    virtual void ClearSharedPreferences(std::string_view name) = 0;
    virtual void ClearDefaultSharedPreferences() = 0;
    virtual void SetDefaultSharedPreferencesString(std::string_view key,
                                                   std::string_view value) = 0;
    virtual bool IsRunningOnChromeOS() = 0;
    // Makes the app crash on purpose (a debug tool).
    virtual void DebugCrashApp() = 0;
    // Two-letter country code of the device (or of its locale only); none
    // when the device gives none.
    virtual std::optional<std::string> GetUserCountryCode(bool useLocaleOnly) = 0;

    // --- KVTProcessKiller ---
    // Made per activity; it lives on inside the plug-in.
    virtual void CreateProcessKiller(float timeInSeconds, bool enableLogging) = 0;

    // --- KVTLaunchActivity ---
    // The link that launched the app; empty when there was none.
    virtual std::string GetLaunchURL() = 0;

    // --- Google Play services: the app-set id ---
    // Asks for the app-set id and its scope (1 the app, 2 the developer).
    // Exactly one of the two answers runs, perhaps later and on another thread.
    virtual void GetAppSetIdInfo(std::function<void(std::string id, int scope)> onSuccess,
                                 std::function<void()> onFailure) = 0;

    // --- KVTDatabaseQuery ---
    // The query's answer as numbers separated by spaces; none when the
    // database or its answer is missing.
    virtual std::optional<std::string> GetDatabaseQueryData(std::string_view database,
                                                            std::string_view query) = 0;
    virtual void DeleteDatabase(std::string_view database) = 0;
};

}  // namespace KVT::Platform::Android
