/*
 * Answers Android system queries from public fields and keeps a list of the calls made. Methods
 * pass through the private Call before doing anything else, so a name in `failing` is recorded,
 * then throws, and the method's own effect is skipped. installedPackages drives both the launch
 * query and the launch itself, which keeps the two consistent. Without a lock, the object must be
 * used from one thread at a time.
 */
#pragma once
// Android's classes for tests: answers set by the test, every call recorded by
// name, and any method made to fail by naming it in `failing`.
#include <set>
#include <string>
#include <vector>

#include "platform/android/KVTAndroidException.h"
#include "platform/android/KVTIAndroidSystem.h"

namespace KVT::Platform::Android {

class RecordingAndroidSystem : public KVTIAndroidSystem {
public:
    void MoveTaskToBack() override { Call("MoveTaskToBack"); }
    // Call runs first and the comma operator then yields the field; if Call throws, no value is
    // returned. The getters below follow this form.
    int GetVersionCode() override { return Call("GetVersionCode"), versionCode; }
    std::optional<std::string> GetSecureAndroidId() override {
        return Call("GetSecureAndroidId"), androidId;
    }
    std::string GetBuildBrand() override { return Call("GetBuildBrand"), brand; }
    std::string GetBuildDevice() override { return Call("GetBuildDevice"), device; }
    std::string GetBuildModel() override { return Call("GetBuildModel"), model; }
    std::string GetBuildBoard() override { return Call("GetBuildBoard"), board; }
    std::string GetBuildDisplay() override { return Call("GetBuildDisplay"), display; }
    std::optional<std::string> GetInstallerPackageName() override {
        return Call("GetInstallerPackageName"), installerPackageName;
    }
    int GetBuildSdkInt() override { return Call("GetBuildSdkInt"), sdkInt; }
    std::string GetBuildRelease() override { return Call("GetBuildRelease"), release; }
    std::optional<std::string> GetDefaultLocaleLanguage() override {
        return Call("GetDefaultLocaleLanguage"), localeLanguage;
    }
    std::string GetFilesDir() override { return Call("GetFilesDir"), filesDir; }
    std::vector<KVTExternalFilesDir> GetExternalFilesDirs() override {
        return Call("GetExternalFilesDirs"), externalFilesDirs;
    }
    bool HasLaunchIntentForPackage(std::string_view packageId) override {
        Call("HasLaunchIntentForPackage", packageId);
        return installedPackages.count(std::string(packageId)) > 0;
    }
    void StartLaunchIntentForPackage(std::string_view packageId) override {
        Call("StartLaunchIntentForPackage", packageId);
        // A second way to fail, apart from `failing`: launching a package that
        // HasLaunchIntentForPackage would deny throws after the call has been recorded.
        if (installedPackages.count(std::string(packageId)) == 0) {
            throw KVTAndroidException("android.content.ActivityNotFoundException");
        }
    }
    void StartEmailChooser(const KVTEmailIntent& email) override {
        Call("StartEmailChooser");
        // The record in `calls` has the name alone; the contents are kept here. A call made to
        // fail adds no email, so this list can be shorter than CountOf("StartEmailChooser").
        emails.push_back(email);
    }

    // How many calls of that method were made.
    int CountOf(std::string_view name) const {
        int n = 0;
        for (const auto& c : calls) {
            // Matches whole method names: "HasLaunchIntentForPackage" counts an entry with
            // arguments, while "GetBuild" counts none of the GetBuild... calls.
            const bool named =
                c.rfind(name, 0) == 0 && (c.size() == name.size() || c[name.size()] == '(');
            n += named ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> calls;
    std::set<std::string, std::less<>> failing;

    int versionCode = 0;
    // Left unset, the optional fields answer nullopt, which a test can tell apart from an empty
    // string.
    std::optional<std::string> androidId;
    std::string brand;
    std::string device;
    std::string model;
    std::string board;
    std::string display;
    std::optional<std::string> installerPackageName;
    int sdkInt = 0;
    std::string release;
    std::optional<std::string> localeLanguage;
    std::string filesDir;
    std::vector<KVTExternalFilesDir> externalFilesDirs;
    std::set<std::string, std::less<>> installedPackages;
    std::vector<KVTEmailIntent> emails;

private:
    void Call(std::string_view name, std::string_view arguments = {}) {
        // Recorded before the check below, so failed attempts are counted as well.
        calls.push_back(arguments.empty() ? std::string(name)
                                          : std::string(name) + "(" + std::string(arguments) + ")");
        if (failing.count(name) > 0) {
            throw KVTAndroidException("java.lang.RuntimeException in " + std::string(name));
        }
    }
};

}  // namespace KVT::Platform::Android
