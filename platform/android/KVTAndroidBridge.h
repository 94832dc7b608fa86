#pragma once
// Where the app reaches the Android plug-in and Android's classes. The host
// installs the desktop stand-ins at start-up; tests install recording fakes.
// With nothing installed the app runs as outside a device (in an editor):
// the platform calls give their neutral answers. Main thread only.
#include <memory>

#include "platform/android/KVTIAndroidPlugin.h"
#include "platform/android/KVTIAndroidSystem.h"

namespace KVT::Platform::Android {

class KVTAndroidBridge {
public:
    // Null while nothing is installed.
    static KVTIAndroidPlugin* Plugin();
    static KVTIAndroidSystem* System();
    // Both the plug-in and Android's classes are there.
    static bool IsOnDevice();

    // Installs both, releasing the previous ones; null uninstalls.
    static void Install(std::shared_ptr<KVTIAndroidPlugin> plugin,
                        std::shared_ptr<KVTIAndroidSystem> system);
    static void Uninstall() { Install(nullptr, nullptr); }
};

}  // namespace KVT::Platform::Android
