// Which path a window draws with, and that a window showing our raster shows
// exactly the offscreen frame. Windows are made on SDL's display-free video
// drivers: "dummy" (no GL: SDL's software renderer only) and "offscreen" (GL
// through EGL on Mesa's software GL, where the machine has it).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "DemoFolder.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/backend/tests/WindowPathSupport.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

std::unique_ptr<Backend> Window(const char* driver, WindowDrawing drawing, int width = 320,
                                int height = 200) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    BackendConfig config;
    config.width = width;
    config.height = height;
    config.windowDrawing = drawing;
    std::string error;
    auto window = CreateSdlBackend(config, &error);
    EXPECT_TRUE(window) << driver << ": " << error;
    return window;
}

TEST(WindowDrawing, OurRasterWhereSdlWouldDrawOnTheCpuAndEitherPathOnRequest) {
    // No accelerated renderer at all.
    EXPECT_TRUE(Window("dummy", WindowDrawing::Auto)->ShowsOwnRaster());
    EXPECT_FALSE(Window("dummy", WindowDrawing::SdlRenderer)->ShowsOwnRaster());
    EXPECT_TRUE(Window("dummy", WindowDrawing::OwnRaster)->ShowsOwnRaster());

    // GL that SDL calls accelerated but that runs on the CPU.
    const WindowPath::GlLeaksIgnored ignored;
    auto gl = Window("offscreen", WindowDrawing::SdlRenderer);
    ASSERT_TRUE(gl);
    if (!SDL_GL_GetCurrentContext()) GTEST_SKIP() << "no GL on SDL's offscreen driver here";
    gl.reset();
    EXPECT_TRUE(Window("offscreen", WindowDrawing::Auto)->ShowsOwnRaster());
    EXPECT_FALSE(Window("offscreen", WindowDrawing::SdlRenderer)->ShowsOwnRaster());
}

// The window's own pixels as SDL's software renderer left them after presenting.
Texture WindowPixels() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64 && !window; ++id) window = SDL_GetWindowFromID(id);
    Texture out(1, 1);
    if (!window) return out;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    out.Resize(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.Pixels().data() + static_cast<std::size_t>(y) * rgba->w,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

// A demo world run a few frames with a fixed step, whatever the backend.
struct DemoWorld {
    World world;
    Host host;
    DemoWorld(std::unique_ptr<Backend> backend, int frames)
        : world(Settings()), host(std::move(backend), world) {
        RegisterRenderTypes(world);
        host.SetFixedStep(true);
        world.LoadScene(Demo::PrivateFolder() / "demo.scene.json", SceneLoadMode::Single);
        host.Run(frames);
    }
    static WorldSettings Settings() {
        WorldSettings s;
        s.resourceRoot = Demo::PrivateFolder();
        s.filesFolder = Demo::PrivateFolder() / "data";
        s.randomSeed = 7;
        return s;
    }
    Texture Frame() {
        Texture frame(1, 1);
        EXPECT_TRUE(host.GetBackend().ReadFrame(frame, nullptr));
        return frame;
    }
};

std::size_t Differing(const Texture& a, const Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Pixels().size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
    return n;
}

TEST(WindowDrawing, AWindowShowingOurRasterShowsTheOffscreenFrameAndFollowsResizes) {
    DemoWorld offscreen(CreateHeadlessBackend({320, 200, 0, "demo"}), 3);
    DemoWorld shown(Window("dummy", WindowDrawing::OwnRaster), 3);
    EXPECT_EQ(Differing(offscreen.Frame(), shown.Frame()), 0u);
    EXPECT_EQ(Differing(offscreen.Frame(), WindowPixels()), 0u) << "what the window shows";

    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_TRUE(window);
    SDL_SetWindowSize(window, 240, 160);
    shown.host.Run(1);
    EXPECT_EQ(shown.world.GetScreen().Width(), 240);
    const Texture resized = shown.Frame();
    EXPECT_EQ(resized.Width(), 240);
    EXPECT_EQ(resized.Height(), 160);
    EXPECT_EQ(Differing(resized, WindowPixels()), 0u);
}

}  // namespace
}  // namespace Engine
