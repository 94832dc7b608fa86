/*
 * Drives the frame loop that joins a backend, a world and, where set, an HTTP client and a sound
 * player. A frame works out its time step, polls input, passes on system events, updates network
 * and sound, runs and renders the world, takes due screenshots and presents. What was shown is
 * then turned into a needed frame rate, and the recent needs decide how long the next frame may
 * wait.
 */
#include "engine/backend/Host.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/backend/DeepLinks.h"
#include "engine/backend/DroppedFiles.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "foundations/logging/KVTLogger.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Engine {

Host::Host(std::unique_ptr<Backend> backend, World& world)
    : backend_(std::move(backend)), world_(world) {
    // Gives the world the real size and dots per inch before the first frame.
    SyncScreen();
}

void Host::SyncScreen() {
    Screen& screen = world_.GetScreen();
    if (screen.Width() != backend_->PixelWidth() || screen.Height() != backend_->PixelHeight())
        screen.SetSize(backend_->PixelWidth(), backend_->PixelHeight());
    if (screen.Dpi() != backend_->Dpi()) screen.SetDpi(backend_->Dpi());
}

const Input& Host::GetInput() const {
    return world_.GetInput();
}
Input& Host::GetInput() {
    return world_.GetInput();
}

bool Host::RunFrame(std::string* error) {
    // Headless or fixed-step runs use this step whatever the real time, so they give the same
    // timing on any machine.
    double step = kFixedStep;
    if (!backend_->IsHeadless() && !fixedStep_) {
        // Waiting until the frame is due leaves the processor to others
        // while the app is at rest; on a still screen input ends the wait,
        // though never before the target rate's frame would come.
        if (started_ && targetFrameRate_ > 0) {
            const auto after = [this](double seconds) {
                return lastFrame_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(seconds));
            };
            const auto secondsUntil = [](std::chrono::steady_clock::time_point when) {
                return std::chrono::duration<double>(when - std::chrono::steady_clock::now())
                    .count();
            };
            // Two waits: input can cut the first one short, the second holds to the target rate.
            // At a target of 60 and a pace of 10, a key after 5 ms ends the first wait, and the
            // second lasts until about 16.7 ms after the last frame.
            if (WaitsForInput()) backend_->Wait(secondsUntil(after(FramePeriod())), true);
            backend_->Wait(secondsUntil(after(1.0 / targetFrameRate_)), false);
        }
        const auto now = std::chrono::steady_clock::now();
        step = started_ ? std::chrono::duration<double>(now - lastFrame_).count() : 0.0;
        lastFrame_ = now;
    }
    if (!started_) step = 0.0;  // the first frame has no step before it
    started_ = true;

    Input& input = world_.GetInput();
    input.BeginFrame();
    // The world has not run this frame yet, so its step is added here.
    const double time = world_.Clock().TimeSinceStart() + step;
    const bool keepGoing = backend_->PollEvents(input, time);
    // Going to the background: the focus goes, then the pause; coming back:
    // the resume, then the focus.
    const std::optional<bool> paused = backend_->TakePauseChange();
    if (paused && !*paused) world_.SendPause(false);
    if (std::optional<bool> focused = backend_->TakeFocusChange()) world_.SendFocus(*focused);
    if (paused && *paused) world_.SendPause(true);
    for (int warnings = backend_->TakeLowMemoryWarnings(); warnings > 0; --warnings)
        if (lowMemoryHandler_) lowMemoryHandler_();
    for (const std::string& link : backend_->TakeDeepLinks()) DeepLinks::Raise(link);
    for (const std::string& file : backend_->TakeDroppedFiles()) DroppedFiles::Raise(file);
    // Polling may have seen a resize; the world must have the new size before it runs and is
    // drawn.
    SyncScreen();
    if (http_) {
        const bool fixed = backend_->IsHeadless() || fixedStep_;
        // Fixed-step frames can run faster than replies arrive, so they are held back for them.
        // After one wait in vain this is switched off, or each later frame could stall as long.
        if (waitsForHttpReplies_ && fixed && http_->PendingCount() > 0 &&
            !http_->WaitForReplies(kHttpReplyWait)) {
            KVT::Common::KVTLogger::LogError(
                "Host: HTTP replies still missing after the wait; "
                "frames no longer wait for them");
            waitsForHttpReplies_ = false;
        }
        http_->Update();
    }
    if (sound_) sound_->Update(step);
    world_.RunFrame(step);
    stats_ = renderer_.Render(world_, backend_->Device());

    // Read before presenting: a window's back buffer holds nothing certain
    // once it has been shown.
    const std::int64_t frame = world_.Clock().FrameCount();
    // A failed screenshot does not stop the frame. If several fail, the last reason is the one
    // kept.
    for (const Screenshot& shot : screenshots_) {
        if (shot.frame != frame) continue;
        std::string reason;
        if (!backend_->Screenshot(shot.file, &reason) && error) {
            *error = "screenshot of frame " + std::to_string(frame) + " to " + shot.file.string() +
                     ": " + reason;
        }
    }
    backend_->Present();
    NotePace(step);
    // Sent last, so the frame in which the user quits is still run and shown.
    if (!keepGoing) world_.SendQuit();
    return keepGoing;
}

void Host::NotePace(double step) {
    double need = 0;
    if (!backend_->ShowedNothingNew()) {
        const ShownMotion m = backend_->LastShownMotion();
        // Full rate unless the motion shows that less will do, also when there is no step to
        // measure by.
        need = std::numeric_limits<double>::infinity();
        if (m.sudden) {
            if (m.share <= kPacedShare) need = kPacedSuddenRate;
        } else if (step > 0) {
            // Aims at about one kPacedPixels of movement per frame: twice that within 0.1 s needs
            // 2 / 0.1 = 20 frames a second.
            const double moved = std::max(m.pixels, m.texels) / kPacedPixels;
            need = std::max(moved, m.colour / kPacedColour) / step;
        }
    }
    // Written as a negation so that a need that is not a number counts as fast too. One fast frame
    // wipes the history, and slowing down starts over.
    if (!(need < targetFrameRate_)) {
        stillFrames_ = 0;
        paceNeeds_.fill(0);
        return;
    }
    ++stillFrames_;
    paceNeeds_[nextPace_] = need;
    nextPace_ = (nextPace_ + 1) % paceNeeds_.size();
}

bool Host::WaitsForInput() const {
    return stillFrameRate_ > 0 && stillFrameRate_ < targetFrameRate_ &&
           stillFrames_ >= kStillFrames;
}

double Host::FramePeriod() const {
    if (WaitsForInput()) {
        // The most demanding recent frame sets the pace: needs of 0 and 20 with limits 5 and 60
        // give 1/20 s. WaitsForInput has made sure the lower limit is below the upper one, as
        // clamp requires.
        const double need = *std::max_element(paceNeeds_.begin(), paceNeeds_.end());
        return 1.0 / std::clamp(need, static_cast<double>(stillFrameRate_),
                                static_cast<double>(targetFrameRate_));
    }
    return targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0.0;
}

std::int64_t Host::Run(std::int64_t frames, std::string* error) {
    std::int64_t ran = 0;
    // Zero or less means no limit: it runs until the user quits. The quitting frame is counted
    // too.
    while (frames <= 0 || ran < frames) {
        const bool keepGoing = RunFrame(error);
        ++ran;
        if (!keepGoing) break;
    }
    return ran;
}

}  // namespace Engine
