// "Change Your Name" by mouse and keys in the real executable, headless at
// 1280x720 with the profile page offered: the settings list's "My Profile",
// the page's Edit, a click in the box's input field, the old name typed away
// and a new one typed; Okay keeps the new name, which the saves then hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window points (origin at the bottom left): settings, "My Profile", the
// page's Edit, the name box's field and its Okay.
constexpr int kSettingsX = 39, kSettingsY = 687, kProfileX = 71, kProfileY = 422;
constexpr int kEditX = 858, kEditY = 607, kFieldX = 640, kFieldY = 302, kOkayX = 756, kOkayY = 230;

std::string Key(double at, const char* name) {
    return std::to_string(at) + " key down " + name + "\n" + std::to_string(at + 0.05) +
           " key up " + name + "\n";
}

TEST(ChangeNameByMouse, TheTypedNameIsCheckedAndKept) {
    ShotFolder shots("rummy-name-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    std::ofstream(data / "remote-config.json") << R"({"player_profile_screen_viewable": true})";
    const fs::path script = shots.path() / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY)
           << PlayAppTest::ClickScript(8.0, kProfileX, kProfileY)
           << PlayAppTest::ClickScript(10.0, kEditX, kEditY)
           << PlayAppTest::ClickScript(11.0, kFieldX, kFieldY);
        // "YOU" away, then "Ace7".
        double t = 11.5;
        for (int i = 0; i < 3; ++i, t += 0.15) in << Key(t, "Backspace");
        in << std::to_string(t) << " key down LeftShift\n" << Key(t + 0.05, "A");
        in << std::to_string(t + 0.15) << " key up LeftShift\n";
        t += 0.3;
        for (const char* k : {"C", "E", "Digit7"}) {
            in << Key(t, k);
            t += 0.15;
        }
        in << PlayAppTest::ClickScript(t + 0.5, kOkayX, kOkayY);
    }
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "900",
                        "--screenshot", "760:" + (shots.path() / "typed.png").string()},
                       (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& r = storage.GetAndReloadStorageReader(data.string());
    EXPECT_EQ(r.GetString("UsersCurrentName", "").value_or(""), "Ace7");
}

}  // namespace
