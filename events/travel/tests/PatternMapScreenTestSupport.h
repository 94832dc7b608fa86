#pragma once
// What the map-screen tests of the travel pattern's kinds share: a UI world
// that builds the shipped map screens and draws their text, the screen's
// current layout with its play button's text, and a picture of the world
// kept in the folder an environment variable names.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiServices.h"
#include "events/hub/KVTEventsHubTypes.h"
#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/map/KVTEventsHubSagaMapSceneHost.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenElements.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/sagamap/KVTMapPoint.h"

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
        // The event system reads the world's input: taps reach screen and map.
        if (!uiServices->input) uiServices->input = &world.GetInput();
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

// Near in each channel.
inline bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The whole frame as the app draws it (the map's camera, then the screen's
// canvas over it), kept as "<folder of $variable>/<name>.png" when the
// variable names a folder; its pixels under a point of the map or of a
// rectangle of the screen.
class PatternMapFrame {
public:
    PatternMapFrame(Engine::World& world, const char* variable, const std::string& name)
        : frame_(world.GetScreen().Width(), world.GetScreen().Height()) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame_);
        Engine::SceneRenderer renderer;
        renderer.Render(world, out);
        if (const char* dir = std::getenv(variable))
            frame_.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
    // A screen point in pixels from the bottom left.
    Engine::Color32 At(Engine::Vector2 screen) const {
        return frame_.GetPixel(static_cast<int>(screen.x),
                               frame_.Height() - 1 - static_cast<int>(screen.y));
    }
    // How many pixels of the whole frame are near the colour.
    int CountNear(Engine::Color32 colour, int tolerance = 12) const {
        int n = 0;
        for (int y = 0; y < frame_.Height(); ++y)
            for (int x = 0; x < frame_.Width(); ++x)
                if (Near(frame_.GetPixel(x, y), colour, tolerance)) ++n;
        return n;
    }
    Engine::Color32 AtMap(const Engine::Camera& mapCamera, SagaMap::KVTMapPoint p) const {
        const Engine::Vector3 s = mapCamera.WorldToScreenPoint({p.x, p.y, 0});
        return At({s.x, s.y});
    }
    // Some of a node's disc below its centre, whatever its look, is not the
    // ground's colour.
    bool NodeStandsOut(const Engine::Camera& mapCamera, SagaMap::KVTMapPoint at,
                       Engine::Color32 ground) const {
        for (float dy = 0.1f; dy < 0.6f; dy += 0.1f)
            if (!Near(AtMap(mapCamera, {at.x, at.y - dy}), ground, 8)) return true;
        return false;
    }
    // At a place of the rectangle, by fractions of its width and height
    // from its bottom left.
    Engine::Color32 AtPlaceOf(const Engine::Camera& uiCamera, const Engine::UI::RectTransform& rect,
                              float fx, float fy) const {
        return At(ScreenPlace(uiCamera, rect, fx, fy));
    }
    // The screen's header where no text or line crosses it.
    Engine::Color32 AtHeader(const Engine::Camera& uiCamera,
                             const UI::KVTEventsHubSagaMapScreenElements& layout) const {
        const auto* header = Engine::UI::RectTransform::Of(layout.headerImage->GetObject());
        return header ? AtPlaceOf(uiCamera, *header, 0.97f, 0.8f) : Engine::Color32();
    }
    static Engine::Vector2 ScreenPlace(const Engine::Camera& uiCamera,
                                       const Engine::UI::RectTransform& rect, float fx, float fy) {
        const auto c = rect.GetWorldCorners();
        const Engine::Vector3 p = c[0] + (c[3] - c[0]) * fx + (c[1] - c[0]) * fy;
        return Engine::UI::RectTransformUtility::WorldToScreenPoint(&uiCamera, p);
    }

private:
    Engine::Texture frame_;
};

// Draws the world into "<folder of $variable>/<name>.png"; nothing without
// the variable.
inline void SaveShot(Engine::World& world, const char* variable, const std::string& name) {
    if (std::getenv(variable)) PatternMapFrame(world, variable, name);
}

// The world's drawn events map: the scene host's camera and the map it
// draws, with its levels' nodes on the screen.
class DrawnPatternMap {
public:
    explicit DrawnPatternMap(Engine::World& world)
        : host_(world.FindComponent<KVTEventsHubSagaMapSceneHost>()) {}
    bool exists() const { return host_ && host_->map(); }
    const Engine::Camera& camera() const { return host_->camera(); }
    const KVTEventsHubSagaMapLevelNode* Node(std::int32_t level) const {
        return host_->map()->scroller().GetNodeForLevel(level);
    }
    // Where the map puts two levels' nodes; none without the map or either node.
    std::optional<std::array<SagaMap::KVTMapPoint, 2>> NodePlaces(std::int32_t first,
                                                                  std::int32_t second) const {
        if (!exists()) return std::nullopt;
        const auto *a = Node(first), *b = Node(second);
        if (!a || !b) return std::nullopt;
        return std::array<SagaMap::KVTMapPoint, 2>{a->position, b->position};
    }
    Engine::Vector2 OnScreen(SagaMap::KVTMapPoint p) const {
        const Engine::Vector3 s = camera().WorldToScreenPoint({p.x, p.y, 0});
        return {s.x, s.y};
    }

private:
    KVTEventsHubSagaMapSceneHost* host_;
};

// A tap of one finger at a screen point (pixels from the bottom left): down
// in one frame, up in the next, each run by `frame`.
template <typename Frame>
void TapAt(Engine::World& world, Engine::Vector2 screen, Frame&& frame) {
    for (auto phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
        world.GetInput().BeginFrame();
        world.GetInput().TouchChanged(0, phase, screen.x, screen.y);
        frame();
    }
}

}  // namespace KVT::Events::Travel::Testing
