// Many starts on one data folder, each killed with SIGKILL at a seeded
// random moment: before its first frame, at its first frames, while it
// plays and saves, right after a save is durable, or inside a save file's
// write (through the app's injection point). Every start that is not killed
// before it could show it shows its first frame within 10 s; a start that
// stays silent (a lock, a pipe, a save being read without end) fails here
// with its number, its lines and the stacks of its threads (by gdb, when
// the machine has it). Every tenth start waits for its HTTP replies frame by
// frame, as scripted runs do, while the folder's settings point the server
// clock at a server that drips its reply: it too shows its table within
// 10 s. RUMMY_STARTS sets how many (40 by default).
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundations/util/KVTRandom.h"
#include "tests/whole_app/HostileHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::HostileHttpServer;
using PlayAppTest::PlayAppProcess;

namespace {

// When a start is killed.
enum class KillAt {
    Start,        // a moment of its start, first frame or not
    FirstFrame,   // at once or up to 1.5 s into play
    DurableSave,  // right after its n-th durable save
    InsideASave,  // inside its n-th save file write, the new text complete
    HeldReply,    // once it shows its table, its server clock's reply dripping
};

bool StartsWith(const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
}

// Points the server clock of the folder's settings at the address, or at
// nothing when it is empty; the rest of the settings (the cipher key) stays.
void SetServerClock(const fs::path& settings, const std::string& address) {
    std::string kept;
    {
        std::ifstream in(settings);
        for (std::string line; std::getline(in, line);)
            if (!StartsWith(line, "ServerTimeUrl")) kept += line + "\n";
    }
    if (!address.empty()) kept += "ServerTimeUrl = " + address + "\n";
    std::ofstream(settings, std::ios::trunc) << kept;
}

// The stacks of every thread of the process, for the failure message.
std::string StacksOf(pid_t pid) {
    const std::string command =
        "gdb -p " + std::to_string(pid) + " -batch -ex 'thread apply all bt' 2>&1";
    std::string stacks;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk{};
        for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), out)) > 0;)
            stacks.append(chunk.data(), n);
        ::pclose(out);
    }
    return stacks.empty() ? "(no stacks: gdb did not run)" : stacks;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Fails on a start that stayed silent, with its lines and its threads' stacks.
void FailSilentStart(const PlayAppProcess& app, int start, const char* what) {
    const std::string stacks = app.ended() ? "(it ended)" : StacksOf(app.pid());
    ADD_FAILURE() << "start " << start << " " << what << " within 10 s; its lines:\n"
                  << Joined(app.lines()) << "its stacks:\n"
                  << stacks;
}

}  // namespace

TEST(ManyStarts, EveryStartOnOneFolderShowsItsFirstFrameWhereverTheLastOneWasKilled) {
    const char* env = std::getenv("RUMMY_STARTS");
    const int starts = env && *env ? std::atoi(env) : 40;
    const fs::path data =
        fs::temp_directory_path() / ("rummy-starts-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string errors = data.string() + "-stderr.txt";
    const HostileHttpServer drip(HostileHttpServer::Mode::Drip);
    KVT::Common::KVTRandom random(20270102);
    for (int i = 0; i < starts && !HasFailure(); ++i) {
        // The first start writes the settings with their cipher key.
        const bool heldReply = i % 10 == 9;
        const auto killAt = heldReply ? KillAt::HeldReply : static_cast<KillAt>(random.Next(0, 4));
        const int n = random.Next(1, 6);
        std::vector<std::string> args{"--headless",     "--size",      "320x180",
                                      "--data-dir",     data.string(), "--auto-person",
                                      "--bot-delay",    "0",           "--report-start",
                                      "--report-saves", "--frames",    "1000000"};
        if (killAt == KillAt::InsideASave) args.insert(args.end(), {"--save-stall-ms", "20"});
        if (killAt == KillAt::HeldReply) args.push_back("--wait-for-replies");
        if (i > 0)
            SetServerClock(data / "app-configuration.txt",
                           heldReply ? drip.BaseUrl() + "/time" : std::string());
        PlayAppProcess app(args, errors);
        const auto firstFrame = [](const std::string& line) {
            return StartsWith(line, "rummy: start: first frame");
        };
        if (killAt == KillAt::Start) {
            app.ReadUntil(firstFrame, std::chrono::milliseconds(random.Next(0, 120)));
            app.Kill();
            continue;
        }
        if (!app.ReadUntil(firstFrame, std::chrono::seconds(10))) {
            FailSilentStart(app, i, "showed no first frame");
            app.Kill();
            break;
        }
        int seen = 0;
        switch (killAt) {
            case KillAt::FirstFrame:
                app.ReadUntil([](const std::string&) { return false; },
                              std::chrono::milliseconds(random.Next(0, 1500)));
                break;
            case KillAt::DurableSave:
            case KillAt::InsideASave: {
                const char* mark =
                    killAt == KillAt::DurableSave ? "rummy: durable" : "rummy: save writing";
                // A start after the game's end saves nothing more: its play
                // menu ends the wait.
                app.ReadUntil(
                    [&](const std::string& line) {
                        return (StartsWith(line, mark) && ++seen >= n) ||
                               (StartsWith(line, "rummy: play menu: ") &&
                                line != "rummy: play menu: none");
                    },
                    std::chrono::seconds(5));
                break;
            }
            case KillAt::HeldReply: {
                const bool shown = app.ReadUntil(
                    [](const std::string& line) {
                        return StartsWith(line, "rummy: state ") ||
                               (StartsWith(line, "rummy: play menu: ") &&
                                line != "rummy: play menu: none");
                    },
                    std::chrono::seconds(10));
                if (!shown) FailSilentStart(app, i, "held by a dripping reply showed no table");
                break;
            }
            case KillAt::Start:
                break;
        }
        app.Kill();
    }
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
    }
}
