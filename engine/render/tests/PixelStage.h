#pragma once
// A 40 x 40 offscreen target seen by an orthographic camera at one world
// unit a pixel (origin at the centre), in a world of its own whose files
// live in a temporary folder that goes with it.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"

namespace Engine::Testing {

struct PixelStage {
    explicit PixelStage(const std::string& name)
        : root(std::filesystem::temp_directory_path() /
               ("engine-" + name + "-" + std::to_string(::getpid()))),
          world(Settings(root)) {
        RegisterRenderTypes(world);
        Object& c = world.CreateObject("Camera");
        c.GetTransform().SetLocalPosition({0, 0, -10});
        auto& camera = c.Add<Camera>();
        camera.SetOrthographicSize(20);  // one unit a pixel
        camera.SetTargetTexture(target);
        camera.SetBackgroundColor(Color::Black());
    }
    ~PixelStage() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    static WorldSettings Settings(const std::filesystem::path& root) {
        std::filesystem::create_directories(root);
        WorldSettings s;
        s.resourceRoot = root;
        s.filesFolder = root / "data";
        return s;
    }
    void Render() { renderer.Render(world, target->Device()); }
    // World point (x, y) with y up.
    Color32 At(int x, int y) const { return target->ReadPixel(20 + x, 20 - y); }

    std::filesystem::path root;
    World world;
    std::shared_ptr<RenderTarget> target = std::make_shared<RenderTarget>(40, 40);
    SceneRenderer renderer;
};

}  // namespace Engine::Testing
