#pragma once
// The frame loop around a world: each frame (in a window, once it is due at
// the target frame rate) it begins the input frame, lets
// the backend deliver events, keeps the world's screen facts in step with the
// backend, delivers the HTTP replies that have arrived and advances the sound
// player, runs the world's frame, draws it, writes any screenshot asked for
// that frame and presents it. The host executable and the app's main drive
// it; tests drive it headless.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/Input.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {

class World;
namespace Net {
class HttpClient;
}
namespace Audio {
class SoundPlayer;
}

struct Screenshot {
    // The frame's number as the frame clock counts it (1 for the first).
    std::int64_t frame = 1;
    std::filesystem::path file;
};

class Host {
public:
    // Headless backends step the clock by a fixed amount each frame so runs
    // repeat exactly; windows use the measured time between frames.
    static constexpr double kFixedStep = 1.0 / 60.0;

    Host(std::unique_ptr<Backend> backend, World& world);

    Backend& GetBackend() { return *backend_; }
    World& GetWorld() { return world_; }
    // The world's input state, which this host feeds.
    const Input& GetInput() const;
    Input& GetInput();
    const RenderStats& LastStats() const { return stats_; }

    // The HTTP client whose reply handlers and the sound player whose delays
    // and callbacks run each frame, before the world's frame (the sound player
    // on the frame's real-time step). Not owned: each must outlive the host or
    // be detached with null first.
    void SetHttpClient(Net::HttpClient* client) { http_ = client; }
    // Runs once for each low-memory warning of the system, before the frame.
    void SetLowMemoryHandler(std::function<void()> handler) {
        lowMemoryHandler_ = std::move(handler);
    }
    void SetSoundPlayer(Audio::SoundPlayer* player) { sound_ = player; }

    // Steps the clock by kFixedStep in a window too, for runs that must
    // repeat exactly (headless backends always do).
    void SetFixedStep(bool fixed) { fixedStep_ = fixed; }
    // On the fixed step, each frame first waits for the replies of the HTTP
    // requests in flight (up to kHttpReplyWait), so that a scripted run meets
    // each reply at the same frame however loaded the machine is. A wait
    // that runs out is logged and ends the waiting for the rest of the run.
    // The bound is far above a reachable server's reply and far below a
    // request's own time-out: a server that drips its reply would otherwise
    // hold every frame through the request's time-outs and retries, a run
    // showing nothing for a minute.
    void SetWaitsForHttpReplies(bool waits) { waitsForHttpReplies_ = waits; }
    static constexpr std::chrono::seconds kHttpReplyWait{5};
    // The most frames a second a window runs: RunFrame sleeps until the
    // frame is due. 0 or less: no limit. Runs on the fixed step never wait.
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    // A still screen: once a window's frames have shown nothing new for
    // kStillFrames frames running, they come at this lower rate, each as soon
    // as input arrives, until a frame shows something new. 0 or less, or not
    // below the target: the target rate holds.
    //
    // Where only slow things move (a pulse, a glow, a glitter), the screen
    // counts as still too, and its frames come at the rate the motion needs:
    // the rate at which, between two frames shown, no changed corner moves
    // more than kPacedPixels (pixels or texels) and no colour channel more
    // than kPacedColour; a change with no pace to tell (things that appear
    // and go: sparkles, a digit) needs kPacedSuddenRate where it covers at
    // most kPacedShare of the window. The fastest need of the last
    // kStillFrames frames sets the rate, between the still rate and the
    // target; a frame whose motion needs the target or more (a card flying),
    // or whose change has no pace over more of the window (a view opening),
    // brings the target rate back.
    void SetStillFrameRate(int fps) { stillFrameRate_ = fps; }
    static constexpr int kStillFrames = 15;
    static constexpr double kPacedPixels = 2.0;
    static constexpr double kPacedColour = 32.0;
    static constexpr double kPacedShare = 1.0 / 20;
    static constexpr double kPacedSuddenRate = 12.0;
    // The seconds the next frame of a window comes after the last one (at
    // the latest, when it waits for input); 0: at once.
    double FramePeriod() const;
    // Whether the next frame of a window comes as soon as input arrives.
    bool WaitsForInput() const;

    void AddScreenshot(Screenshot shot) { screenshots_.push_back(std::move(shot)); }
    // One frame; false once the user has asked to quit. A screenshot that cannot
    // be written is reported in *error and the frame still counts.
    bool RunFrame(std::string* error = nullptr);
    // Frames until `frames` have run (0: until quit); returns how many ran.
    std::int64_t Run(std::int64_t frames, std::string* error = nullptr);

private:
    void SyncScreen();
    // Notes the frames a second the frame just shown needs (0: nothing new;
    // infinite: no slower rate will do), `step` seconds after the one before.
    void NotePace(double step);

    std::unique_ptr<Backend> backend_;
    World& world_;
    SceneRenderer renderer_;
    RenderStats stats_;
    Net::HttpClient* http_ = nullptr;
    std::function<void()> lowMemoryHandler_;
    Audio::SoundPlayer* sound_ = nullptr;
    std::vector<Screenshot> screenshots_;
    std::chrono::steady_clock::time_point lastFrame_;
    bool started_ = false;
    bool fixedStep_ = false;
    bool waitsForHttpReplies_ = false;
    int targetFrameRate_ = 0;
    int stillFrameRate_ = 0;
    int stillFrames_ = 0;  // frames running that showed nothing new or a slow motion
    // The rates those frames needed, the last kStillFrames of them.
    std::array<double, kStillFrames> paceNeeds_{};
    std::size_t nextPace_ = 0;
};

}  // namespace Engine
