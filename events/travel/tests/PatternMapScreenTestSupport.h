#pragma once
// What the map-screen tests of the travel pattern's kinds share: a UI world
// that builds the shipped map screens and draws their text, the screen's
// current layout with its play button's text, and a picture of the world
// kept in the folder an environment variable names.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "events/hub/KVTEventsHubTypes.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenElements.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"

namespace KVT::Events::Travel::Testing {

// The world's map-screen types and fonts, and the shipped assets as the
// resources, until it goes.
class PatternMapScreenWorld {
public:
    explicit PatternMapScreenWorld(Engine::World& world) {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsMapScreenTypes(world);
        UI::RegisterEventsHubTypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        Assets::KVTResourcesAssetLoader::SetResourcesRoot(std::string(RUMMY_SOURCE_DIR) +
                                                          "/assets");
    }
    ~PatternMapScreenWorld() { Assets::KVTResourcesAssetLoader::SetResourcesRoot("assets"); }
    PatternMapScreenWorld(const PatternMapScreenWorld&) = delete;
    PatternMapScreenWorld& operator=(const PatternMapScreenWorld&) = delete;

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
};

// The UI camera ordered as the app orders its overlay canvas's camera over
// the table's: drawn after the world's cameras, clearing nothing.
inline void DrawUiCameraOverTheWorld(Engine::Camera& uiCamera) {
    uiCamera.SetClearMode(Engine::CameraClear::Nothing);
    uiCamera.SetDepth(1);
}

template <typename Manager>
UI::KVTEventsHubSagaMapScreenElements* MapLayout(const Manager& m) {
    auto* screen = m.sagaMapUIController();
    return screen ? screen->currentlyDisplayedElement : nullptr;
}

inline std::string PlayButtonText(const UI::KVTEventsHubSagaMapScreenElements* layout) {
    return layout && layout->playButtonLabel.Get() ? layout->playButtonLabel->GetText()
                                                   : std::string();
}

// Draws the world into "<folder of $variable>/<name>.png"; nothing without
// the variable.
inline void SaveShot(Engine::World& world, const char* variable, const std::string& name) {
    const char* dir = std::getenv(variable);
    if (!dir) return;
    Engine::UI::Canvas::ForceUpdateCanvases(world);
    Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
    Engine::SoftwareRenderDevice out(frame);
    Engine::SceneRenderer renderer;
    renderer.Render(world, out);
    frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
}

}  // namespace KVT::Events::Travel::Testing
