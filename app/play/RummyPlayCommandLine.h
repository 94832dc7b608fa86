#pragma once
// The first wiring step of a run: the command line read into the app's own
// options and the host's, with the scene of the assets folder found when
// none is given.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/play/RummyPlayOptions.h"
#include "engine/host/HostOptions.h"

namespace Rummy::App {

struct RummyPlayLaunch {
    RummyPlayOptions play;
    Engine::HostOptions host;
    // The folder of the scene: the screens' pictures and data come from it.
    std::filesystem::path assets;
};

// The command line of the fresh start after a withdrawal or deletion: the
// same, without what belonged to the run before (its scripted input, its
// screenshots, the link or notification it was opened with).
std::vector<std::string> RestartArguments(const std::vector<std::string>& args);

// A launch, or the exit status of a run that ends here: 0 once the help is
// printed, 2 for a bad command line (the reason and the help on stderr).
std::variant<RummyPlayLaunch, int> ReadPlayCommandLine(std::vector<std::string> args,
                                                       const std::string& argv0);

}  // namespace Rummy::App
