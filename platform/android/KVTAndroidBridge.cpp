/*
 * Holds the installed plug-in and system in one static pair that the accessors read and Install
 * replaces.
 */
#include "platform/android/KVTAndroidBridge.h"

#include <utility>

namespace KVT::Platform::Android {
namespace {

struct Installed {
    std::shared_ptr<KVTIAndroidPlugin> plugin;
    std::shared_ptr<KVTIAndroidSystem> system;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

// The pointer is borrowed: the next Install or Uninstall may destroy the object, so fetch it anew
// for each use.
KVTIAndroidPlugin* KVTAndroidBridge::Plugin() {
    return Current().plugin.get();
}

KVTIAndroidSystem* KVTAndroidBridge::System() {
    return Current().system.get();
}

bool KVTAndroidBridge::IsOnDevice() {
    // One half alone does not count as a device.
    return Current().plugin != nullptr && Current().system != nullptr;
}

void KVTAndroidBridge::Install(std::shared_ptr<KVTIAndroidPlugin> plugin,
                               std::shared_ptr<KVTIAndroidSystem> system) {
    Current().plugin = std::move(plugin);
    Current().system = std::move(system);
}

}  // namespace KVT::Platform::Android
