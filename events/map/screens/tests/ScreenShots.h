#pragma once
// Pictures of a world's screens for looking at, kept by the map screens'
// tests and by the kinds' map-screen tests: the world drawn by the CPU
// renderer into "<folder the variable names>/<name>.png".
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace KVT::Events::Testing {

// The world's screen as the CPU renderer draws it.
inline std::shared_ptr<Engine::Texture> DrawScreen(Engine::World& world) {
    Engine::UI::Canvas::ForceUpdateCanvases(world);
    auto frame =
        std::make_shared<Engine::Texture>(world.GetScreen().Width(), world.GetScreen().Height());
    Engine::SoftwareRenderDevice out(*frame);
    Engine::SceneRenderer renderer;
    renderer.Render(world, out);
    return frame;
}

// Kept only under the variable's folder; the picture either way.
inline std::shared_ptr<Engine::Texture> SaveShot(Engine::World& world, const char* variable,
                                                 const std::string& name) {
    auto frame = DrawScreen(world);
    if (const char* dir = std::getenv(variable))
        frame->SavePng(std::filesystem::path(dir) / (name + ".png"));
    return frame;
}

}  // namespace KVT::Events::Testing
