// The bounded logs of the data folder: rotation at the bound with one
// previous file, private files, no file before the first line; and the two
// desktop logs that write through it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/crash/KVTDesktopCrashReportClient.h"
#include "platform/log/KVTBoundedLogFile.h"

namespace KVT::Platform {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and removes it afterwards. The name depends on the process id
// alone, so tests in one process share it and SetUp must clear it first.
struct BoundedLog : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("rummy-bounded-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // A file that cannot be opened reads as empty text.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Returns the permission bits without the file type bits, or 0 when the file cannot be
    // examined, which never equals the expected 0600.
    static unsigned Mode(const fs::path& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777u) : 0u;
    }
};

TEST_F(BoundedLog, WritingPastTheBoundKeepsOnePreviousFileAndTheNewestLines) {
    const fs::path file = folder / "x.log";
    KVTBoundedLogFile log(file, 100);
    EXPECT_FALSE(fs::exists(file)) << "made before the first line";
    // Ten lines of 17 bytes and forty of 18 make 890 bytes, while two files of at most 100 hold
    // 200, so the log must rotate several times and lose the oldest lines.
    for (int i = 0; i < 50; ++i) log.Append("line " + std::to_string(i) + " 123456789\n");
    EXPECT_LE(fs::file_size(file), 100u);
    EXPECT_LE(fs::file_size(log.previousFile()), 100u);
    EXPECT_NE(Read(file).find("line 49 "), std::string::npos);
    EXPECT_EQ(Read(file).find("line 0 "), std::string::npos);
    EXPECT_EQ(Read(log.previousFile()).find("line 0 "), std::string::npos) << "two files kept";
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(Mode(log.previousFile()), 0600u);
    // Nothing else was left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(BoundedLog, AFileOfAnEarlierRunCountsAndTurnsPrivate) {
    const fs::path file = folder / "x.log";
    // 90 letters and the newline make 91 bytes, just under the bound of 100.
    std::ofstream(file) << std::string(90, 'a') << '\n';
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    KVTBoundedLogFile log(file, 100);
    // These 17 bytes would bring the file to 108, so the old content moves to the previous file
    // whole and the new line starts a fresh one. That only happens if the size found on disk is
    // counted.
    log.Append("0123456789abcdef\n");
    EXPECT_EQ(Read(file), "0123456789abcdef\n");
    EXPECT_EQ(Read(log.previousFile()).size(), 91u);
    EXPECT_EQ(Mode(file), 0600u);
}

TEST_F(BoundedLog, TheAnalyticsAndCrashLogsAreBoundedAndPrivate) {
    KVTAnalyticsLog analytics(folder / "analytics.log");
    KVTDesktopCrashReportClient crashes(folder / "crash_reports.log");
    EXPECT_FALSE(fs::exists(folder / "crash_reports.log")) << "made before the first line";
    const std::string text(1000, 'x');
    // 1200 entries of over 1000 characters put more than 1.2 million bytes into each log. If
    // MAX_BYTES were raised beyond that, no ".1" file would appear and this loop would have to
    // grow too.
    for (int i = 0; i < 1200; ++i) {
        analytics.Write("app_analytics", "e" + std::to_string(i), nlohmann::json{{"t", text}});
        crashes.AddBreadcrumb("b" + std::to_string(i) + " " + text);
    }
    for (const char* name : {"analytics.log", "crash_reports.log"}) {
        SCOPED_TRACE(name);
        EXPECT_LE(fs::file_size(folder / name), KVTBoundedLogFile::MAX_BYTES);
        EXPECT_EQ(Mode(folder / name), 0600u);
        EXPECT_TRUE(fs::exists(folder / (std::string(name) + ".1")));
    }
    // 1199 is the last index written, so the newest entry must be in the current file and not in
    // the previous one.
    EXPECT_NE(Read(folder / "analytics.log").find("\"e1199\""), std::string::npos);
    EXPECT_NE(Read(folder / "crash_reports.log").find("log: b1199 "), std::string::npos);
}

}  // namespace
}  // namespace KVT::Platform
