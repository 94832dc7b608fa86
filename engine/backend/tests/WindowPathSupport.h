#pragma once
// For tests of the pixels a window shows: a world's frame drawn through a
// window's own SDL renderer, and how far two frames are apart.
//
// The window is made on SDL's offscreen video driver, which needs no display;
// there SDL's GL renderer runs on Mesa's software GL through EGL, sampling as
// a GPU does. SDL's renderer is forced even where the window would show our
// own raster. Without GL the window's renderer would be SDL's software one,
// which samples differently; tests then skip.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_WINDOW_PATH_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_WINDOW_PATH_LSAN 1
#endif
#endif
#ifdef ENGINE_WINDOW_PATH_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine::WindowPath {

// Mesa's GL libraries keep allocations they never free; in sanitizer builds
// what is allocated while one of these lives is not reported as a leak.
class GlLeaksIgnored {
public:
#ifdef ENGINE_WINDOW_PATH_LSAN
    GlLeaksIgnored() {
        __lsan_disable();
    }
    ~GlLeaksIgnored() {
        __lsan_enable();
    }
#else
    GlLeaksIgnored() {}
#endif
    GlLeaksIgnored(const GlLeaksIgnored&) = delete;
    GlLeaksIgnored& operator=(const GlLeaksIgnored&) = delete;
};

struct Drawn {
    std::shared_ptr<Texture> frame;
    // Why there is no frame.
    std::string missing;
};

// The world as it stands (no frame runs), at its screen's size.
inline Drawn DrawThroughSdl(World& world) {
    const GlLeaksIgnored gl;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    BackendConfig config;
    config.width = world.GetScreen().Width();
    config.height = world.GetScreen().Height();
    config.title = "window path";
    config.windowDrawing = WindowDrawing::SdlRenderer;
    std::string error;
    std::unique_ptr<Backend> window = CreateSdlBackend(config, &error);
    if (!window) return {nullptr, "no SDL window: " + error};
    if (window->ShowsOwnRaster()) return {nullptr, "the window shows the raster"};
    if (!SDL_GL_GetCurrentContext()) return {nullptr, "no GL renderer on SDL's offscreen driver"};
    if (window->PixelWidth() != config.width || window->PixelHeight() != config.height)
        return {nullptr, "the window's pixels are not the screen's"};
    SceneRenderer().Render(world, window->Device());
    auto frame = std::make_shared<Texture>(1, 1, "sdl");
    if (!window->ReadFrame(*frame, &error)) return {nullptr, "no read-back: " + error};
    return {frame, {}};
}

struct Difference {
    // Shares of all pixels where some channel differs at all, and by more than 32.
    double differing = 1;
    double far = 1;
};

inline Difference Compare(const Texture& a, const Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return {};
    const auto pa = a.Pixels();
    const auto pb = b.Pixels();
    std::size_t differing = 0, far = 0;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        const int d = std::max({std::abs(pa[i].r - pb[i].r), std::abs(pa[i].g - pb[i].g),
                                std::abs(pa[i].b - pb[i].b), std::abs(pa[i].a - pb[i].a)});
        differing += d > 0;
        far += d > 32;
    }
    const double n = static_cast<double>(pa.size());
    return {static_cast<double>(differing) / n, static_cast<double>(far) / n};
}

}  // namespace Engine::WindowPath
