#include "foundations/engine_bound/KVTUtilPlatform.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/config/KVTAppFolders.h"
#include "platform/system/KVTIPackageManager.h"

namespace KVT::Common::KVTUtil {
namespace {

using Platform::Android::KVTAndroidBridge;
using Platform::Android::KVTIAndroidPlugin;
using Platform::Android::KVTIAndroidSystem;

// The process-wide caches of device facts.
struct PlatformCache {
    std::optional<std::string> cachedAndroidID;
    std::optional<std::string> cachedAndroidDeviceType;
    std::optional<std::string> cachedAndroidDeviceModel;
    std::optional<std::string> cachedAndroidSDKVersion;
    std::optional<std::string> cachedAndroidOSVersion;
    std::optional<std::string> cachedEngineDeviceModel;
    std::optional<std::string> cachedCPUArchitecture;
    std::optional<int> cachedDeviceRAMSize;
    std::optional<std::string> cachedGraphicsDeviceType;
    bool needsAndroidGoCheck = true;
    bool cachedIsAndroidGo = false;
    std::string cachedAndroidFilesDir;
    std::optional<bool> cachedChromeOSValue;
};

PlatformCache& Cache() {
    static PlatformCache cache;
    return cache;
}

KVTIAndroidPlugin* Plugin() {
    return KVTAndroidBridge::IsOnDevice() ? KVTAndroidBridge::Plugin() : nullptr;
}

KVTIAndroidSystem* Activity() {
    return KVTAndroidBridge::IsOnDevice() ? KVTAndroidBridge::System() : nullptr;
}

// A fact read until one read succeeds; empty (and not kept) outside a device.
template <typename Read>
std::string CachedUntilRead(std::optional<std::string>& cache, Read read) {
    if (cache) return *cache;
    KVTIAndroidSystem* activity = Activity();
    if (activity == nullptr) return {};
    cache = read(*activity);
    return *cache;
}

}  // namespace

// --- The plug-in's KVTUtils ---

bool HasAndroidPermission(std::string_view argPermission) {
    KVTIAndroidPlugin* plugin = Plugin();
    return plugin != nullptr && plugin->HasPermission(argPermission);
}

bool ShouldAskForAndroidPermission(std::string_view argPermission) {
    KVTIAndroidPlugin* plugin = Plugin();
    return plugin != nullptr && plugin->ShouldAskForPermission(argPermission);
}

std::string GetAndroidWindowInsets() {
    KVTIAndroidPlugin* plugin = Plugin();
    return plugin ? plugin->GetWindowInsets() : std::string();
}

void OpenAppSettingsPage() {
    if (KVTIAndroidPlugin* plugin = Plugin()) plugin->OpenAppSettingsPage();
}

void OpenAppNotificationsPage() {
    if (KVTIAndroidPlugin* plugin = Plugin()) plugin->OpenAppNotificationsPage();
}

bool IsAndroidSoftNavigationBar() {
    KVTIAndroidPlugin* plugin = Plugin();
    return plugin != nullptr && plugin->IsSoftNavigationBar();
}

std::string GetUserAgentString() {
    KVTIAndroidPlugin* plugin = Plugin();
    return plugin ? plugin->GetUserAgentString() : std::string();
}

bool IsDontKeepActivitiesEnabled() {
    KVTIAndroidPlugin* plugin = Plugin();
    return plugin != nullptr && plugin->IsDontKeepActivitiesOn();
}

void OpenAndroidDeveloperOptionsScreen() {
    if (KVTIAndroidPlugin* plugin = Plugin()) plugin->OpenDeveloperOptionsScreen();
}

bool IsAndroidGoDevice() {
    PlatformCache& cache = Cache();
    if (cache.needsAndroidGoCheck) {
        KVTIAndroidPlugin* plugin = Plugin();
        if (plugin == nullptr) return false;
        cache.cachedIsAndroidGo = plugin->isDeviceGo();
        cache.needsAndroidGoCheck = false;
    }
    return cache.cachedIsAndroidGo;
}

std::shared_ptr<const Platform::Android::KVTIAndroidSharedPreferences> GetAndroidSharedPreferences(
    std::string_view preferencesName) {
    KVTIAndroidPlugin* plugin = Plugin();
    return plugin ? plugin->GetSharedPreferences(preferencesName) : nullptr;
}

std::optional<std::string> GetAndroidSharedPreferencesStringSanitized(
    std::string_view preferencesName, std::string_view keyName, std::string_view defaultValue) {
    KVTIAndroidPlugin* plugin = Plugin();
    if (plugin == nullptr) return std::nullopt;
    const std::optional<std::string> encoded =
        plugin->GetSharedPreferencesStringSanitized(preferencesName, keyName);
    if (!encoded) return std::string(defaultValue);
    return KVTUtil::DecodeStringFromAndroidJava(std::string_view(*encoded));
}

void ClearAndroidSharedPreferences(std::string_view preferencesName) {
    if (KVTIAndroidPlugin* plugin = Plugin()) plugin->ClearSharedPreferences(preferencesName);
}

void ClearAndroidDefaultSharedPreferences() {
    if (KVTIAndroidPlugin* plugin = Plugin()) plugin->ClearDefaultSharedPreferences();
}

void SetAndroidDefaultSharedPreferencesString(std::string_view keyName, std::string_view keyValue) {
    if (KVTIAndroidPlugin* plugin = Plugin()) {
        plugin->SetDefaultSharedPreferencesString(keyName, keyValue);
    }
}

bool IsRunningOnChromeOS() {
    PlatformCache& cache = Cache();
    if (!cache.cachedChromeOSValue) {
        KVTIAndroidPlugin* plugin = Plugin();
        if (plugin == nullptr) return false;
        cache.cachedChromeOSValue = plugin->IsRunningOnChromeOS();
    }
    return *cache.cachedChromeOSValue;
}

void DebugCrashApp() {
    if (KVTIAndroidPlugin* plugin = Plugin()) plugin->DebugCrashApp();
}

// --- The plug-in's other classes ---

void AndroidCreateProcessKiller(float timeInSeconds, bool enableLogging) {
    if (KVTIAndroidPlugin* plugin = Plugin()) {
        plugin->CreateProcessKiller(timeInSeconds, enableLogging);
    }
}

std::string GetLaunchUrl() {
    KVTIAndroidPlugin* plugin = Plugin();
    return plugin ? plugin->GetLaunchURL() : std::string();
}

std::optional<std::vector<std::vector<std::int32_t>>> GetAndroidDatabaseQueryData(
    std::string_view databaseName, std::string_view queryString, int expectedColumnCount) {
    KVTIAndroidPlugin* plugin = Plugin();
    if (plugin == nullptr) return std::nullopt;
    const std::optional<std::string> answer =
        plugin->GetDatabaseQueryData(databaseName, queryString);
    if (!answer || answer->empty()) return std::nullopt;
    return KVTUtil::ParseListOfIntArraysFromString(*answer, expectedColumnCount, ' ');
}

void DeleteAndroidDatabase(std::string_view databaseName) {
    if (KVTIAndroidPlugin* plugin = Plugin()) plugin->DeleteDatabase(databaseName);
}

// --- Android's own classes ---

KVTIAndroidSystem* AndroidGetCurrentActivity() {
    return Activity();
}

void AndroidMoveTaskToBack() {
    if (KVTIAndroidSystem* activity = Activity()) activity->MoveTaskToBack();
}

int AndroidGetVersionCode() {
    KVTIAndroidSystem* activity = Activity();
    return activity ? activity->GetVersionCode() : 0;
}

std::string GetAndroidID() {
    return CachedUntilRead(Cache().cachedAndroidID, [](KVTIAndroidSystem& a) {
        return a.GetSecureAndroidId().value_or(std::string());
    });
}

std::string GetAndroidDeviceType() {
    return CachedUntilRead(Cache().cachedAndroidDeviceType, [](KVTIAndroidSystem& a) {
        const std::string brand = a.GetBuildBrand();
        return Format("{0} {1}", brand, a.GetBuildDevice());
    });
}

std::string GetAndroidDeviceModel() {
    return CachedUntilRead(Cache().cachedAndroidDeviceModel,
                           [](KVTIAndroidSystem& a) { return a.GetBuildModel(); });
}

std::string GetAndroidSDKVersion() {
    return CachedUntilRead(Cache().cachedAndroidSDKVersion,
                           [](KVTIAndroidSystem& a) { return ToFormatText(a.GetBuildSdkInt()); });
}

int GetAndroidSDKVersionInt() {
    return Extensions::ToInt32(GetAndroidSDKVersion(), 0);
}

std::string GetAndroidOSVersionString() {
    PlatformCache& cache = Cache();
    if (cache.cachedAndroidOSVersion) return *cache.cachedAndroidOSVersion;
    KVTIAndroidSystem* activity = Activity();
    if (activity == nullptr) return {};
    // Set before the read, so a failed first read leaves the empty text.
    cache.cachedAndroidOSVersion = std::string();
    cache.cachedAndroidOSVersion = activity->GetBuildRelease();
    return *cache.cachedAndroidOSVersion;
}

std::string GetLocaleLanguageCode() {
    KVTIAndroidSystem* activity = Activity();
    return activity ? activity->GetDefaultLocaleLanguage().value_or(std::string()) : std::string();
}

std::string GetAndroidFilesDir() {
    PlatformCache& cache = Cache();
    if (cache.cachedAndroidFilesDir.empty()) {
        if (KVTIAndroidSystem* activity = Activity()) {
            cache.cachedAndroidFilesDir = activity->GetFilesDir();
        }
    }
    return cache.cachedAndroidFilesDir;
}

std::string GetAndroidExternalFilesDirectory() {
    KVTIAndroidSystem* activity = Activity();
    if (activity == nullptr) return {};
    try {
        const Platform::Android::KVTExternalFilesDir* emulated = nullptr;
        const Platform::Android::KVTExternalFilesDir* removable = nullptr;
        const std::vector<Platform::Android::KVTExternalFilesDir> folders =
            activity->GetExternalFilesDirs();
        for (const auto& folder : folders) {
            if (folder.emulated) {
                emulated = &folder;
            } else if (folder.removable) {
                removable = &folder;
            }
        }
        if (removable) return removable->absolutePath;
        if (emulated) return emulated->absolutePath;
        return {};
    } catch (const std::exception& e) {
        KVTLogger::LogError(e.what());
        return {};
    }
}

bool ApplicationInstalled(std::string_view gameIdentifier) {
    if (gameIdentifier.empty()) return false;
    KVTIAndroidSystem* activity = Activity();
    if (activity == nullptr) {
        // Off a device: the host's package manager stand-in, when there is one.
        auto* packages = Platform::KVTIPackageManager::Instance();
        return packages && packages->HasLaunchIntentForPackage(gameIdentifier);
    }
    try {
        return activity->HasLaunchIntentForPackage(gameIdentifier);
    } catch (const std::exception&) {
        return false;
    }
}

bool LaunchAndroidAppFromBundleId(std::string_view argBundleId) {
    KVTIAndroidSystem* activity = Activity();
    if (activity == nullptr) {
        auto* packages = Platform::KVTIPackageManager::Instance();
        return packages && packages->StartLaunchIntentForPackage(argBundleId);
    }
    try {
        if (!activity->HasLaunchIntentForPackage(argBundleId)) return false;
        activity->StartLaunchIntentForPackage(argBundleId);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void OpenEmail(std::string_view address, std::string_view subject, std::string_view body) {
    KVTIAndroidSystem* activity = Activity();
    if (activity == nullptr) return;
    const KVTILocalizationTexts* texts = KVTILocalizationTexts::Instance();
    activity->StartEmailChooser(
        {std::string(address), std::string(subject), std::string(body),
         texts ? texts->GetTranslatedValue("SEND_MAIL_CHOOSER_TITLE") : std::string()});
}

// --- Engine facts and fixed answers ---

std::string GetEngineDeviceModel() {
    PlatformCache& cache = Cache();
    if (cache.cachedEngineDeviceModel) return *cache.cachedEngineDeviceModel;
    // Not kept before the host has installed its world.
    if (KVTEngineContext::World() == nullptr) return KVTEngineContext::Screen().DeviceModel();
    cache.cachedEngineDeviceModel = KVTEngineContext::Screen().DeviceModel();
    return *cache.cachedEngineDeviceModel;
}

std::string GetCPUArchitecture() {
    auto& cache = Cache().cachedCPUArchitecture;
    if (!cache) cache = KVTEngineContext::SystemInfo().processorType;
    return *cache;
}

int GetDeviceRAMSize() {
    auto& cache = Cache().cachedDeviceRAMSize;
    if (!cache) cache = KVTEngineContext::SystemInfo().systemMemorySizeMB;
    return *cache;
}

std::string GetGraphicsDeviceType() {
    auto& cache = Cache().cachedGraphicsDeviceType;
    if (!cache) cache = KVTEngineContext::SystemInfo().graphicsDeviceType;
    return *cache;
}

bool IsInternetAvailable() {
    return KVTEngineContext::SystemInfo().internetReachable;
}

std::string GetPersistentDataPath() {
    std::string files = GetAndroidFilesDir();
    if (!files.empty()) return files;
    const std::string& engineFolder = Platform::KVTAppFolders::PersistentDataPath();
    if (!engineFolder.empty() || KVTEngineContext::World() == nullptr) return engineFolder;
    return KVTEngineContext::World()->FilesFolder().string();
}

bool IsAppInstalled(std::string_view bundleId, std::string_view /*urlScheme*/) {
    return ApplicationInstalled(bundleId);
}

void DebugKillApplication() {
    KVTEngineContext::RequestQuit();
}

void ResetPlatformCaches() {
    Cache() = PlatformCache{};
}

}  // namespace KVT::Common::KVTUtil
