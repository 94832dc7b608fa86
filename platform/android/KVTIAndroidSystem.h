#pragma once
// Android's own public classes as the app reaches them through its current
// activity: the package manager, the build facts, secure settings, the
// default locale, the app's folders and intents. Any method may throw
// KVTAndroidException for a failure on the Android side.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Platform::Android {

// One of the folders of getExternalFilesDirs with the storage facts of
// Environment about it.
struct KVTExternalFilesDir {
    std::string absolutePath;
    bool removable = false;
    bool emulated = false;
};

// An ACTION_SENDTO intent on "mailto:" shown through a chooser.
struct KVTEmailIntent {
    std::string address;
    std::string subject;
    std::string body;
    std::string chooserTitle;
};

class KVTIAndroidSystem {
public:
    virtual ~KVTIAndroidSystem() = default;

    // activity.moveTaskToBack(true): the app goes to the background.
    virtual void MoveTaskToBack() = 0;
    // PackageInfo.versionCode of the app's own package.
    virtual int GetVersionCode() = 0;
    // Settings.Secure.ANDROID_ID; none when Android gives none.
    virtual std::optional<std::string> GetSecureAndroidId() = 0;
    virtual std::string GetBuildBrand() = 0;
    virtual std::string GetBuildDevice() = 0;
    virtual std::string GetBuildModel() = 0;
    // Build.BOARD and Build.DISPLAY (the display build id).
    virtual std::string GetBuildBoard() = 0;
    virtual std::string GetBuildDisplay() = 0;
    // PackageManager.getInstallerPackageName of the app's own package; none
    // when Android names no installer (a side-loaded app).
    virtual std::optional<std::string> GetInstallerPackageName() = 0;
    // Build.VERSION.SDK_INT.
    virtual int GetBuildSdkInt() = 0;
    // Build.VERSION.RELEASE.
    virtual std::string GetBuildRelease() = 0;
    // The language code of Locale.getDefault(); none when there is no default.
    virtual std::optional<std::string> GetDefaultLocaleLanguage() = 0;
    // activity.getFilesDir().
    virtual std::string GetFilesDir() = 0;
    virtual std::vector<KVTExternalFilesDir> GetExternalFilesDirs() = 0;
    // Whether getLaunchIntentForPackage gives an intent.
    virtual bool HasLaunchIntentForPackage(std::string_view packageId) = 0;
    // Starts the package's launch intent as a new task; throws when the
    // package has none.
    virtual void StartLaunchIntentForPackage(std::string_view packageId) = 0;
    virtual void StartEmailChooser(const KVTEmailIntent& email) = 0;
};

}  // namespace KVT::Platform::Android
