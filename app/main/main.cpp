// rummy: the app. Starts the game manager on the engine host's window or
// headless backend; takes the engine host's command line and
// --launch-url URL (the link the app was opened with).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/config/AppConfigurationSetup.h"
#include "app/RummyGameManagerComponent.h"
#include "app/services/KVTHttpServerTimeManager.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/host/HostBackend.h"
#include "engine/host/HostOptions.h"
#include "engine/net/HttpClient.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace {

// The assets folder: the working folder's, else the one beside the build
// folder the executable sits in, else the source tree's.
std::filesystem::path FindAssets(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path candidates[] = {
        "assets", std::filesystem::path(argv0).parent_path() / ".." / ".." / "assets",
        RUMMY_ASSETS_DIR};
    for (const auto& c : candidates)
        if (std::filesystem::exists(c / "Main.json", ec)) return c;
    return "assets";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Engine;
    // --launch-url is ours; the rest is the engine host's command line.
    std::vector<std::string> args;
    std::string launchUrl;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--launch-url") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "rummy: --launch-url needs a URL\n");
                return 2;
            }
            launchUrl = argv[++i];
            continue;
        }
        args.push_back(std::move(a));
    }
    // The scene is the app's own; the host's parser wants one named.
    bool hasScene = false;
    for (const auto& a : args) hasScene = hasScene || a == "--scene";
    if (!hasScene) {
        args.push_back("--scene");
        args.push_back(FindAssets(argv[0]) / "Main.json");
    }
    std::string error;
    auto options = HostOptions::Parse(args, &error);
    if (!options) {
        std::fprintf(stderr, "rummy: %s\n%s  [--launch-url URL]\n", error.c_str(),
                     HostOptions::Usage());
        return 2;
    }

    BackendConfig config;
    config.title = "Rummy";
    auto created = CreateHostBackend(*options, config, "rummy");
    if (!created.backend) {
        std::fprintf(stderr, "rummy: %s\n", created.error.c_str());
        return created.exitStatus;
    }
    std::unique_ptr<Backend> backend = std::move(created.backend);

    WorldSettings settings;
    const std::filesystem::path assets =
        options->scene.parent_path().empty() ? "." : options->scene.parent_path();
    settings.resourceRoot = assets;
    if (!options->dataDir.empty()) settings.filesFolder = options->dataDir;
    World world(settings);
    KVT::Platform::KVTEnginePreferences::Install(world.SharedPreferences());
    const auto configuration = Rummy::App::SetUpAppConfiguration(
        world.FilesFolder(), assets / Rummy::App::kAppConfigurationFile);
    if (!configuration.message.empty())
        std::fprintf(stderr, "rummy: %s\n", configuration.message.c_str());

    KVT::Common::KVTStorageManager storage;
    Rummy::App::RummyGameManager manager(world.FilesFolder().string());
    try {
        world.LoadScene(options->scene, SceneLoadMode::Single);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rummy: cannot load %s: %s\n", options->scene.string().c_str(),
                     e.what());
        return 1;
    }
    Object& object = world.CreateObject("GameManager");
    object.Add<Rummy::App::RummyGameManagerComponent>(manager);

    Host host(std::move(backend), world);
    Engine::Net::HttpClient http;
    host.SetHttpClient(&http);
    KVT::Common::KVTHttpServerTimeManager serverTime(
        http, KVT::Platform::KVTAppConfiguration::Current()
                  .GetString(KVT::Common::KVTHttpServerTimeManager::SERVER_TIME_URL_SETTING)
                  .value_or(""));
    serverTime.realTimeSinceStartup = [&world] { return world.Clock().TimeSinceStart(); };
    manager.managers.Attach("KVTServerTimeManager", serverTime);
    manager.SetAction("KVTServerTimeManager.OnResume", [&serverTime] { serverTime.OnResume(); });
    // The link the app was opened with waits for the first update when it restores.
    if (!launchUrl.empty()) manager.HandleDeepLink(launchUrl);
    std::int64_t frames = options->frames;
    if (options->headless && frames == 0) frames = 1;
    for (const auto& shot : options->screenshots) host.AddScreenshot({shot.frame, shot.file});
    std::string shotError;
    host.Run(frames, &shotError);
    world.SendQuit();
    host.SetHttpClient(nullptr);
    manager.managers.Detach("KVTServerTimeManager");
    // Quitting waits for the save writer.
    KVT::Common::KVTSaveWriter::WaitForAll();
    if (!shotError.empty()) {
        std::fprintf(stderr, "rummy: %s\n", shotError.c_str());
        return 1;
    }
    return manager.initialized() ? 0 : 1;
}
