#include "app/play/RummyPlayFrameDriver.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayApp.h"
#include "app/play/RummyPlayLines.h"
#include "app/play/RummyPlaySession.h"
#include "app/play/RummyStartReport.h"
#include "engine/backend/Host.h"
#include "engine/core/World.h"
#include "engine/host/HostOptions.h"

namespace Rummy::App {

namespace {
// The rate of a window whose screen stands still.
constexpr int kStillScreenFrameRate = 10;
}  // namespace

std::string RummyPlayFrameDriver::Run(Engine::Host& host, Engine::World& world,
                                      RummyGameManager& manager, const Engine::HostOptions& options,
                                      bool playToTheEnd, const RummyPlaySession& session,
                                      const RummyPlayWatch* watch, bool reportFrames,
                                      RummyStartReport* start) {
    std::int64_t frames = options.frames;
    for (const auto& shot : options.screenshots) {
        host.AddScreenshot({shot.frame, shot.file});
        if (options.headless && options.frames == 0 && !playToTheEnd && shot.frame > frames)
            frames = shot.frame;
    }
    if (options.headless && frames == 0 && !playToTheEnd) frames = 1;
    std::string shotError;
    bool closed = false;
    auto nextReport = std::chrono::steady_clock::now();
    for (std::int64_t ran = 0; !session.quit() && (frames <= 0 || ran < frames); ++ran) {
        // The window runs at the frame-rate limiter's rate (full, or its
        // idle step while nothing happens), sleeping between frames.
        host.SetTargetFrameRate(manager.frameRateControl.GetTargetFrameRate());
        // A screen that stands still, or where only slow things move, is
        // drawn more rarely, at the rate its motion needs, and at once on the
        // person's input; the limiter's rate is the most it runs at. The
        // limiter's blockers hold its rate up for animations; what they show
        // is paced by its motion like any other.
        host.SetStillFrameRate(kStillScreenFrameRate);
        const auto begin = std::chrono::steady_clock::now();
        if (reportFrames && begin >= nextReport) {
            Say("frames " + std::to_string(ran) + " at " + std::to_string(host.TargetFrameRate()) +
                " a second");
            nextReport = begin + std::chrono::seconds(1);
        }
        if (!host.RunFrame(&shotError)) {
            closed = true;  // the host has sent the quit (and its save)
            break;
        }
        if (start) start->FirstFramePresented();
        if (watch && watch->onFrame &&
            watch->onFrame(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count()))
            break;
    }
    if (!closed) world.SendQuit();
    return shotError;
}

}  // namespace Rummy::App
