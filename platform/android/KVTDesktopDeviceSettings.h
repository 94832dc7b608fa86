#pragma once
// The device facts that the desktop stand-ins of the Android plug-in and of
// Android's classes report, read from a small JSON settings file. Every key is
// optional and has the default below; unknown keys and values of the wrong
// type are reported (engine log, naming the file and the key) and ignored.
//
//   {
//     "brand": "Desktop", "device": "desktop", "model": "Desktop",
//     "board": "desktop", "display": "", "installerPackageName": "",
//     "sdkInt": 34, "osVersion": "14", "androidId": "", "versionCode": 1,
//     "countryCode": "US", "localeCountryCode": "US", "localeLanguage": "en",
//     "lowMemoryDevice": false, "chromeOS": false, "dontKeepActivities": false,
//     "softNavigationBar": false, "windowInsets": "0,0,0,0",
//     "userAgent": "Mozilla/5.0 (Linux; Android 14; Desktop) ...",
//     "grantedPermissions": ["android.permission.POST_NOTIFICATIONS"],
//     "installedPackages": ["com.example.other"],
//     "externalFilesDirs": [{"path": "/media/card/files", "removable": true,
//                            "emulated": false}]
//   }
//
// "countryCode" is the device's country (its network or SIM), used unless a
// caller asks for the locale's country only ("localeCountryCode"); an empty
// text means the device gives none. An empty "androidId" likewise.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/KVTIAndroidSystem.h"

namespace KVT::Platform::Android {

struct KVTDesktopDeviceSettings {
    std::string brand = "Desktop";
    std::string device = "desktop";
    std::string model = "Desktop";
    std::string board = "desktop";
    std::string display;
    // Empty: no installer is named, as for a side-loaded app.
    std::string installerPackageName;
    int sdkInt = 34;
    std::string osVersion = "14";
    std::string androidId;
    int versionCode = 1;
    std::string countryCode = "US";
    std::string localeCountryCode = "US";
    std::string localeLanguage = "en";
    bool lowMemoryDevice = false;
    bool chromeOS = false;
    bool dontKeepActivities = false;
    bool softNavigationBar = false;
    std::string windowInsets = "0,0,0,0";
    std::string userAgent =
        "Mozilla/5.0 (Linux; Android 14; Desktop) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Mobile Safari/537.36";
    std::vector<std::string> grantedPermissions;
    std::vector<std::string> installedPackages;
    std::vector<KVTExternalFilesDir> externalFilesDirs;

    // Reads the settings over the defaults; `sourceName` names the text in
    // reports. A text that is no JSON object is reported and gives the defaults.
    static KVTDesktopDeviceSettings FromJsonText(std::string_view text,
                                                 std::string_view sourceName);
    // The defaults when the file does not exist; a file that cannot be read is
    // reported and gives the defaults.
    static KVTDesktopDeviceSettings LoadFromFile(const std::string& path);
};

}  // namespace KVT::Platform::Android
