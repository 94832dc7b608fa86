// Every file the app keeps in its data folder replaced by what a damaged or
// hostile folder may hold: a folder, an empty file, an endless file (a link
// to the zero device) or random bytes. The app starts each time, says what it
// could not read, and plays on; nothing is read without bound.
#include <gtest/gtest.h>

#include <sys/stat.h>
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
using PlayAppTest::ReadAll;

namespace {

// The files a played run leaves in its data folder, with the ones the run's
// configuration points at.
const char* const kFiles[] = {
    "KVTPlayerPrefsA.txt", "KVTPlayerPrefsB.txt",    "engine-preferences.txt",
    "notifications.json",  "AuthManagerTokens.json", "remote-config.json",
    "rummy.lock"};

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
        // The lock file's name held no lock file: the app made one and locked it.
        EXPECT_EQ(said.find("cannot be locked"), std::string::npos) << said;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "rummy.lock")));
    }
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
    }
}

// Every file the app writes, and the temporary file each whole-file write
// goes through, replaced by a pipe with no reader or by a link to a file
// outside the folder: the app neither waits on a pipe nor writes through a
// link (the linked file keeps its content and its mode), and finishes its
// frames with its saves made.
TEST(DataFolderFiles, PipesAndLinksInPlaceOfWrittenFilesNeitherHoldTheAppNorAreWrittenThrough) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-data-pipes-" + std::to_string(::getpid()));
    const fs::path outside = data.string() + "-outside.txt";
    fs::remove_all(data);
    fs::create_directories(data);
    const std::string errors = data.string() + "-stderr.txt";
    const std::vector<std::string> args{"--headless",  "--size", "320x180",  "--data-dir",
                                        data.string(), "--seed", "5",        "--auto-person",
                                        "--bot-delay", "0",      "--frames", "240"};
    // A first run makes the folder's files, its configuration among them.
    {
        PlayAppProcess first(args, errors);
        first.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    const char* const written[] = {"analytics.log",
                                   "crash_reports.log",
                                   "KVTPlayerPrefsA.txt.tmp",
                                   "KVTPlayerPrefsB.txt.tmp",
                                   "engine-preferences.txt.tmp",
                                   "notifications.json.tmp",
                                   "CardAtlas.png.tmp",
                                   "CardAtlas.dat.tmp",
                                   "firebase_installation_id.tmp",
                                   "qvx_global_id.tmp",
                                   "KVTPlayerPrefsA.txt",
                                   "KVTPlayerPrefsB.txt",
                                   "notifications.json",
                                   "rummy.lock"};
    for (const char* kind : {"pipe", "link"}) {
        SCOPED_TRACE(kind);
        for (const char* name : written) {
            SCOPED_TRACE(name);
            const fs::path file = data / name;
            // The saves themselves stay (a link in their place would not be
            // read); only their temporary files and the other files change.
            const bool save = std::string(name).rfind("KVTPlayerPrefs", 0) == 0 &&
                              std::string(name).find(".tmp") == std::string::npos;
            if (save && std::string(kind) == "pipe") continue;
            std::error_code ec;
            if (save) fs::rename(file, outside, ec);
            std::ofstream(outside, std::ios::app) << "";
            if (!save) std::ofstream(outside, std::ios::trunc) << "kept as it was\n";
            ::chmod(outside.c_str(), 0644);
            const std::string before = ReadAll(outside);
            fs::remove_all(file, ec);
            // The atlas cache and the ids are written only when missing.
            const std::string n = name;
            if (n.rfind("CardAtlas", 0) == 0 || n.find("_id.tmp") != std::string::npos)
                fs::remove(data / n.substr(0, n.size() - 4), ec);
            if (std::string(kind) == "pipe")
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            else
                fs::create_symlink(outside, file);
            PlayAppProcess app(args, errors);
            const auto start = std::chrono::steady_clock::now();
            app.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(60));
            const bool finished =
                std::chrono::steady_clock::now() - start < std::chrono::seconds(59);
            EXPECT_TRUE(finished) << "the app is held by the " << kind;
            if (!finished) app.Kill();
            EXPECT_EQ(app.Wait(), finished ? 0 : -1);
            EXPECT_TRUE(ReadAll(outside) == before) << "the app wrote through the link";
            struct stat st {};
            ASSERT_EQ(::stat(outside.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0644u) << "the app changed the linked file's mode";
            // The name holds a regular file again, or nothing (a temporary
            // file is gone once its write is done).
            struct stat now {};
            if (::lstat(file.c_str(), &now) == 0) {
                EXPECT_TRUE(S_ISREG(now.st_mode)) << "still not a regular file";
            }
            // A save set aside returns for the next round.
            if (save) {
                fs::remove(file, ec);
                fs::rename(outside, file, ec);
            }
        }
    }
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
        fs::remove(outside);
    }
}

// The files read at start whose loss resets something (the preferences with
// the consent answers and the last-save record, the two ids, the ad
// parameters) replaced by a pipe, a link to nothing, a link to a device or a
// link to a file outside: each is set aside with its line, never read, and
// the run goes on with a fresh one.
TEST(DataFolderFiles, SpecialFilesInPlaceOfTheStartFilesAreSetAsideWithTheirLine) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-data-special-" + std::to_string(::getpid()));
    const fs::path outside = data.string() + "-outside.txt";
    const std::string errors = data.string() + "-stderr.txt";
    const std::vector<std::string> args{"--headless",  "--size", "320x180",  "--data-dir",
                                        data.string(), "--seed", "5",        "--auto-person",
                                        "--bot-delay", "0",      "--frames", "240"};
    const char* const names[] = {"engine-preferences.txt", "firebase_installation_id",
                                 "qvx_global_id", "ad-params.json"};
    for (const char* kind : {"pipe", "link to nothing", "link to a device", "link outside"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                      << "AdParamsFile = ad-params.json\n"
                                                      << "RemoteConfigFile = remote-config.json\n";
        std::ofstream(outside, std::ios::trunc) << "kept as it was\n";
        for (const char* name : names) {
            const fs::path file = data / name;
            const std::string k = kind;
            if (k == "pipe") {
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            }
            if (k == "link to nothing") fs::create_symlink(data / "missing", file);
            if (k == "link to a device") fs::create_symlink("/dev/zero", file);
            if (k == "link outside") fs::create_symlink(outside, file);
        }
        fs::remove(errors);
        PlayAppProcess app(args, errors);
        app.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(120));
        EXPECT_EQ(app.Wait(), 0);
        const std::string said = ReadAll(errors);
        for (const char* name : names) {
            SCOPED_TRACE(name);
            EXPECT_NE(said.find("The file " + (data / name).string() + " is not a regular file"),
                      std::string::npos)
                << said;
            EXPECT_TRUE(fs::exists(fs::symlink_status(data / (std::string(name) + ".damaged"))));
            const auto now = fs::symlink_status(data / name);
            EXPECT_TRUE(!fs::exists(now) || fs::is_regular_file(now));
        }
        EXPECT_EQ(ReadAll(outside), "kept as it was\n");
    }
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
        fs::remove(outside);
    }
}

// Settings that name files outside the data folder are refused with a line.
TEST(DataFolderFiles, SettingsFilesOutsideTheDataFolderAreRefusedWithALine) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-data-settings-" + std::to_string(::getpid()));
    const std::string errors = data.string() + "-stderr.txt";
    fs::remove_all(data);
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "RemoteConfigFile = ../../../../../../etc/passwd\n"
        << "DesktopDeviceSettingsFile = /proc/self/environ\n";
    fs::remove(errors);
    PlayAppProcess app(
        {"--headless", "--size", "320x180", "--data-dir", data.string(), "--frames", "60"}, errors);
    app.ReadUntil([](const std::string&) { return false; }, std::chrono::seconds(60));
    EXPECT_EQ(app.Wait(), 0);
    const std::string said = ReadAll(errors);
    for (const char* setting : {"RemoteConfigFile", "DesktopDeviceSettingsFile"})
        EXPECT_NE(said.find(std::string("The configuration's ") + setting + " names"),
                  std::string::npos)
            << said;
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
    }
}
