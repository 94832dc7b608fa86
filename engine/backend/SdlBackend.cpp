#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/DeepLinks.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

Key KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return Key::Unknown;
    }
}

// SDL falls back to video drivers that show nothing when it finds no display;
// a window there runs unseen. Those count only when named in SDL_VIDEODRIVER
// (a comma-separated list), as tests do.
bool IsUnseenDriverNotAskedFor(const char* driver) {
    if (!driver ||
        (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0))
        return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::string_view list = asked ? asked : "";
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string name(list.substr(0, comma));
        if (SDL_strcasecmp(name.c_str(), driver) == 0) return false;
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return true;
}

// Whether a renderer draws on the CPU: SDL's own software renderer, or a GL
// stack that runs on the CPU (Mesa's llvmpipe and softpipe, as under a virtual
// display), which SDL reports as accelerated.
bool DrawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (!(info.flags & SDL_RENDERER_ACCELERATED)) return true;
    const std::string_view name = info.name ? info.name : "";
    if (name.rfind("opengl", 0) != 0) return false;
    // The renderer's GL context is current on this thread once it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text =
        getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
    if (!text) return false;
    const std::string_view gl = reinterpret_cast<const char*>(text);
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(cpu) != std::string_view::npos) return true;
    return false;
}

// Whether an X server offers GL only on the CPU, or none: it has no direct
// rendering (neither DRI3 nor DRI2) and not the NVIDIA driver's own GLX, as
// under a virtual display or a remote one. Making a GL renderer there only
// to find it drawing on the CPU costs the start-up a tenth of a second and
// more. False where it cannot tell (another video driver, no Xlib).
bool X11GlRunsOnTheCpu() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0) return false;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return false;
    using OpenDisplay = void* (*)(const char*);
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    using CloseDisplay = int (*)(void*);
    auto open = reinterpret_cast<OpenDisplay>(SDL_LoadFunction(xlib, "XOpenDisplay"));
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"));
    auto close = reinterpret_cast<CloseDisplay>(SDL_LoadFunction(xlib, "XCloseDisplay"));
    bool cpu = false;
    if (open && query && close) {
        if (void* display = open(nullptr)) {
            int opcode = 0, event = 0, error = 0;
            cpu = true;
            for (const char* gpu : {"DRI3", "DRI2", "NV-GLX"})
                if (query(display, gpu, &opcode, &event, &error)) cpu = false;
            close(display);
        }
    }
    SDL_UnloadObject(xlib);
    return cpu;
}

class SdlBackend final : public Backend {
public:
    ~SdlBackend() override {
        device_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool Open(const BackendConfig& config, std::string* error) {
        // Touches arrive as touches and the mouse as the mouse, never one as the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Compositions of any length come whole, not cut at 32 bytes.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(error);
        // SDL keeps the screen awake while its video runs; the app starts
        // with the system's setting, as on a phone, until a wait asks for
        // the screen to stay on.
        SetSleepTimeout(ScreenSleepTimeout::SystemSetting);
        const char* driver = SDL_GetCurrentVideoDriver();
        if (IsUnseenDriverNotAskedFor(driver)) {
            if (error)
                *error = std::string("no display to show a window on (SDL found only its \"") +
                         driver + "\" video driver)";
            return false;
        }
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, config.width, config.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return Fail(error);
        // Where GL can only run on the CPU, the raster needs no renderer to
        // find that out.
        const bool cpuGl = config.windowDrawing == WindowDrawing::Auto && X11GlRunsOnTheCpu();
        if (!cpuGl)
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        const bool cpu = cpuGl || !renderer_ || DrawsOnTheCpu(renderer_);
        ownRaster_ = config.windowDrawing == WindowDrawing::OwnRaster ||
                     (config.windowDrawing == WindowDrawing::Auto && cpu);
        if (ownRaster_) {
            // Our frame goes straight into the window's own surface, and only
            // the areas it changed are sent to the window system: a renderer
            // would copy and send the whole window each frame (not through
            // GL either, which SDL would otherwise put under the surface).
            if (renderer_) SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        } else {
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) return Fail(error);
            device_ = std::make_unique<SdlRenderDevice>(renderer_);
        }
        SDL_StartTextInput();
        SDL_EventState(SDL_DROPTEXT, SDL_ENABLE);
        dpi_ = config.dpi;
        redrawOnlyChanges_ = config.redrawOnlyChanges;
        if (dpi_ <= 0) {
            float diagonal = 0;
            int display = SDL_GetWindowDisplayIndex(window_);
            if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0)
                dpi_ = diagonal;
        }
        if (!(dpi_ > 0)) dpi_ = 0;
        UpdateSize();
        if (ownRaster_ && !frame_) return Fail(error);
        return true;
    }

    bool ShowsOwnRaster() const override { return ownRaster_; }
    bool ShowedNothingNew() const override { return ownRaster_ && showedNothingNew_; }
    ShownMotion LastShownMotion() const override {
        return ownRaster_ ? shownMotion_ : ShownMotion{};
    }
    void Wait(double seconds, bool untilInput) override {
        if (!untilInput) return Backend::Wait(seconds, false);
        // Peeks only: the event stays queued for the next PollEvents.
        if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
    }

    bool IsHeadless() const override { return false; }
    void SetSleepTimeout(ScreenSleepTimeout timeout) override {
        if (timeout == ScreenSleepTimeout::NeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    ScreenSleepTimeout SleepTimeout() const override {
        return SDL_IsScreenSaverEnabled() ? ScreenSleepTimeout::SystemSetting
                                          : ScreenSleepTimeout::NeverSleep;
    }
    // A raster window draws at its frame's size.
    int PixelWidth() const override { return ownRaster_ ? frame_->Width() : pixelWidth_; }
    int PixelHeight() const override { return ownRaster_ ? frame_->Height() : pixelHeight_; }
    float Dpi() const override { return dpi_; }
    RenderDevice& Device() override {
        return ownRaster_ ? frame_->Device() : static_cast<RenderDevice&>(*device_);
    }

    std::optional<bool> TakeFocusChange() override {
        return std::exchange(focusChange_, std::nullopt);
    }

    // Minimised; the app is in the background at once, also where the window
    // system shows no minimised windows and sends no notice of it.
    void MoveToBackground() override {
        SDL_MinimizeWindow(window_);
        inBackground_ = true;
    }
    std::optional<bool> TakePauseChange() override {
        if (inBackground_ == reportedInBackground_) return std::nullopt;
        reportedInBackground_ = inBackground_;
        return inBackground_;
    }

    bool PollEvents(Input& input, double) override {
        input.SetPlatformTextInput(true);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_TEXTINPUT:
                    input.TextTyped(e.text.text);
                    break;
                case SDL_TEXTEDITING:
                    input.TextComposing(e.edit.text, e.edit.start, e.edit.length);
                    break;
                case SDL_TEXTEDITING_EXT:
                    input.TextComposing(e.editExt.text ? e.editExt.text : "", e.editExt.start,
                                        e.editExt.length);
                    SDL_free(e.editExt.text);
                    break;
                case SDL_QUIT:
                    quit_ = true;
                    break;
                case SDL_APP_LOWMEMORY:
                    NoteLowMemory();
                    break;
                case SDL_DROPTEXT:
                    // A link dropped on the window arrives as a link opened
                    // while the app runs; other dropped text is ignored.
                    if (e.drop.file != nullptr) {
                        std::string url = DeepLinks::TrimmedUrl(e.drop.file);
                        if (!url.empty()) NoteDeepLink(std::move(url));
                    }
                    SDL_free(e.drop.file);
                    break;
                case SDL_DROPFILE:
                    if (e.drop.file != nullptr) NoteDroppedFile(e.drop.file);
                    SDL_free(e.drop.file);
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED ||
                        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        windowNeedsFrame_ = true;
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        input.Reset();
                        focusChange_ = false;
                    }
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChange_ = true;
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) inBackground_ = true;
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                        e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                        inBackground_ = false;
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    input.MouseMoved(ToPixelX(static_cast<float>(e.motion.x)),
                                     ToPixelY(static_cast<float>(e.motion.y)));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    // A press reaches only a window in front.
                    if (e.type == SDL_MOUSEBUTTONDOWN) inBackground_ = false;
                    MouseButton button = e.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                         : e.button.button == SDL_BUTTON_MIDDLE
                                             ? MouseButton::Middle
                                             : MouseButton::Left;
                    if (e.button.button > SDL_BUTTON_RIGHT) break;
                    input.MouseButtonChanged(button, e.type == SDL_MOUSEBUTTONDOWN,
                                             ToPixelX(static_cast<float>(e.button.x)),
                                             ToPixelY(static_cast<float>(e.button.y)));
                    break;
                }
                case SDL_MOUSEWHEEL:
                    if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                    input.MouseWheel(e.wheel.preciseX, e.wheel.preciseY);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    if (e.type == SDL_FINGERDOWN) inBackground_ = false;
                    TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                       : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                : TouchPhase::Moved;
                    // Finger positions come normalised to the window.
                    input.TouchChanged(static_cast<int>(e.tfinger.fingerId), phase,
                                       e.tfinger.x * static_cast<float>(pixelWidth_),
                                       (1.0f - e.tfinger.y) * static_cast<float>(pixelHeight_));
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    if (e.key.repeat) break;
                    Key key = KeyFromSdl(e.key.keysym.sym);
                    bool down = e.type == SDL_KEYDOWN;
                    if (down) inBackground_ = false;
                    input.KeyChanged(key, down);
                    if (key == Key::Escape) input.KeyChanged(Key::Back, down);
                    break;
                }
                default:
                    break;
            }
        }
        return !quit_;
    }

    void Present() override {
        if (!ownRaster_) {
            device_->Flush();
            device_->EndFrame();
            SDL_RenderPresent(renderer_);
            return;
        }
        showedNothingNew_ = false;
        frame_->FinishDrawing();
        NoteChangedAreas();
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        // A surface made anew (at the start, after a resize) holds nothing yet.
        if (surfaceFresh_ || surface != surface_) {
            unsent_.assign(1, {0, 0, frame_->Width(), frame_->Height()});
            unsentMotion_.sudden = true;
        }
        surfaceFresh_ = false;
        surface_ = surface;
        // A frame the same as the one on show is not shown again, unless the
        // window system lost what the window showed.
        showedNothingNew_ = unsent_.empty() && !windowNeedsFrame_;
        shownMotion_ = std::exchange(unsentMotion_, {.sudden = false});
        if (windowNeedsFrame_) shownMotion_.sudden = true;
        long long changed = 0;
        for (const RenderTarget::Area& area : unsent_) changed += area.Area();
        shownMotion_.share = std::min(
            1.0, static_cast<double>(changed) /
                     std::max(1.0, static_cast<double>(frame_->Width()) * frame_->Height()));
        if (showedNothingNew_) return;
        const bool locked = SDL_MUSTLOCK(surface);
        if (locked && SDL_LockSurface(surface) != 0) return;
        rects_.clear();
        for (const RenderTarget::Area& area : unsent_) {
            const int x0 = std::max(area.x0, 0), y0 = std::max(area.y0, 0);
            const int x1 = std::min({area.x1, frame_->Width(), surface->w});
            const int y1 = std::min({area.y1, frame_->Height(), surface->h});
            if (x1 <= x0 || y1 <= y0) continue;
            SDL_ConvertPixels(
                x1 - x0, y1 - y0, SDL_PIXELFORMAT_RGBA32,
                frame_->Pixels().data() + static_cast<std::size_t>(y0) * frame_->Width() + x0,
                frame_->Width() * 4, surface->format->format,
                static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y0) * surface->pitch +
                    x0 * surface->format->BytesPerPixel,
                surface->pitch);
            rects_.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        if (locked) SDL_UnlockSurface(surface);
        unsent_.clear();
        if (windowNeedsFrame_)
            SDL_UpdateWindowSurface(window_);
        else if (!rects_.empty())
            SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
        windowNeedsFrame_ = false;
    }

    bool ReadFrame(Texture& out, std::string* error) override {
        if (ownRaster_) {
            frame_->Device().Flush();  // drawing held back since the last frame
            NoteChangedAreas();
            out.Resize(frame_->Width(), frame_->Height());
            std::copy(frame_->Pixels().begin(), frame_->Pixels().end(), out.Pixels().begin());
            return true;
        }
        out.Resize(pixelWidth_, pixelHeight_);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Pixels().data(),
                                 pixelWidth_ * 4) != 0)
            return Fail(error);
        return true;
    }

private:
    // The areas the frame's last drawing changed, kept until Present sends
    // them to the window (a frame read back early is drawn in two goes).
    void NoteChangedAreas() {
        const auto areas = frame_->ChangedAreas();
        if (!areas.empty()) {
            const RenderTarget::Motion m = frame_->LastMotion();
            unsentMotion_.sudden = unsentMotion_.sudden || m.sudden;
            unsentMotion_.pixels = std::max(unsentMotion_.pixels, m.pixels);
            unsentMotion_.texels = std::max(unsentMotion_.texels, m.texels);
            unsentMotion_.colour = std::max(unsentMotion_.colour, m.colour);
        }
        if (unsent_.size() + areas.size() > 16)
            unsent_.assign(1, {0, 0, frame_->Width(), frame_->Height()});
        else
            unsent_.insert(unsent_.end(), areas.begin(), areas.end());
    }

    std::optional<bool> focusChange_;
    bool inBackground_ = false;
    bool reportedInBackground_ = false;
    bool Fail(std::string* error) {
        if (error) *error = SDL_GetError();
        return false;
    }

    void UpdateSize() {
        SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
        if (!ownRaster_) {
            SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
            return;
        }
        // The window's surface is in pixels and made anew for the new size.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;  // the frame keeps its size
        pixelWidth_ = surface->w;
        pixelHeight_ = surface->h;
        surfaceFresh_ = true;
        if (pixelWidth_ < 1 || pixelHeight_ < 1) return;
        if (frame_ && frame_->Width() == pixelWidth_ && frame_->Height() == pixelHeight_) return;
        if (frame_)
            frame_->Resize(pixelWidth_, pixelHeight_);
        else {
            frame_ = std::make_unique<RenderTarget>(pixelWidth_, pixelHeight_, "window");
            if (redrawOnlyChanges_) frame_->TrackFrameChanges();
        }
    }
    // Window coordinates (points, y down) to pixels with y up.
    float ToPixelX(float x) const {
        return windowWidth_ > 0
                   ? x * static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_)
                   : x;
    }
    float ToPixelY(float y) const {
        float scale = windowHeight_ > 0
                          ? static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_)
                          : 1.0f;
        return static_cast<float>(pixelHeight_) - y * scale;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // SDL's own drawing, or our raster's frame shown through the window's surface.
    bool ownRaster_ = false;
    bool redrawOnlyChanges_ = true;
    bool surfaceFresh_ = true;  // the surface holds no frame yet
    bool showedNothingNew_ = false;
    SDL_Surface* surface_ = nullptr;
    std::vector<SDL_Rect> rects_;  // the areas sent to the window, kept for their room
    // The window must be shown the frame again though it did not change.
    bool windowNeedsFrame_ = true;
    std::vector<RenderTarget::Area> unsent_;
    // How the unsent areas moved, and how the frame last shown did.
    ShownMotion unsentMotion_{.sudden = false};
    ShownMotion shownMotion_;
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<RenderTarget> frame_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    float dpi_ = 0;
    bool quit_ = false;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(const BackendConfig& config, std::string* error) {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->Open(config, error)) return nullptr;
    return backend;
}

}  // namespace Engine
