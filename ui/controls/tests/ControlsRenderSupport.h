#pragma once
// A controls world that draws text and can be rendered offscreen: fonts on
// the world's UI services, the render types, and a software renderer whose
// frame goes to <folder>/<name>.png when the named environment variable
// gives a folder (tests render for people to look at, never to compare).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {

struct RenderedControlsFixture : ControlsFixture {
    Engine::Text::FontLibrary fonts;
    // The world keeps its services only while someone holds them.
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;

    explicit RenderedControlsFixture(int width = 1080, int height = 1920)
        : ControlsFixture(width, height) {
        Engine::RegisterRenderTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
    }
    // Renders the screen into $<folderVariable>/<name>.png when that is set.
    void RenderTo(const char* folderVariable, const std::string& name) {
        const char* dir = std::getenv(folderVariable);
        if (!dir) return;
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
};

}  // namespace ControlsTest
