#pragma once
// The platform's package manager off a device: whether another app is
// installed (has a launch intent) and launching it. The host installs one;
// without it no app counts as installed.
#include <string_view>

namespace KVT::Platform {

class KVTIPackageManager {
public:
    virtual ~KVTIPackageManager() = default;
    virtual bool HasLaunchIntentForPackage(std::string_view packageId) = 0;
    // False when the package has no launch intent.
    virtual bool StartLaunchIntentForPackage(std::string_view packageId) = 0;

    static KVTIPackageManager* Instance();
    static void SetInstance(KVTIPackageManager* manager);
};

}  // namespace KVT::Platform
