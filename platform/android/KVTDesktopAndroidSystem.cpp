#include "platform/android/KVTDesktopAndroidSystem.h"

#include <algorithm>
#include <filesystem>

#include "platform/android/KVTAndroidException.h"

namespace KVT::Platform::Android {

KVTDesktopAndroidSystem::KVTDesktopAndroidSystem(KVTDesktopDeviceSettings settings,
                                                 std::string filesFolder)
    : settings_(std::move(settings)), filesFolder_(std::move(filesFolder)) {}

std::optional<std::string> KVTDesktopAndroidSystem::GetSecureAndroidId() {
    if (settings_.androidId.empty()) return std::nullopt;
    return settings_.androidId;
}

std::optional<std::string> KVTDesktopAndroidSystem::GetDefaultLocaleLanguage() {
    if (settings_.localeLanguage.empty()) return std::nullopt;
    return settings_.localeLanguage;
}

std::string KVTDesktopAndroidSystem::GetFilesDir() {
    std::error_code ec;
    std::filesystem::create_directories(filesFolder_, ec);
    if (ec) throw KVTAndroidException("cannot make the files folder: " + ec.message());
    const std::filesystem::path absolute = std::filesystem::absolute(filesFolder_, ec);
    return ec ? filesFolder_ : absolute.string();
}

bool KVTDesktopAndroidSystem::HasLaunchIntentForPackage(std::string_view packageId) {
    const auto& installed = settings_.installedPackages;
    return std::find(installed.begin(), installed.end(), packageId) != installed.end();
}

void KVTDesktopAndroidSystem::StartLaunchIntentForPackage(std::string_view packageId) {
    if (!HasLaunchIntentForPackage(packageId)) {
        throw KVTAndroidException("android.content.ActivityNotFoundException: no launch intent");
    }
}

std::optional<std::string> KVTDesktopAndroidSystem::GetInstallerPackageName() {
    if (settings_.installerPackageName.empty()) return std::nullopt;
    return settings_.installerPackageName;
}

}  // namespace KVT::Platform::Android
