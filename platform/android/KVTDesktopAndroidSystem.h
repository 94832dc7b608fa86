#pragma once
// The desktop stand-in of Android's classes: build facts, the Android id, the
// locale and the external folders come from the device settings; the files
// folder is a folder of this machine (made on first use). Packages listed as
// installed have a launch intent and "start" without effect; moving the task
// to the back and the e-mail chooser have nothing to act on and do nothing.
#include <string>

#include "platform/android/KVTDesktopDeviceSettings.h"
#include "platform/android/KVTIAndroidSystem.h"

namespace KVT::Platform::Android {

class KVTDesktopAndroidSystem : public KVTIAndroidSystem {
public:
    KVTDesktopAndroidSystem(KVTDesktopDeviceSettings settings, std::string filesFolder);

    void MoveTaskToBack() override {}
    int GetVersionCode() override { return settings_.versionCode; }
    std::optional<std::string> GetSecureAndroidId() override;
    std::string GetBuildBrand() override { return settings_.brand; }
    std::string GetBuildDevice() override { return settings_.device; }
    std::string GetBuildModel() override { return settings_.model; }
    std::string GetBuildBoard() override { return settings_.board; }
    std::string GetBuildDisplay() override { return settings_.display; }
    std::optional<std::string> GetInstallerPackageName() override;
    int GetBuildSdkInt() override { return settings_.sdkInt; }
    std::string GetBuildRelease() override { return settings_.osVersion; }
    std::optional<std::string> GetDefaultLocaleLanguage() override;
    std::string GetFilesDir() override;
    std::vector<KVTExternalFilesDir> GetExternalFilesDirs() override {
        return settings_.externalFilesDirs;
    }
    bool HasLaunchIntentForPackage(std::string_view packageId) override;
    void StartLaunchIntentForPackage(std::string_view packageId) override;
    void StartEmailChooser(const KVTEmailIntent&) override {}

private:
    KVTDesktopDeviceSettings settings_;
    std::string filesFolder_;
};

}  // namespace KVT::Platform::Android
