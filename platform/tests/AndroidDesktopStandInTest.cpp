/*
 * Runs the desktop replacements for the Android system and plug-in against real files in a
 * temporary folder made for each test. Device settings come from JSON text or are filled in by
 * hand, then go to the plug-in and system objects, whose getters are checked against them. Where a
 * test cares what loading complained about, it captures the engine log. The last test installs
 * both objects behind the process-wide bridge and has to uninstall them again, because the bridge
 * outlives the test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/android/KVTAndroidBridge.h"
#include "platform/android/KVTAndroidException.h"
#include "platform/android/KVTDesktopAndroid.h"
#include "platform/android/KVTDesktopAndroidPlugin.h"
#include "platform/android/KVTDesktopAndroidSystem.h"
#include "platform/android/KVTDesktopDeviceSettings.h"
#include "platform/android/KVTDesktopSharedPreferences.h"
#include "platform/crypto/KVTCrypto.h"
#include "platform/log/KVTEngineLog.h"

namespace {

using namespace KVT::Platform::Android;
namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        // One counter serves all instances, so two folders alive in one process differ: process
        // 4242 gets names ending in "-4242-0", then "-4242-1".
        static std::atomic<int> counter{0};
        path = fs::temp_directory_path() / ("android-standin-test-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by an earlier run could otherwise bring old
        // files into this test.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form reports a failed removal without throwing; an exception leaving a
        // destructor would end the whole test program.
        fs::remove_all(path, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the code under test opens the file.
        std::ofstream(path / name) << text;
    }
    fs::path path;
};

// Redirects the engine log into lines for as long as the object lives, then puts the earlier sink
// back. The sink holds this object's address, so the object must stay where it was made.
class EngineLogCapture {
public:
    // SetEngineLogSink hands back the sink it replaces. It runs while previous_ is being
    // initialised, and lines is declared first, so the vector already exists when the first line
    // can arrive.
    EngineLogCapture()
        : previous_(KVT::Platform::SetEngineLogSink(
              [this](std::string_view line) { lines.emplace_back(line); })) {}
    ~EngineLogCapture() { KVT::Platform::SetEngineLogSink(std::move(previous_)); }
    std::vector<std::string> lines;

private:
    KVT::Platform::EngineLogSink previous_;
};

TEST(AndroidDesktopStandInTest, DeviceSettingsOverrideDefaultsAndReportWhatTheyIgnore) {
    TempFolder folder;
    // A settings file that does not exist gives the defaults instead of an error.
    EXPECT_EQ(KVTDesktopDeviceSettings::LoadFromFile((folder.path / "none.json").string()).model,
              "Desktop");

    folder.Write("device.json", R"({
        "model": "Pixel 7", "board": "panther", "installerPackageName": "com.android.vending",
        "sdkInt": 33, "osVersion": "13", "countryCode": "",
        "localeCountryCode": "FR", "lowMemoryDevice": true, "dontKeepActivities": true,
        "userAgent": "UA", "grantedPermissions": ["p.one"],
        "externalFilesDirs": [{"path": "/sd", "removable": true}],
        "colour": "red", "versionCode": "seven"
    })");
    // Capturing starts after the load of the missing file, so the count of two below belongs to
    // this one load.
    EngineLogCapture log;
    const auto s = KVTDesktopDeviceSettings::LoadFromFile((folder.path / "device.json").string());
    EXPECT_EQ(s.model, "Pixel 7");
    EXPECT_EQ(s.board, "panther");
    EXPECT_EQ(s.installerPackageName, "com.android.vending");
    EXPECT_EQ(s.sdkInt, 33);
    EXPECT_EQ(s.osVersion, "13");
    EXPECT_EQ(s.countryCode, "");
    EXPECT_TRUE(s.lowMemoryDevice);
    EXPECT_TRUE(s.dontKeepActivities);
    EXPECT_EQ(s.userAgent, "UA");
    EXPECT_EQ(s.grantedPermissions, std::vector<std::string>{"p.one"});
    ASSERT_EQ(s.externalFilesDirs.size(), 1u);
    EXPECT_TRUE(s.externalFilesDirs[0].removable);
    // The entry in the file has no "emulated" key, so a missing flag reads as false.
    EXPECT_FALSE(s.externalFilesDirs[0].emulated);
    EXPECT_EQ(s.brand, "Desktop");  // not given: the default
    EXPECT_EQ(s.versionCode, 1);    // wrong type: the default
    // One line for each ignored entry: the unknown key "colour" and "versionCode", whose value is
    // text where a number belongs.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("\"colour\""), std::string::npos);
    EXPECT_NE(log.lines[1].find("\"versionCode\""), std::string::npos);

    const auto broken = KVTDesktopDeviceSettings::FromJsonText("[1, 2", "broken");
    EXPECT_EQ(broken.model, "Desktop");
    // Text that does not parse adds a single line to the same capture, 2 + 1 = 3, and still yields
    // usable defaults.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(AndroidDesktopStandInTest, SharedPreferencesFilesAreTypedAndStayInTheirFolder) {
    TempFolder folder;
    // Each value sits in an object whose key names its type, which is how the getters can tell an
    // int from a long.
    folder.Write("UserDataRightsPref.json", R"({
        "accepted": {"boolean": true}, "count": {"int": 3}, "stamp": {"long": 5000000000},
        "volume": {"float": 0.5}, "name": {"string": "Ann"}
    })");
    KVTDesktopAndroidPlugin plugin({}, folder.path.string(), "");
    const auto prefs = plugin.GetSharedPreferences("UserDataRightsPref");
    EXPECT_TRUE(prefs->contains("accepted"));
    EXPECT_FALSE(prefs->contains("missing"));
    EXPECT_TRUE(prefs->getBoolean("accepted", false));
    EXPECT_EQ(prefs->getInt("count", 0), 3);
    // 5000000000 is above 2147483647, the largest 32-bit int, so this fails if the value passes
    // through an int on the way.
    EXPECT_EQ(prefs->getLong("stamp", 0), 5000000000);
    EXPECT_FLOAT_EQ(prefs->getFloat("volume", 0), 0.5f);
    EXPECT_EQ(prefs->getString("name", ""), "Ann");
    EXPECT_EQ(prefs->getString("missing", "dflt"), "dflt");
    EXPECT_EQ(prefs->getInt("missing", -4), -4);
    // A getter of another type fails as Android's does.
    EXPECT_THROW(prefs->getInt("accepted", 0), KVTAndroidException);
    // Types must match exactly: 3 would fit a long, yet a stored int is not widened.
    EXPECT_THROW(prefs->getLong("count", 0), KVTAndroidException);

    // A file that does not exist is empty.
    EXPECT_FALSE(plugin.GetSharedPreferences("Other")->contains("accepted"));

    // The sanitised string is the stored text in Base64; none when absent.
    EXPECT_EQ(plugin.GetSharedPreferencesStringSanitized("UserDataRightsPref", "name"),
              KVT::Platform::Base64Encode("Ann"));
    EXPECT_EQ(plugin.GetSharedPreferencesStringSanitized("UserDataRightsPref", "missing"),
              std::nullopt);

    plugin.SetDefaultSharedPreferencesString("k", "v1");
    plugin.SetDefaultSharedPreferencesString("k", "v2");
    EXPECT_EQ(plugin.GetSharedPreferences(KVTDesktopAndroidPlugin::DEFAULT_SHARED_PREFERENCES)
                  ->getString("k", ""),
              "v2");
    plugin.ClearDefaultSharedPreferences();
    EXPECT_FALSE(plugin.GetSharedPreferences(KVTDesktopAndroidPlugin::DEFAULT_SHARED_PREFERENCES)
                     ->contains("k"));
    plugin.ClearSharedPreferences("UserDataRightsPref");
    // Clearing a named set deletes its file; it does not leave an empty one.
    EXPECT_FALSE(fs::exists(folder.path / "UserDataRightsPref.json"));

    // The name becomes a file name in the preferences folder, so reading and clearing both have to
    // refuse separators, parent steps, leading dots, spaces and the empty name.
    for (const char* bad : {"", "../escape", "a/b", ".hidden", "with space", "/abs"}) {
        EXPECT_THROW(plugin.GetSharedPreferences(bad), KVTAndroidException) << bad;
        EXPECT_THROW(plugin.ClearSharedPreferences(bad), KVTAndroidException) << bad;
    }

    // The declared type and the value disagree, and the load itself throws, before a getter is
    // called.
    folder.Write("Bad.json", R"({"x": {"int": "three"}})");
    EXPECT_THROW(plugin.GetSharedPreferences("Bad"), KVTAndroidException);
}

TEST(AndroidDesktopStandInTest, DeviceFactsCountryAndLaunchLink) {
    TempFolder folder;
    KVTDesktopDeviceSettings settings;
    settings.countryCode = "DE";
    settings.localeCountryCode = "FR";
    settings.installedPackages = {"com.example.other"};
    KVTDesktopAndroidPlugin plugin(settings, folder.path.string(), "rummy://launch?x=1");
    EXPECT_EQ(plugin.GetUserCountryCode(false), "DE");
    EXPECT_EQ(plugin.GetUserCountryCode(true), "FR");
    EXPECT_EQ(plugin.GetLaunchURL(), "rummy://launch?x=1");
    // With both codes blank the answer is nullopt, not an empty string.
    settings.countryCode = "";
    settings.localeCountryCode = "";
    EXPECT_EQ(KVTDesktopAndroidPlugin(settings, "", "").GetUserCountryCode(false), std::nullopt);

    KVTDesktopAndroidSystem system(settings, (folder.path / "files").string());
    EXPECT_EQ(system.GetSecureAndroidId(), std::nullopt);
    const std::string files = system.GetFilesDir();
    // The test did not create this folder, so the system object must have made it by now.
    EXPECT_TRUE(fs::is_directory(files));
    EXPECT_TRUE(system.HasLaunchIntentForPackage("com.example.other"));
    EXPECT_FALSE(system.HasLaunchIntentForPackage("com.example.missing"));
    EXPECT_NO_THROW(system.StartLaunchIntentForPackage("com.example.other"));
    EXPECT_THROW(system.StartLaunchIntentForPackage("com.example.missing"), KVTAndroidException);

    // args[0] stands for the program name, as in main. When the option is given twice the later
    // one wins, and a longer option that merely begins with the same letters does not count.
    struct Case {
        std::vector<const char*> args;
        std::string url;
    };
    const Case cases[] = {
        {{"host"}, ""},
        {{"host", "--launch-url", "a://launch"}, "a://launch"},
        {{"host", "--launch-url=b://parameters?c=1"}, "b://parameters?c=1"},
        {{"host", "--launch-url"}, ""},  // no value follows
        {{"host", "--launch-url", "x://1", "--launch-url=y://2"}, "y://2"},
        {{"host", "--launch-urlx=z"}, ""},
    };
    for (const Case& c : cases) {
        // The array has no closing null pointer as a real argv has, so the parser must stop at the
        // count.
        EXPECT_EQ(LaunchUrlFromArguments(static_cast<int>(c.args.size()), c.args.data()), c.url);
    }
}

TEST(AndroidDesktopStandInTest, InstallingReadsTheSettingsFileIntoBothStandIns) {
    TempFolder folder;
    folder.Write("device.json", R"({"model": "Tablet 10", "androidId": "a1"})");
    // The four values are the settings file, the files folder, the preferences folder and the
    // launch link.
    InstallDesktopAndroid({(folder.path / "device.json").string(), (folder.path / "files").string(),
                           (folder.path / "prefs").string(), "app://launch"});
    ASSERT_TRUE(KVTAndroidBridge::IsOnDevice());
    EXPECT_EQ(KVTAndroidBridge::System()->GetBuildModel(), "Tablet 10");
    EXPECT_EQ(KVTAndroidBridge::System()->GetSecureAndroidId(), "a1");
    EXPECT_EQ(KVTAndroidBridge::Plugin()->GetLaunchURL(), "app://launch");
    KVTAndroidBridge::Plugin()->SetDefaultSharedPreferencesString("k", "v");
    EXPECT_TRUE(fs::exists(folder.path / "prefs" / "default_shared_preferences.json"));
    // The bridge is shared by the process, so tests that run later would still see a device
    // without this.
    KVTAndroidBridge::Uninstall();
    EXPECT_FALSE(KVTAndroidBridge::IsOnDevice());
}

}  // namespace
