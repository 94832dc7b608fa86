#pragma once
// The platform family of KVTUtil: every call into Android (its own classes or
// the maker's plug-in, reached through KVTAndroidBridge), and the engine's
// facts about the device. Facts that cannot change while the app runs are
// cached on their first successful read. Failures on the Android side are
// raised to the caller as KVTAndroidException, except where a function says
// otherwise. Outside a device (nothing installed in the bridge) the calls give
// their neutral answers (false, empty, 0 or none) and cache nothing.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/KVTIAndroidSharedPreferences.h"
#include "platform/android/KVTIAndroidSystem.h"

namespace KVT::Common::KVTUtil {

// The plug-in's package and its utilities class.
inline constexpr std::string_view KVT_ANDROID_PLUGIN_NAMESPACE = "com.kvt.androidplugin";
inline constexpr std::string_view KVT_ANDROID_NATIVE_UTILS_CLASS = "com.kvt.androidplugin.KVTUtils";
inline constexpr int NUM_MB_IN_GB = 1024;

enum class CompiledPlatform : int { Android = 0 };

// --- The plug-in's KVTUtils ---
bool HasAndroidPermission(std::string_view argPermission);
bool ShouldAskForAndroidPermission(std::string_view argPermission);
std::string GetAndroidWindowInsets();
void OpenAppSettingsPage();
void OpenAppNotificationsPage();
bool IsAndroidSoftNavigationBar();
std::string GetUserAgentString();
bool IsDontKeepActivitiesEnabled();
void OpenAndroidDeveloperOptionsScreen();
// Asked until one ask succeeds; false outside a device.
bool IsAndroidGoDevice();
// Null outside a device. Release the object when done with it.
std::shared_ptr<const Platform::Android::KVTIAndroidSharedPreferences> GetAndroidSharedPreferences(
    std::string_view preferencesName);
// The stored text decoded from the plug-in's Base64 (none, logged, when it
// cannot be decoded); defaultValue when the file lacks the key; none outside a
// device.
std::optional<std::string> GetAndroidSharedPreferencesStringSanitized(
    std::string_view preferencesName, std::string_view keyName, std::string_view defaultValue);
void ClearAndroidSharedPreferences(std::string_view preferencesName);
void ClearAndroidDefaultSharedPreferences();
void SetAndroidDefaultSharedPreferencesString(std::string_view keyName, std::string_view keyValue);
// Asked until one ask succeeds.
bool IsRunningOnChromeOS();
void DebugCrashApp();

// --- The plug-in's other classes ---
void AndroidCreateProcessKiller(float timeInSeconds, bool enableLogging);
std::string GetLaunchUrl();
// Rows of expectedColumnCount integers; none when the answer is missing or
// empty, an empty list when its numbers do not fill whole rows.
std::optional<std::vector<std::vector<std::int32_t>>> GetAndroidDatabaseQueryData(
    std::string_view databaseName, std::string_view queryString, int expectedColumnCount);
void DeleteAndroidDatabase(std::string_view databaseName);

// --- Android's own classes ---
// The current activity's services; null outside a device.
Platform::Android::KVTIAndroidSystem* AndroidGetCurrentActivity();
void AndroidMoveTaskToBack();
int AndroidGetVersionCode();
// Read once; empty when Android gives none.
std::string GetAndroidID();
// Build.BRAND and Build.DEVICE as "{0} {1}"; read until one read succeeds.
std::string GetAndroidDeviceType();
std::string GetAndroidDeviceModel();
// The API level as decimal text; read until one read succeeds.
std::string GetAndroidSDKVersion();
// 0 when the API level text is no integer.
int GetAndroidSDKVersionInt();
// Read once: a failed first read leaves the empty text for good.
std::string GetAndroidOSVersionString();
// Empty when there is no default locale.
std::string GetLocaleLanguageCode();
// Asked again while the answer is empty.
std::string GetAndroidFilesDir();
// The last removable, non-emulated external folder, else the last emulated
// one, else empty; a failure is logged and gives empty.
std::string GetAndroidExternalFilesDirectory();
// False for an empty id and when asking for the launch intent fails. Off a
// device both ask the installed KVTIPackageManager (none: nothing installed).
bool ApplicationInstalled(std::string_view gameIdentifier);
// False on any failure, an id without a launch intent included.
bool LaunchAndroidAppFromBundleId(std::string_view argBundleId);
// Through the chooser titled with the framework text SEND_MAIL_CHOOSER_TITLE.
void OpenEmail(std::string_view address, std::string_view subject, std::string_view body);

// --- Engine facts and fixed answers ---
std::string GetEngineDeviceModel();
std::string GetCPUArchitecture();
int GetDeviceRAMSize();
std::string GetGraphicsDeviceType();
bool IsInternetAvailable();
// The app's files folder, else the engine's persistent data folder.
std::string GetPersistentDataPath();
// The URL scheme is not used on this platform.
bool IsAppInstalled(std::string_view bundleId, std::string_view urlScheme);
// The store page of a package id.
inline constexpr std::string_view GetAppStoreLaunchUrlFormatString() {
    return "market://details?id={0}";
}
inline constexpr CompiledPlatform GetCompiledPlatform() {
    return CompiledPlatform::Android;
}
inline constexpr bool IsCloudStorageAvailable() {
    return false;
}
inline constexpr bool IsEnterpriseBuild() {
    return false;
}
// No signing type on this platform.
inline std::optional<std::string> GetSigningType() {
    return std::nullopt;
}
inline std::string GetAppleIFV() {
    return {};
}
// Does nothing on this platform (the store page of a product opens only
// where the platform has an in-app store sheet).
inline void OpenStoreProductPage(std::string_view /*argITunesProductIdentifier*/,
                                 std::string_view /*argSKAdNetworkParamsJson*/) {}
// Quits the application.
void DebugKillApplication();

// Forgets every cached device fact, as at process start (for tests, and for a
// host that installs a different device).
void ResetPlatformCaches();

}  // namespace KVT::Common::KVTUtil
