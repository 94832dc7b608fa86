// One running app a data folder: a second start on a folder that a running
// app holds says so and ends without touching the saves; once the first is
// gone (even killed), the folder is free again.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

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

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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
