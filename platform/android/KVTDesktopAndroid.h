#pragma once
// Sets up the desktop stand-ins of the Android plug-in and of Android's
// classes for the running app: device facts from the settings file (defaults
// when it is missing), the app's files folder, the shared-preferences folder
// and the launch link, all chosen by the host.
#include <string>

namespace KVT::Platform::Android {

struct KVTDesktopAndroidOptions {
    // A JSON file of KVTDesktopDeviceSettings.
    std::string deviceSettingsFile;
    std::string filesFolder;
    std::string sharedPreferencesFolder;
    // From the command line (LaunchUrlFromArguments).
    std::string launchUrl;
};

// Reads the settings and installs both stand-ins in KVTAndroidBridge.
void InstallDesktopAndroid(const KVTDesktopAndroidOptions& options);

}  // namespace KVT::Platform::Android
