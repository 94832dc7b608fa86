#include "platform/system/KVTDesktopPackageManager.h"

#include <algorithm>

#include "platform/config/KVTAppConfiguration.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform {

namespace {
KVTIPackageManager* g_packageManager = nullptr;
}  // namespace

KVTIPackageManager* KVTIPackageManager::Instance() {
    return g_packageManager;
}
void KVTIPackageManager::SetInstance(KVTIPackageManager* manager) {
    g_packageManager = manager;
}

std::vector<std::string> KVTDesktopPackageManager::SplitPackageList(std::string_view list) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string_view id = list.substr(start, comma - start);
        while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
        while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
        if (!id.empty()) ids.emplace_back(id);
        start = comma + 1;
    }
    return ids;
}

KVTDesktopPackageManager KVTDesktopPackageManager::FromConfiguration(
    const KVTAppConfiguration& configuration) {
    return KVTDesktopPackageManager(
        SplitPackageList(configuration.GetString(INSTALLED_APPS_SETTING).value_or("")));
}

bool KVTDesktopPackageManager::HasLaunchIntentForPackage(std::string_view packageId) {
    return !packageId.empty() &&
           std::find(installed_.begin(), installed_.end(), packageId) != installed_.end();
}

bool KVTDesktopPackageManager::StartLaunchIntentForPackage(std::string_view packageId) {
    if (!HasLaunchIntentForPackage(packageId)) return false;
    EngineLogWarning("Launching the installed app " + std::string(packageId));
    return true;
}

}  // namespace KVT::Platform
