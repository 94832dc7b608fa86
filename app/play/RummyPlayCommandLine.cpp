/*
 * Turns the program's arguments into a launch or an exit status, and prepares the arguments for a
 * restart. A request for help is answered before anything is parsed. The app's own options are
 * read next, and the host parses the list after that, with a default scene put in front if none
 * was named. The folder of the scene the host accepted becomes the assets folder.
 */
#include "app/play/RummyPlayCommandLine.h"

#include <cstdio>
#include <system_error>

namespace Rummy::App {

namespace fs = std::filesystem;

namespace {

// The assets folder: the working folder's, else the one beside the build
// folder the executable sits in, else the source tree's.
fs::path FindAssets(const std::string& argv0) {
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    // For "build/app/rummy" the second candidate is "build/app/../../assets", the folder beside
    // "build".
    const fs::path candidates[] = {"assets", fs::path(argv0).parent_path() / ".." / ".." / "assets",
                                   RUMMY_ASSETS_DIR};
    // Both entries must exist, so an unrelated folder named "assets" is passed over.
    for (const auto& c : candidates)
        if (fs::exists(c / "Main.json", ec) && fs::exists(c / "loading", ec)) return c;
    return "assets";
}

void PrintUsage(FILE* to) {
    std::fprintf(to, "usage: rummy [OPTION]...\n%s%s%s",
                 "Rummy against computer opponents, in a window or headless.\n"
                 "  -h, --help             print this and exit\n",
                 Engine::HostOptions::OptionsHelp(), RummyPlayOptions::Usage());
}

int Usage(const std::string& why) {
    std::fprintf(stderr, "rummy: %s\n", why.c_str());
    PrintUsage(stderr);
    return 2;
}

}  // namespace

std::variant<RummyPlayLaunch, int> ReadPlayCommandLine(std::vector<std::string> args,
                                                       const std::string& argv0) {
    // Help wins wherever it stands, even beside a bad option, and even where the word was meant as
    // another option's value.
    for (const auto& a : args) {
        if (a != "--help" && a != "-h") continue;
        PrintUsage(stdout);
        return 0;
    }
    RummyPlayOptions play;
    std::string error;
    if (!RummyPlayOptions::Extract(args, play, &error)) return Usage(error);
    bool hasScene = false;
    for (const auto& a : args) hasScene = hasScene || a == "--scene";
    const fs::path assetsFound = FindAssets(argv0);
    // In front: an option left at the end without its value must not take
    // the scene's as its own.
    if (!hasScene) args.insert(args.begin(), {"--scene", (assetsFound / "Main.json").string()});
    auto host = Engine::HostOptions::Parse(args, &error);
    if (!host) return Usage(error);
    // A scene given as plain "Main.json" has no parent folder, so "." stands for the working
    // folder.
    fs::path assets = host->scene.parent_path().empty() ? "." : host->scene.parent_path();
    return RummyPlayLaunch{std::move(play), std::move(*host), std::move(assets)};
}

std::vector<std::string> RestartArguments(const std::vector<std::string>& args) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool withValue = a == "--input-script" || a == "--screenshot" || a == "--shot-at" ||
                               a == "--launch-url" || a == "--open-notification";
        // The option and the argument after it go together: "--screenshot a.png --scene x.json"
        // keeps "--scene x.json". With no argument after it, the skip just ends the loop.
        if (withValue) {
            ++i;  // and its value
            continue;
        }
        kept.push_back(a);
    }
    return kept;
}

}  // namespace Rummy::App
