#pragma once
// The frame loop of a run: the screenshots asked for are handed to the
// host, the frames to run are counted (headless without a count: up to the
// last screenshot, at least one; a driven game to its end: until the session
// has done), each frame runs at the frame-rate limiter's rate, the watch sees
// each frame's time, the start report hears of the first frame shown, and
// the quit is sent unless the window closed.
#include <string>

namespace Engine {
class Host;
class World;
struct HostOptions;
}  // namespace Engine

namespace Rummy::App {

class RummyGameManager;
class RummyPlaySession;
class RummyStartReport;
struct RummyPlayWatch;

class RummyPlayFrameDriver {
public:
    // Runs the frames; the screenshot error, empty when there was none.
    static std::string Run(Engine::Host& host, Engine::World& world, RummyGameManager& manager,
                           const Engine::HostOptions& options, bool playToTheEnd,
                           const RummyPlaySession& session, const RummyPlayWatch* watch,
                           bool reportFrames = false, RummyStartReport* start = nullptr);
};

}  // namespace Rummy::App
