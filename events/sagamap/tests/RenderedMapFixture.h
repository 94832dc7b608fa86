#pragma once
// The 30-level test week drawn offscreen by the CPU rasteriser through the
// scene view, with the engine's default font for the node labels. Set
// SAGAMAP_SHOTS to a folder to keep the pictures.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "events/sagamap/KVTSagaMapSceneView.h"
#include "events/sagamap/tests/SagaMapFixture.h"

namespace KVT::SagaMap::Testing {

namespace fs = std::filesystem;

inline bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class RenderedMap : public SagaMapFixture {
protected:
    RenderedMap() {
        fs::create_directories(root);
        Engine::WorldSettings s;
        s.randomSeed = 3;
        // The scene is built from the shipped templates and sprites.
        s.resourceRoot = fs::path(RUMMY_SOURCE_DIR) / "assets";
        s.filesFolder = root / "data";
        world = std::make_unique<Engine::World>(s);
        Engine::RegisterRenderTypes(*world);
        world->GetScreen().SetSize(target->Width(), target->Height());
        ui = Engine::UI::UiServices::Install(*world);
        fonts.AddDefaultFont();
        ui->fonts = &fonts;
        Engine::Object& o = world->CreateObject("SagaMapCamera");
        o.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &o.Add<Engine::Camera>();
        camera->SetOrthographicSize(controller->scrollView().GetOrthographicSize());
        camera->SetTargetTexture(target);
        camera->SetBackgroundColor(Engine::Color::Black());
        scene = std::make_unique<KVTSagaMapSceneView>(*world, world->CreateObject("Map"));
        scene->AddCamera(*camera);
    }
    ~RenderedMap() override {
        scene.reset();
        world.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Draw(const std::string& name) {
        scene->Sync(scroller(), &controller->background());
        world->RunFrame(1.0 / 60);
        renderer.Render(*world, target->Device());
        if (const char* dir = std::getenv("SAGAMAP_SHOTS"))
            target->SavePng(fs::path(dir) / (name + ".png"));
    }
    Engine::Color32 PixelAt(KVTMapPoint p) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
        // Screen y grows upward; the target's rows grow downward.
        return target->ReadPixel(static_cast<int>(s.x),
                                 target->Height() - 1 - static_cast<int>(s.y));
    }

    // The point a share `f` along the path leaving `level`, as drawn.
    KVTMapPoint AlongPath(std::int64_t level, float f) {
        const auto path = scroller().GetSegmentPath(level - 1);
        if (!path) return {};
        const Engine::Vector3 p = path->GetPointOnPath(f);
        return {p.x, p.y};
    }

    // Pixels of a colour in the square of half-width `half` round a point.
    int CountNear(KVTMapPoint at, float half, Engine::Color32 colour, int tolerance = 30) const {
        const Engine::Vector3 lo = camera->WorldToScreenPoint({at.x - half, at.y - half, 0});
        const Engine::Vector3 hi = camera->WorldToScreenPoint({at.x + half, at.y + half, 0});
        int n = 0;
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x)
            for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
                n += Near(target->ReadPixel(x, target->Height() - 1 - y), colour, tolerance);
        return n;
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> ui;
    fs::path root = fs::temp_directory_path() / ("sagamap-render-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::RenderTarget> target = std::make_shared<Engine::RenderTarget>(360, 640);
    Engine::Camera* camera = nullptr;
    Engine::SceneRenderer renderer;
    std::unique_ptr<KVTSagaMapSceneView> scene;
};

}  // namespace KVT::SagaMap::Testing
