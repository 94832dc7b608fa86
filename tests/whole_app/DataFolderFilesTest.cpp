// Every file the app keeps in its data folder replaced by what a damaged or
// hostile folder may hold: a folder, an empty file, an endless file (a link
// to the zero device) or random bytes. The app starts each time, says what it
// could not read, and plays on; nothing is read without bound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The files a played run leaves in its data folder, with the ones the run's
// configuration points at.
const char* const kFiles[] = {"KVTPlayerPrefsA.txt",    "KVTPlayerPrefsB.txt",
                              "engine-preferences.txt", "notifications.json",
                              "AuthManagerTokens.json", "remote-config.json"};

void Replace(const fs::path& file, const std::string& kind) {
    std::error_code ec;
    fs::remove_all(file, ec);
    if (kind == "folder") {
        fs::create_directory(file);
    } else if (kind == "endless") {
        fs::create_symlink("/dev/zero", file);
    } else {
        std::ofstream out(file, std::ios::binary);
        if (kind == "random") {
            std::uint32_t x = 2463534242u;
            for (int i = 0; i < 4096; ++i) {
                x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                out.put(static_cast<char>(x));
            }
        }
    }
}

}  // namespace

TEST(DataFolderFiles, EveryFileReplacedByAFolderAnEmptyAnEndlessOrARandomFileStillStarts) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-data-files-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    const std::string errors = data.string() + "-stderr.txt";
    const std::vector<std::string> args{"--headless",  "--size", "320x180",  "--data-dir",
                                        data.string(), "--seed", "5",        "--auto-person",
                                        "--bot-delay", "0",      "--frames", "240"};
    for (const char* kind : {"folder", "empty", "endless", "random"}) {
        SCOPED_TRACE(kind);
        for (const char* file : kFiles) Replace(data / file, kind);
        PlayAppProcess app(args, errors);
        // The output ends with the run; a start that read an endless file
        // would still be reading when the time is up.
        const auto start = std::chrono::steady_clock::now();
        app.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(120));
        const bool finished = std::chrono::steady_clock::now() - start < std::chrono::seconds(119);
        EXPECT_TRUE(finished) << "the app did not finish its frames";
        if (!finished) app.Kill();
        EXPECT_EQ(app.Wait(), 0);
        std::ifstream in(errors);
        const std::string said((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(said.find("bad_alloc"), std::string::npos) << said;
        EXPECT_NE(said.find("notifications"), std::string::npos)
            << "the unreadable notification file is not mentioned:\n"
            << said;
    }
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
    }
}
