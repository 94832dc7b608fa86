/*
 * Runs frames without a window: drawing goes into an offscreen render target, and input comes from
 * a script, if there is one, according to the frame's time. Files the script drops are noted on
 * the base class, where the host collects them after polling. Reading pixels or saving a
 * screenshot first flushes the device, because drawing may still be held back.
 */
#include <algorithm>

#include "engine/backend/Backend.h"
#include "engine/backend/InputScript.h"
#include "engine/render/RenderTarget.h"

namespace Engine {
namespace {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(const BackendConfig& config, std::unique_ptr<InputScript> script)
        : frame_(config.width, config.height, "frame"),
          dpi_(config.dpi > 0 ? config.dpi : 0),
          script_(std::move(script)) {
        if (config.redrawOnlyChanges) frame_.TrackFrameChanges();
        // Nobody watches the frames as they come: memory counts, not the
        // processor time a kept copy of the felt would save.
        frame_.KeepNoRepeatedDraws();
    }

    bool IsHeadless() const override { return true; }
    bool PollEvents(Input& input, double time) override {
        // Input is delivered even on the frame that reports the end.
        if (script_)
            script_->Deliver(time, input,
                             [this](const std::string& path) { NoteDroppedFile(path); });
        return !backgroundAsked_;
    }
    // Never reset: from the next PollEvents on, the backend reports that the user has quit.
    void MoveToBackground() override { backgroundAsked_ = true; }
    // No screen to keep awake: the setting is only kept, for tests to read.
    void SetSleepTimeout(ScreenSleepTimeout timeout) override { sleepTimeout_ = timeout; }
    ScreenSleepTimeout SleepTimeout() const override { return sleepTimeout_; }
    int PixelWidth() const override { return frame_.Width(); }
    int PixelHeight() const override { return frame_.Height(); }
    float Dpi() const override { return dpi_; }
    RenderDevice& Device() override { return frame_.Device(); }
    void Present() override { frame_.FinishDrawing(); }
    bool ReadFrame(Texture& out, std::string*) override {
        frame_.Device().Flush();  // drawing held back since the last frame
        // Must come before the copy, which writes through a bare iterator and does not make room
        // itself.
        out.Resize(frame_.Width(), frame_.Height());
        std::copy(frame_.Pixels().begin(), frame_.Pixels().end(), out.Pixels().begin());
        return true;
    }
    bool Screenshot(const std::filesystem::path& path, std::string* error) override {
        // Without the flush the PNG could lack the latest drawing. Saving straight from the target
        // spares the extra copy the base version makes.
        frame_.Device().Flush();
        return frame_.SavePng(path, error);
    }

private:
    RenderTarget frame_;
    // 0 when the config gives no positive value, which tells callers to use their own fallback.
    float dpi_;
    std::unique_ptr<InputScript> script_;
    bool backgroundAsked_ = false;
    ScreenSleepTimeout sleepTimeout_ = ScreenSleepTimeout::SystemSetting;
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(const BackendConfig& config,
                                               std::unique_ptr<InputScript> script) {
    return std::make_unique<HeadlessBackend>(config, std::move(script));
}

}  // namespace Engine
