// Many starts on one data folder, each killed at a seeded random moment of
// its start or its first seconds of play: every start shows its first frame
// within a bound. A start that stays silent (a lock, a pipe, a save being
// read without end) fails here with the start's number; RUMMY_STARTS sets
// how many (40 by default).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/util/KVTRandom.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(ManyStarts, EveryStartOnOneFolderShowsItsFirstFrameWhereverTheLastOneWasKilled) {
    const char* env = std::getenv("RUMMY_STARTS");
    const int starts = env && *env ? std::atoi(env) : 40;
    const fs::path data =
        fs::temp_directory_path() / ("rummy-starts-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string errors = data.string() + "-stderr.txt";
    const std::vector<std::string> args{
        "--headless",  "--size", "320x180",        "--data-dir", data.string(), "--auto-person",
        "--bot-delay", "0",      "--report-start", "--frames",   "1000000"};
    KVT::Common::KVTRandom random(20270102);
    for (int i = 0; i < starts && !HasFailure(); ++i) {
        PlayAppProcess app(args, errors);
        const bool shown = app.ReadUntil(
            [](const std::string& line) { return line.rfind("rummy: start: first frame", 0) == 0; },
            std::chrono::seconds(20));
        EXPECT_TRUE(shown) << "start " << i << " showed no first frame within 20 s";
        // Killed at once or up to 1.5 s into play, while it saves.
        const int playMs = random.Next(0, 1500);
        app.ReadUntil([](const std::string&) { return false; }, std::chrono::milliseconds(playMs));
        app.Kill();
    }
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
    }
}
