// engine-host: loads a scene file and shows it, in a window or headless. The
// scene's folder is the resource folder its paths are read from.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/core/SceneDataError.h"
#include "engine/core/World.h"
#include "engine/host/HostBackend.h"
#include "engine/host/HostOptions.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "engine/ui/UiTypes.h"
#include "platform/prefs/KVTEnginePreferences.h"

int main(int argc, char** argv) {
    using namespace Engine;
    std::string error;
    auto options = HostOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "engine-host: %s\n%s", error.c_str(), HostOptions::Usage());
        return 2;
    }

    BackendConfig config;
    config.title = options->scene.filename().string();
    auto created = CreateHostBackend(*options, config, "engine-host");
    if (!created.backend) {
        std::fprintf(stderr, "engine-host: %s\n", created.error.c_str());
        return created.exitStatus;
    }
    std::unique_ptr<Backend> backend = std::move(created.backend);

    WorldSettings settings;
    settings.resourceRoot =
        options->scene.parent_path().empty() ? "." : options->scene.parent_path();
    if (!options->dataDir.empty()) settings.filesFolder = options->dataDir;
    World world(settings);
    // The save store's fallback copy and bookkeeping go to the world's store.
    KVT::Platform::KVTEnginePreferences::Install(world.SharedPreferences());
    RegisterRenderTypes(world);
    Engine::UI::RegisterUiTypes(world);
    Host host(std::move(backend), world);
    // Labels draw with the default family; the event system reads the host's input.
    Engine::Text::FontLibrary fonts;
    std::string fontError;
    if (!fonts.AddDefaultFont(&fontError))
        std::fprintf(stderr, "engine-host: %s\n", fontError.c_str());
    std::shared_ptr<Engine::UI::UiServices> uiServices = Engine::UI::UiServices::Install(world);
    uiServices->fonts = &fonts;
    uiServices->input = &host.GetInput();
    try {
        world.LoadScene(options->scene, SceneLoadMode::Single);
    } catch (const SceneDataError& e) {
        std::fprintf(stderr, "engine-host: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "engine-host: cannot load %s: %s\n", options->scene.string().c_str(),
                     e.what());
        return 1;
    }

    std::int64_t frames = options->frames;
    for (const auto& shot : options->screenshots) {
        host.AddScreenshot({shot.frame, shot.file});
        if (options->headless && options->frames == 0 && shot.frame > frames) frames = shot.frame;
    }
    if (options->headless && frames == 0) frames = 1;

    int status = 0;
    std::string shotError;
    host.Run(frames, &shotError);
    if (!shotError.empty()) {
        std::fprintf(stderr, "engine-host: %s\n", shotError.c_str());
        status = 1;
    }
    // A window closed early leaves later screenshots untaken.
    const std::int64_t last = world.Clock().FrameCount();
    for (const auto& shot : options->screenshots) {
        if (shot.frame <= last) continue;
        std::fprintf(stderr,
                     "engine-host: no screenshot of frame %lld: the run ended at frame %lld\n",
                     static_cast<long long>(shot.frame), static_cast<long long>(last));
        status = 1;
    }
    world.SendQuit();
    return status;
}
