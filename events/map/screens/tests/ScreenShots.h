#pragma once
// Pictures of a world's screens for looking at, kept by the map screens'
// tests and by the kinds' map-screen tests: the world drawn by the CPU
// renderer into "<folder the variable names>/<name>.png".
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace KVT::Events::Testing {

// Nothing without the variable.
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

}  // namespace KVT::Events::Testing
