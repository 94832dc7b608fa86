#pragma once
// The desktop stand-in of the maker's Android plug-in. Device facts come from
// the device settings; shared preferences live in files of a folder (see
// KVTDesktopSharedPreferences); the launch link is the one given on the
// command line. The settings pages, the developer options screen and the
// process killer have nothing to act on here and do nothing; the app-set id
// is a random id of the install; there are no
// databases. DebugCrashApp aborts the process, as the plug-in crashes the app.
#include <string>

#include "platform/android/KVTDesktopDeviceSettings.h"
#include "platform/android/KVTIAndroidPlugin.h"

namespace KVT::Platform::Android {

class KVTDesktopAndroidPlugin : public KVTIAndroidPlugin {
public:
    // The file name (without ".json") of the default shared preferences.
    static constexpr std::string_view DEFAULT_SHARED_PREFERENCES = "default_shared_preferences";

    KVTDesktopAndroidPlugin(KVTDesktopDeviceSettings settings, std::string sharedPreferencesFolder,
                            std::string launchUrl);

    bool HasPermission(std::string_view permission) override;
    bool ShouldAskForPermission(std::string_view permission) override;
    std::string GetWindowInsets() override { return settings_.windowInsets; }
    void OpenAppSettingsPage() override {}
    void OpenAppNotificationsPage() override {}
    bool IsSoftNavigationBar() override { return settings_.softNavigationBar; }
    std::string GetUserAgentString() override { return settings_.userAgent; }
    bool IsDontKeepActivitiesOn() override { return settings_.dontKeepActivities; }
    void OpenDeveloperOptionsScreen() override {}
    bool isDeviceGo() override { return settings_.lowMemoryDevice; }
    std::shared_ptr<const KVTIAndroidSharedPreferences> GetSharedPreferences(
        std::string_view name) override;
    std::optional<std::string> GetSharedPreferencesStringSanitized(std::string_view name,
                                                                   std::string_view key) override;
    void ClearSharedPreferences(std::string_view name) override;
    void ClearDefaultSharedPreferences() override;
    void SetDefaultSharedPreferencesString(std::string_view key, std::string_view value) override;
    bool IsRunningOnChromeOS() override { return settings_.chromeOS; }
    [[noreturn]] void DebugCrashApp() override;
    std::optional<std::string> GetUserCountryCode(bool useLocaleOnly) override;

    void CreateProcessKiller(float, bool) override {}
    std::string GetLaunchURL() override { return launchUrl_; }
    // A random id drawn on first use and kept in the plug-in's "app_set_id"
    // preferences, so it lasts as long as the install; scope the app.
    void GetAppSetIdInfo(std::function<void(std::string id, int scope)> onSuccess,
                         std::function<void()> onFailure) override;
    static constexpr std::string_view APP_SET_ID_PREFERENCES = "app_set_id";
    static constexpr std::string_view APP_SET_ID_KEY = "appSetId";
    std::optional<std::string> GetDatabaseQueryData(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void DeleteDatabase(std::string_view) override {}

    const KVTDesktopDeviceSettings& settings() const { return settings_; }

private:
    KVTDesktopDeviceSettings settings_;
    std::string sharedPreferencesFolder_;
    std::string launchUrl_;
};

// The value of "--launch-url URL" or "--launch-url=URL" among the program's
// arguments (the last one given); empty when there is none.
std::string LaunchUrlFromArguments(int argc, const char* const* argv);

}  // namespace KVT::Platform::Android
