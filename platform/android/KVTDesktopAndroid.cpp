#include "platform/android/KVTDesktopAndroid.h"

#include <memory>

#include "platform/android/KVTAndroidBridge.h"
#include "platform/android/KVTDesktopAndroidPlugin.h"
#include "platform/android/KVTDesktopAndroidSystem.h"
#include "platform/android/KVTDesktopDeviceSettings.h"

namespace KVT::Platform::Android {

void InstallDesktopAndroid(const KVTDesktopAndroidOptions& options) {
    const KVTDesktopDeviceSettings settings =
        KVTDesktopDeviceSettings::LoadFromFile(options.deviceSettingsFile);
    // Both objects are built before Install runs, so an exception from either constructor leaves
    // the previous installation in place.
    KVTAndroidBridge::Install(
        std::make_shared<KVTDesktopAndroidPlugin>(settings, options.sharedPreferencesFolder,
                                                  options.launchUrl),
        std::make_shared<KVTDesktopAndroidSystem>(settings, options.filesFolder));
}

}  // namespace KVT::Platform::Android
