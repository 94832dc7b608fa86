/*
 * Exercises the host from three sides: its command line, its frame loop over headless and
 * recording backends, and the built executable run through a shell. The loop tests build a World,
 * give it to a Host together with a backend, run frames by hand and then inspect input, clock,
 * files or callbacks. Their expected numbers rest on a headless step of 1/60 s with the first
 * frame at time zero.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "DemoFolder.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/core/World.h"
#include "engine/host/HostOptions.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

TEST(HostOptions, ParsesTheCommandLine) {
    std::string error;
    auto o = HostOptions::Parse(
        {"--scene", "a/b.json", "--headless", "--frames", "5", "--input-script", "in.txt",
         "--screenshot", "2:x.png", "--screenshot", "5:dir/y.png", "--size", "800x600", "--dpi",
         "326", "--data-dir", "d", "--window-drawing", "raster"},
        &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "a/b.json");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 5);
    EXPECT_EQ(o->inputScript, "in.txt");
    ASSERT_EQ(o->screenshots.size(), 2u);
    // Frame 5 of 5 is accepted, so the last frame is a valid screenshot target; the final bad case
    // below asks for frame 3 of 2, one too far.
    EXPECT_EQ(o->screenshots[1].frame, 5);
    EXPECT_EQ(o->screenshots[1].file, "dir/y.png");
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(o->dpi, 326);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->windowDrawing, WindowDrawing::OwnRaster);
    EXPECT_EQ(
        HostOptions::Parse({"--scene", "s", "--window-drawing", "sdl"}, &error)->windowDrawing,
        WindowDrawing::SdlRenderer);

    // Apart from the first two rows, each names a scene, so the rejection comes from the option
    // after it and not from a missing scene.
    const std::vector<std::vector<std::string>> bad = {
        {},                                                            // no scene
        {"--scene"},                                                   // no value
        {"--scene", "s", "--frames", "0"},                             // at least one frame
        {"--scene", "s", "--frames", "3x"},                            // not a number
        {"--scene", "s", "--screenshot", "x.png"},                     // no frame
        {"--scene", "s", "--screenshot", "0:x.png"},                   // frames count from 1
        {"--scene", "s", "--screenshot", "3:"},                        // no file
        {"--scene", "s", "--size", "800"},                             // no height
        {"--scene", "s", "--size", "0x600"},                           // empty
        {"--scene", "s", "--dpi", "-1"},                               // not positive
        {"--scene", "s", "--window"},                                  // unknown
        {"--scene", "s", "--window-drawing", "gpu"},                   // not a drawing path
        {"--scene", "s", "--frames", "2", "--screenshot", "3:x.png"},  // past the last frame
    };
    for (const auto& args : bad) {
        EXPECT_FALSE(HostOptions::Parse(args, &error)) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(error.empty());
    }
}

TEST(Host, HeadlessFramesReplayInputAndWriteScreenshots) {
    const auto dir = Demo::PrivateFolder();
    std::string error;
    // Times are in seconds. With frames at 0, 1/60 and 2/60 (about 0.033), the two events at 0.03
    // are first due on frame 3, so frame 2 receives none.
    auto script = InputScript::Parse(
        "0 touch begin 1 10 20\n"
        "0.03 touch move 1 30 20\n"
        "0.03 key down Escape\n",
        "inline", &error);
    ASSERT_TRUE(script) << error;
    WorldSettings settings;
    settings.resourceRoot = dir;
    settings.filesFolder = dir / "data";
    World world(settings);
    RegisterRenderTypes(world);
    BackendConfig config;
    config.width = 200;
    config.height = 100;
    config.dpi = 326;
    Host host(CreateHeadlessBackend(config, std::make_unique<InputScript>(std::move(*script))),
              world);
    world.LoadScene(dir / "demo.scene.json", SceneLoadMode::Single);
    EXPECT_EQ(world.GetScreen().Width(), 200);
    EXPECT_EQ(world.GetScreen().Dpi(), 326);
    host.AddScreenshot({2, dir / "host-2.png"});
    // The parent folder is not created here, so this save is expected to fail and to report
    // through the error string on frame 3.
    host.AddScreenshot({3, dir / "no-such-dir" / "host-3.png"});

    ASSERT_TRUE(host.RunFrame(&error));  // frame 1, t = 0
    ASSERT_EQ(host.GetInput().TouchCount(), 1);
    EXPECT_EQ(host.GetInput().GetTouch(0).phase, TouchPhase::Began);
    host.RunFrame(&error);  // frame 2, t = 1/60
    // Began lasts a single frame; with no new event, the held touch turns Stationary.
    EXPECT_EQ(host.GetInput().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(Texture::LoadFile(dir / "host-2.png"));
    EXPECT_GT(host.LastStats().items, 3u);
    host.RunFrame(&error);  // frame 3, t = 2/60: the move and the key
    EXPECT_EQ(host.GetInput().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(host.GetInput().GetKeyDown(Key::Escape));
    EXPECT_NE(error.find("frame 3"), std::string::npos) << error;  // unwritable screenshot
    // The frame counts even though its screenshot failed. Three frames span only two steps, since
    // the first is at zero.
    EXPECT_EQ(world.Clock().FrameCount(), 3);
    EXPECT_NEAR(world.Clock().TimeSinceStart(), 2.0 / 60, 1e-12);
    // Run returns the number of frames it ran, and the clock carries on from the three single
    // steps: 3 + 4 = 7.
    EXPECT_EQ(host.Run(4), 4);
    EXPECT_EQ(world.Clock().FrameCount(), 7);
}

TEST(Host, FramesDeliverHttpRepliesAndAdvanceTheSoundPlayer) {
    World world;
    Host host(CreateHeadlessBackend({}), world);
    Net::HttpClient http;
    const auto clip = Demo::PrivateFolder() / "deal.wav";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // player is asked for it.
    std::ofstream(clip).put('\0');  // the silent backend only needs the file there
    Audio::SoundBank bank;
    bank.Add("deal", {clip.string()});
    Audio::SoundPlayer sound(std::make_unique<Audio::SilentAudioBackend>(), std::move(bank), 1);
    host.SetHttpClient(&http);
    host.SetSoundPlayer(&sound);

    // Refused at once (plain HTTP to another machine): the reply waits for a frame.
    int replies = 0;
    Net::HttpRequest request;
    request.url = "http://example.com/";
    http.Send(request, [&replies](const Net::HttpResponse&) { ++replies; });
    // Starts after a tenth of a second of frames and lasts one second.
    int finished = 0;
    Audio::SoundPlayer::PlayOptions options;
    options.delay = 0.1;
    options.onFinished = [&finished] { ++finished; };
    const auto id = sound.Play("deal", options);
    ASSERT_NE(id, Audio::SoundPlayer::kNoSound);

    host.Run(2);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(http.PendingCount(), 0u);
    // 62 frames come to about 1.03 s, short of the 1.1 s (0.1 of delay plus 1 of sound) at which
    // the clip ends, so the callback must not have run yet.
    host.Run(60);
    EXPECT_TRUE(sound.IsActive(id));
    EXPECT_EQ(finished, 0);
    host.Run(10);  // 72 frames: past 0.1 s and the clip's second
    EXPECT_FALSE(sound.IsActive(id));
    EXPECT_EQ(finished, 1);
    // The client and the player were declared after the host and so are destroyed before it;
    // detaching them first leaves the host no pointer to a dead object.
    host.SetHttpClient(nullptr);
    host.SetSoundPlayer(nullptr);
}

// Records the order in which the host uses a backend.
class RecordingBackend final : public Backend {
public:
    // The log is held by reference, so it must outlive the host that owns this backend.
    explicit RecordingBackend(std::vector<std::string>& log) : log_(log) {}
    bool IsHeadless() const override { return true; }
    bool PollEvents(Input&, double) override { return true; }
    void MoveToBackground() override {}
    void SetSleepTimeout(ScreenSleepTimeout) override {}
    ScreenSleepTimeout SleepTimeout() const override { return ScreenSleepTimeout::SystemSetting; }
    int PixelWidth() const override { return 4; }
    int PixelHeight() const override { return 4; }
    float Dpi() const override { return 0; }
    // Asking for the device is what counts as drawing, so the expected log also requires the host
    // to ask for it exactly once a frame.
    RenderDevice& Device() override {
        log_.push_back("draw");
        return frame_.Device();
    }
    void Present() override { log_.push_back("present"); }
    bool ReadFrame(Texture& out, std::string*) override {
        log_.push_back("read");
        out.Resize(4, 4);
        return true;
    }

private:
    std::vector<std::string>& log_;
    RenderTarget frame_{4, 4};
};

TEST(Host, AScreenshotReadsTheFrameBeforeItIsPresented) {
    std::vector<std::string> log;
    World world;
    Host host(std::make_unique<RecordingBackend>(log), world);
    const auto file = Demo::PrivateFolder() / "order.png";
    host.AddScreenshot({2, file});
    host.Run(2);
    // Frame 1 has no screenshot and so no read; frame 2 must read between drawing and presenting.
    EXPECT_EQ(log, (std::vector<std::string>{"draw", "present", "draw", "read", "present"}));
    EXPECT_TRUE(std::filesystem::exists(file));
}

// Runs the host executable with its output, as a person's shell would.
struct Ran {
    int status = -1;
    std::string output;
};
// Builds one shell command, reads its output to the end and then collects its exit code.
// `environment` goes in front of the executable, so it can be an `env ...` prefix; `arguments` is
// pasted in unquoted, so callers quote paths themselves. The error stream is merged into the
// output.
Ran RunHost(const std::string& arguments, const std::string& environment = {}) {
    const std::string command =
        environment + " '" + std::string(ENGINE_HOST_EXE) + "' " + arguments + " 2>&1";
    Ran ran;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) ran.output += buffer;
    const int status = ::pclose(pipe);
    // Only a normal exit yields a code; a child ended by a signal gives -1, the same as a pipe
    // that never opened.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

TEST(HostExecutable, RefusesWhatItCannotDoWithAReason) {
    const auto dir = Demo::PrivateFolder();
    const std::string scene = "--scene '" + (dir / "demo.scene.json").string() + "'";

    Ran ran = RunHost(scene + " --headless --frames 2 --screenshot 3:'" +
                      (dir / "never.png").string() + "'");
    // Status 2 marks a refused command line; the cases below, whose options parse but whose run
    // cannot start, end with 1.
    EXPECT_EQ(ran.status, 2);
    EXPECT_NE(ran.output.find("frame 3 is past the last frame (--frames 2)"), std::string::npos)
        << ran.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "never.png"));

    ran = RunHost("--scene '" + dir.string() + "' --headless");
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.output.find(dir.string() + ": is a folder, not a scene file"), std::string::npos)
        << ran.output;

    // No display: a window is not opened unseen on SDL's offscreen driver.
    ran = RunHost(scene + " --frames 2", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    // The prefix also drops SDL_VIDEODRIVER, so a driver chosen in the environment of the test run
    // cannot stand in for the missing display.
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.output.find("no display"), std::string::npos) << ran.output;
    EXPECT_NE(ran.output.find("--headless"), std::string::npos) << ran.output;
}

}  // namespace
}  // namespace Engine
