#pragma once
// The desktop's package manager: the apps "installed" are the package ids of
// the configuration's "InstalledApps" (separated by commas, blanks around
// them ignored; none by default). Launching one only logs it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/KVTIPackageManager.h"

namespace KVT::Platform {

class KVTAppConfiguration;

class KVTDesktopPackageManager : public KVTIPackageManager {
public:
    static constexpr const char* INSTALLED_APPS_SETTING = "InstalledApps";

    explicit KVTDesktopPackageManager(std::vector<std::string> installed)
        : installed_(std::move(installed)) {}
    static KVTDesktopPackageManager FromConfiguration(const KVTAppConfiguration& configuration);
    static std::vector<std::string> SplitPackageList(std::string_view list);

    bool HasLaunchIntentForPackage(std::string_view packageId) override;
    bool StartLaunchIntentForPackage(std::string_view packageId) override;
    const std::vector<std::string>& installed() const { return installed_; }

private:
    std::vector<std::string> installed_;
};

}  // namespace KVT::Platform
