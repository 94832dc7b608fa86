#pragma once
// What the frame loop needs of a platform: a drawing surface, this frame's
// input, presenting the frame, and screenshots; and the screen's sleep,
// which the app sets. Two backends: headless (no window, input from a
// script) and a real SDL window.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/backend/InputScript.h"
#include "engine/core/ScreenSleep.h"

namespace Engine {

class RenderDevice;
class Texture;

// How a window shows its frames: through SDL's renderer (the GPU where there
// is one), or drawn by our own raster into the window's own surface. Auto takes the raster where
// SDL's renderer draws on the CPU (no accelerated renderer, or a software GL stack such as Mesa's
// llvmpipe).
enum class WindowDrawing { Auto, SdlRenderer, OwnRaster };

struct BackendConfig {
    int width = 1280;
    int height = 720;
    // Dots per inch to report; 0 asks the display (the SDL window). A backend
    // reports 0 when neither says: callers apply their own fallback.
    float dpi = 0;
    std::string title = "Rummy";
    WindowDrawing windowDrawing = WindowDrawing::Auto;
    // Where our raster draws the frames: only where a frame changed since the
    // one before (the pixels come out the same). Off, every frame is drawn
    // whole, which is what the raster's own benchmarks measure.
    bool redrawOnlyChanges = true;
};

// How the frame last shown moved against the one before it, where a backend
// can tell: the host paces a screen on which only slow things move (a pulse,
// a glow, a glitter) at the rate their motion needs.
struct ShownMotion {
    // Not told, or something appeared, went or changed outright.
    bool sudden = true;
    float pixels = 0;  // the farthest a changed corner moved, in pixels
    float texels = 0;  // the farthest a changed texture coordinate slid, in texels
    int colour = 0;    // the largest change of a corner's colour channel (0-255)
    // The share of the window's pixels that changed (0-1).
    double share = 1;
};

class Backend : public ScreenSleep {
public:
    ~Backend() override = default;

    virtual bool IsHeadless() const = 0;
    // Reads the input due for this frame into `input` (the caller has begun the
    // frame on it). `time` is the frame's time since start. Returns false once
    // the user has asked to quit.
    virtual bool PollEvents(Input& input, double time) = 0;
    // A change of the window's focus seen by the last PollEvents, once.
    virtual std::optional<bool> TakeFocusChange() { return std::nullopt; }
    // Sends the app behind the system's other windows, where it keeps running
    // and is told that it went to the background. Headless there is nothing
    // to go behind: the run ends at the next frame, as when the user quits.
    virtual void MoveToBackground() = 0;
    // A change of the app's being in the background (true) or in front since
    // the last call, once; a change and its reversal between two calls are none.
    virtual std::optional<bool> TakePauseChange() { return std::nullopt; }
    // The system's low-memory warnings since the last call (only some
    // platforms send them); NoteLowMemory counts one.
    int TakeLowMemoryWarnings() { return std::exchange(lowMemoryWarnings_, 0); }
    void NoteLowMemory() { ++lowMemoryWarnings_; }
    // The links that arrived while the app runs (a URL dropped on the window;
    // tests note them on a headless backend), oldest first, since the last call.
    std::vector<std::string> TakeDeepLinks() { return std::exchange(deepLinks_, {}); }
    void NoteDeepLink(std::string url) { deepLinks_.push_back(std::move(url)); }
    // The files dropped on the window (headless: the script's drops), oldest
    // first, since the last call.
    std::vector<std::string> TakeDroppedFiles() { return std::exchange(droppedFiles_, {}); }
    void NoteDroppedFile(std::string path) { droppedFiles_.push_back(std::move(path)); }

    // Size of the drawing area in pixels (changes when a window is resized).
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    virtual float Dpi() const = 0;

    // The device to draw this frame with, then the frame shown. A window
    // drawn by our raster skips showing a frame that changed nothing (unless
    // the window system lost the window's pixels).
    virtual RenderDevice& Device() = 0;
    virtual void Present() = 0;
    // Whether the last Present showed nothing new: the frame was the same as
    // the one on show, so nothing was sent to the window. False where the
    // backend cannot tell.
    virtual bool ShowedNothingNew() const { return false; }
    // How the last Present's new pixels moved (meaningless when it showed
    // nothing new); sudden where the backend cannot tell.
    virtual ShownMotion LastShownMotion() const { return {}; }
    // Waits `seconds` between two frames of a window; with untilInput it
    // returns as soon as input or another window event arrives. The host
    // never asks a headless backend to wait.
    virtual void Wait(double seconds, bool untilInput);
    // Whether frames are drawn by our own raster (headless always; a window
    // by its WindowDrawing choice).
    virtual bool ShowsOwnRaster() const { return true; }
    // The pixels drawn since the last Present (the host reads before
    // presenting), rows from the top; `out` takes the frame's size.
    virtual bool ReadFrame(Texture& out, std::string* error) = 0;
    // The same frame written as a PNG.
    virtual bool Screenshot(const std::filesystem::path& path, std::string* error);

private:
    int lowMemoryWarnings_ = 0;
    std::vector<std::string> deepLinks_;
    std::vector<std::string> droppedFiles_;
};

// Headless: draws into an offscreen image with our CPU rasteriser; input
// from the script, when one is given.
std::unique_ptr<Backend> CreateHeadlessBackend(const BackendConfig& config,
                                               std::unique_ptr<InputScript> script = nullptr);
// A real window (resizable, high-DPI aware) with mouse, touch, keys and typed
// text; the back key on Escape. A minimised window is the app in the
// background; restored, or taking the person's input again, it is in front.
// Null with a reason in *error when no display can be opened, also when SDL
// finds only its offscreen or dummy video driver and SDL_VIDEODRIVER does not
// name it.
std::unique_ptr<Backend> CreateSdlBackend(const BackendConfig& config, std::string* error);

}  // namespace Engine
