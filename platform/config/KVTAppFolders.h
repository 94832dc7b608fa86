#pragma once
// The app's folders and identity as the platform reports them: the engine's
// persistent data folder and the app's package identifier. The host sets them
// at start-up; both are empty until then.
#include <string>
#include <string_view>

namespace KVT::Platform {

class KVTAppFolders {
public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string_view path);
    static const std::string& PackageIdentifier();
    static void SetPackageIdentifier(std::string_view identifier);
};

}  // namespace KVT::Platform
