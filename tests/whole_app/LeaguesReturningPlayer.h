#pragma once
// A returning leagues player in the real executable, headless at 1280x720:
// the first start from a fresh data folder, on which the driver plays the
// leagues' two-seat tutorial game to its end, and the later starts on that
// folder, whose Final Results come back at launch with the play menu over
// them.
#include <filesystem>
#include <string>
#include <vector>

namespace PlayAppTest {

// One start of the app with the leagues on and its data under
// folder/"data"; `name` names its standard error file in folder.
struct LeaguesRun {
    std::string out;  // its output lines, one a line
    std::string err;  // its standard error
    int exitStatus = -1;
};
LeaguesRun RunLeaguesApp(const std::filesystem::path& folder, const std::string& name,
                         std::vector<std::string> arguments);

// The first start on 2026-03-10: the tutorial game played to its end by
// the driver (its output holds "rummy: game over:" when it ended).
LeaguesRun PlayTheLeaguesTutorial(const std::filesystem::path& folder);

// The input-script lines that lead from the Final Results shown at a start
// to the empty table, by mouse: the play menu over them closed at 3 s, their
// Next at 4 s (the hub comes up), the hub's close at 6 s.
std::string ResultsToTheTableScript();

// The next day's start with the clicks of `script` (an input-script file)
// for `frames` frames, the driver closing message boxes; extra arguments
// follow.
LeaguesRun StartTheNextDay(const std::filesystem::path& folder, const std::string& name,
                           const std::filesystem::path& script, int frames,
                           std::vector<std::string> extra = {});

}  // namespace PlayAppTest
