/*
 * Holds the app's data path and package identifier for the whole process. Both are empty until
 * set, and the getters return references that show later changes.
 */
#include "platform/config/KVTAppFolders.h"

namespace KVT::Platform {
namespace {

struct Folders {
    std::string persistentDataPath;
    std::string packageIdentifier;
};

Folders& Get() {
    // Created on first use, so callers running during static initialisation find it ready.
    static Folders folders;
    return folders;
}

}  // namespace

const std::string& KVTAppFolders::PersistentDataPath() {
    return Get().persistentDataPath;
}
void KVTAppFolders::SetPersistentDataPath(std::string_view path) {
    Get().persistentDataPath = path;
}
const std::string& KVTAppFolders::PackageIdentifier() {
    return Get().packageIdentifier;
}
void KVTAppFolders::SetPackageIdentifier(std::string_view identifier) {
    Get().packageIdentifier = identifier;
}

}  // namespace KVT::Platform
