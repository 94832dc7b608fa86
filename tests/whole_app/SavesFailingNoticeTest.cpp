// A data folder that cannot be written any more: the game plays on, and the
// person is told once, in a message box, that nothing is being saved.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The superuser writes into any folder: the app then runs as "nobody".
PlayAppProcess::AsUser RunAs() {
    if (::geteuid() == 0) return {65534, 65534};
    return {::getuid(), ::getgid()};
}

int CountStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The first of lines that is the notice's message box; lines.end() when none is.
std::vector<std::string>::const_iterator NoticeBox(const std::vector<std::string>& lines) {
    return std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("rummy: message box: Your Game Is Not Being Saved", 0) == 0;
    });
}

}  // namespace

TEST(SavesFailingNotice, AReadOnlyFolderIsToldOnceAndTheGamePlaysOn) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-read-only-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    const auto user = RunAs();
    ASSERT_EQ(::chown(data.c_str(), user.uid, user.gid), 0);
    const std::string errors = data.string() + "-stderr.txt";
    const std::vector<std::string> args{"--headless",    "--size", "320x180",  "--data-dir",
                                        data.string(),   "--seed", "4",        "--auto-person",
                                        "--bot-delay",   "0",      "--frames", "600",
                                        "--report-saves"};
    // A first run makes the configuration and the saves.
    {
        PlayAppProcess first(args, errors, user);
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
        ASSERT_GT(CountStartingWith(first.lines(), "rummy: durable"), 0);
        EXPECT_EQ(
            CountStartingWith(first.lines(), "rummy: message box: Your Game Is Not Being Saved"),
            0);
    }
    ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
    PlayAppProcess second(args, errors, user);
    second.ReadUntil({}, std::chrono::seconds(120));
    EXPECT_EQ(second.Wait(), 0);
    // Told once, although every save of the run fails; the game went on
    // (the table changed after the box).
    EXPECT_EQ(CountStartingWith(second.lines(), "rummy: message box: Your Game Is Not Being Saved"),
              1);
    const auto box = NoticeBox(second.lines());
    ASSERT_NE(box, second.lines().end());
    EXPECT_NE(box->find(data.string()), std::string::npos) << *box;
    EXPECT_GT(CountStartingWith({box, second.lines().end()}, "rummy: state "), 0)
        << "the game stopped after the box";
    ::chmod(data.c_str(), 0755);
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
    }
}

// The configuration damaged beside the saves: nothing is saved until it is
// mended, and the box names the file to put back.
TEST(SavesFailingNotice, ADamagedConfigurationIsToldOnceWithItsFile) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-damaged-config-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    const std::string errors = data.string() + "-stderr.txt";
    const std::vector<std::string> args{"--headless",  "--size", "320x180",  "--data-dir",
                                        data.string(), "--seed", "4",        "--auto-person",
                                        "--bot-delay", "0",      "--frames", "600"};
    {
        PlayAppProcess first(args, errors);
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    std::ofstream(data / "app-configuration.txt", std::ios::trunc) << "SaveStoreCipherKey = xyz\n";
    PlayAppProcess second(args, errors);
    second.ReadUntil({}, std::chrono::seconds(120));
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(CountStartingWith(second.lines(), "rummy: message box: Your Game Is Not Being Saved"),
              1);
    const auto box = NoticeBox(second.lines());
    ASSERT_NE(box, second.lines().end());
    EXPECT_NE(box->find((data / "app-configuration.txt").string()), std::string::npos) << *box;
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
    }
}
