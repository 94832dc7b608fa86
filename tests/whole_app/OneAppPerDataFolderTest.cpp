// One running app a data folder: a second start on a folder that a running
// app holds says so and ends without touching the saves; once the first is
// gone (even killed), the folder is free again.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using PlayAppTest::ReadAll;

namespace {

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

}  // namespace

TEST(OneAppPerDataFolder, ASecondStartOnAHeldFolderEndsWithoutTouchingTheSaves) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-one-app-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string errors = data.string() + "-stderr.txt";
    const std::string secondErrors = data.string() + "-second-stderr.txt";
    const std::vector<std::string> first{
        "--headless",    "--size",      "320x180", "--data-dir",     data.string(), "--seed", "3",
        "--auto-person", "--bot-delay", "0",       "--report-saves", "--frames",    "1000000"};
    PlayAppProcess running(first, errors);
    // The first app holds the folder once it has saved.
    ASSERT_TRUE(
        running.ReadUntil([](const std::string& l) { return StartsWith(l, "rummy: durable"); },
                          std::chrono::seconds(60)));
    // Its writer may still be busy; the test compares the saves before and
    // after the second start only once the first app stands still.
    running.Kill();
    PlayAppProcess holder({"--headless", "--size", "320x180", "--data-dir", data.string(),
                           "--report-start", "--frames", "1000000"},
                          errors);
    ASSERT_TRUE(holder.ReadUntil(
        [](const std::string& l) { return StartsWith(l, "rummy: start: first frame"); },
        std::chrono::seconds(60)));
    // The holder may save as it resumes: it is stopped (its lock still held)
    // so that any change to the saves from here on is the second app's.
    ASSERT_EQ(::kill(holder.pid(), SIGSTOP), 0);
    const std::string savedA = ReadAll(data / "KVTPlayerPrefsA.txt");
    const std::string savedB = ReadAll(data / "KVTPlayerPrefsB.txt");

    PlayAppProcess second({"--headless", "--size", "320x180", "--data-dir", data.string(),
                           "--report-start", "--frames", "600"},
                          secondErrors);
    second.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(60));
    EXPECT_EQ(second.Wait(), 1);
    for (const auto& line : second.lines())
        EXPECT_FALSE(StartsWith(line, "rummy: start: first frame")) << "the second app ran";
    EXPECT_NE(ReadAll(secondErrors).find("already open"), std::string::npos)
        << ReadAll(secondErrors);
    EXPECT_TRUE(ReadAll(data / "KVTPlayerPrefsA.txt") == savedA) << "the second app wrote save A";
    EXPECT_TRUE(ReadAll(data / "KVTPlayerPrefsB.txt") == savedB) << "the second app wrote save B";

    // A killed holder leaves no stale lock: the next start runs.
    holder.Kill();
    PlayAppProcess third({"--headless", "--size", "320x180", "--data-dir", data.string(),
                          "--report-start", "--frames", "30"},
                         secondErrors);
    EXPECT_TRUE(third.ReadUntil(
        [](const std::string& l) { return StartsWith(l, "rummy: start: first frame"); },
        std::chrono::seconds(60)));
    EXPECT_EQ(third.Wait(), 0);
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
        fs::remove(secondErrors);
    }
}

// Whatever stands at the lock file's name before the first start (a link to
// a device, to a file outside, to nothing, a folder, a pipe), and however the
// lock file is deleted or replaced while the first app runs, a second start
// on the folder ends without playing.
TEST(OneAppPerDataFolder, NoEntryAtTheLocksNameLetsASecondAppPlayTheFolder) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-one-app-lock-" + std::to_string(::getpid()));
    const fs::path outside = data.string() + "-outside.txt";
    const std::string errors = data.string() + "-stderr.txt";
    const std::string secondErrors = data.string() + "-second-stderr.txt";
    const fs::path lock = data / "rummy.lock";
    const auto startOn = [&](const std::string& file, const char* frames) {
        return std::make_unique<PlayAppProcess>(
            std::vector<std::string>{"--headless", "--size", "320x180", "--data-dir", data.string(),
                                     "--report-start", "--frames", frames},
            file);
    };
    const auto secondEnds = [&] {
        auto second = startOn(secondErrors, "600");
        second->ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(60));
        EXPECT_EQ(second->Wait(), 1);
        for (const auto& line : second->lines())
            EXPECT_FALSE(StartsWith(line, "rummy: start: first frame")) << "the second app ran";
        EXPECT_NE(ReadAll(secondErrors).find("already open"), std::string::npos)
            << ReadAll(secondErrors);
    };
    const auto firstFrame = [](const std::string& l) {
        return StartsWith(l, "rummy: start: first frame");
    };
    struct Kind {
        const char* name;
        std::function<void()> put;
    };
    const std::vector<Kind> kinds{
        {"link to /dev/null", [&] { fs::create_symlink("/dev/null", lock); }},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", lock); }},
        {"link to /dev/urandom", [&] { fs::create_symlink("/dev/urandom", lock); }},
        {"link to a file outside", [&] { fs::create_symlink(outside, lock); }},
        {"link to nothing", [&] { fs::create_symlink(data / "missing", lock); }},
        {"folder", [&] { fs::create_directory(lock); }},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(outside, std::ios::trunc) << "kept\n";
        kind.put();
        auto first = startOn(errors, "1000000");
        ASSERT_TRUE(first->ReadUntil(firstFrame, std::chrono::seconds(60))) << ReadAll(errors);
        EXPECT_NE(ReadAll(errors).find("rummy.lock is not a regular file"), std::string::npos)
            << ReadAll(errors);
        EXPECT_EQ(ReadAll(errors).find("cannot be locked"), std::string::npos) << ReadAll(errors);
        secondEnds();
        EXPECT_EQ(ReadAll(outside), "kept\n");
        first->Kill();
    }
    // The lock file deleted or replaced under a running app.
    fs::remove_all(data);
    auto first = startOn(errors, "1000000");
    ASSERT_TRUE(first->ReadUntil(firstFrame, std::chrono::seconds(60)));
    fs::remove(lock);
    secondEnds();
    std::ofstream(lock) << "";
    secondEnds();
    fs::remove(lock);
    fs::create_symlink(outside, lock);
    secondEnds();
    first->Kill();
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(outside);
        fs::remove(errors);
        fs::remove(secondErrors);
    }
}
