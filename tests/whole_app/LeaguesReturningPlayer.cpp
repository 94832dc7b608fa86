/*
 * Starts the app as a process of its own for the leagues tests and hands back its output, errors
 * and exit status. Both named starts go through RunLeaguesApp and differ only in the arguments
 * they give it. What links them is the data on disk, so the tutorial has to be played on a folder
 * before a next day's start there can show its results.
 */
#include "tests/whole_app/LeaguesReturningPlayer.h"

#include <chrono>
#include <fstream>
#include <iterator>

#include "tests/whole_app/PlayAppProcess.h"

namespace PlayAppTest {

namespace {

// Window pixels (origin bottom left): the play menu's Close, the results'
// Next and the hub's close.
constexpr int kMenuCloseX = 640, kMenuCloseY = 322, kResultsNextX = 798, kResultsNextY = 80;
constexpr int kHubCloseX = 1228, kHubCloseY = 659;

}  // namespace

LeaguesRun RunLeaguesApp(const std::filesystem::path& folder, const std::string& name,
                         std::vector<std::string> arguments) {
    std::vector<std::string> args{"--headless", "--size", "1280x720", "--data-dir",
                                  (folder / "data").string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // The name keeps the error files of several starts apart in one folder, "tutorial" giving
    // tutorial-stderr.txt, while the data directory is the same for all of them.
    const auto errFile = folder / (name + "-stderr.txt");
    LeaguesRun run;
    {
        // The inner scope ends the process object before its error file is read below.
        PlayAppProcess app(args, errFile.string(), false, /*leagues=*/true);
        app.ReadUntil({}, std::chrono::seconds(200));
        run.exitStatus = app.Wait();
        for (const auto& l : app.lines()) run.out += l + "\n";
    }
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

LeaguesRun PlayTheLeaguesTutorial(const std::filesystem::path& folder) {
    return RunLeaguesApp(
        folder, "tutorial",
        {"--auto-person", "--bot-delay", "0.05", "--seed", "5", "--players", "2", "--target-score",
         "20", "--app-time", "2026-03-10T10:00", "--frames", "40000"});
}

// Callers append their own clicks, the earliest at 7 s, so these times have to stay below that.
std::string ResultsToTheTableScript() {
    return ClickScript(3.0, kMenuCloseX, kMenuCloseY) +
           ClickScript(4.0, kResultsNextX, kResultsNextY) +
           ClickScript(6.0, kHubCloseX, kHubCloseY);
}

LeaguesRun StartTheNextDay(const std::filesystem::path& folder, const std::string& name,
                           const std::filesystem::path& script, int frames,
                           std::vector<std::string> extra) {
    std::vector<std::string> args{"--auto-person", "--bot-delay",      "0.05",
                                  "--app-time",    "2026-03-11T10:00", "--input-script",
                                  script.string(), "--frames",         std::to_string(frames)};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunLeaguesApp(folder, name, std::move(args));
}

}  // namespace PlayAppTest
