// Scene and template documents through the loader with every built-in
// component type registered: a bad document is refused with SceneDataError,
// never with a fault or another exception.
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneDataError.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::WorldSettings settings;
    settings.resourceRoot = "no-resources";
    settings.filesFolder = "no-files";
    settings.randomSeed = 1;
    Engine::World world(settings);
    world.GetScreen().SetSize(320, 240);
    Engine::RegisterRenderTypes(world);
    Engine::UI::RegisterUiTypes(world);
    const std::string_view text = Fuzz::Text(data, size);
    try {
        world.LoadSceneFromText(text, "fuzz.json", Engine::SceneLoadMode::Single);
    } catch (const Engine::SceneDataError&) {
    }
    try {
        const auto objectTemplate = Engine::ObjectTemplate::FromText(text, "fuzz.json");
        world.Instantiate(*objectTemplate);
    } catch (const Engine::SceneDataError&) {
    }
    return 0;
}
