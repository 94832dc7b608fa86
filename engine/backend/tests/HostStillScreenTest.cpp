// A window whose screen stands still is drawn more rarely, and at once on
// input: the host's pacing against a window that says whether each frame
// showed anything new, and that records the waits it is asked for instead of
// sleeping through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/core/World.h"
#include "engine/render/RenderTarget.h"

namespace {

class PacedWindow final : public Engine::Backend {
public:
    struct WaitAsked {
        double seconds;
        bool untilInput;
    };
    bool nothingNew = false;     // what the next frames show
    Engine::ShownMotion motion;  // how what they show moves
    std::vector<WaitAsked> waits;

    bool IsHeadless() const override { return false; }
    bool PollEvents(Engine::Input&, double) override { return true; }
    void MoveToBackground() override {}
    void SetSleepTimeout(Engine::ScreenSleepTimeout) override {}
    Engine::ScreenSleepTimeout SleepTimeout() const override {
        return Engine::ScreenSleepTimeout::SystemSetting;
    }
    int PixelWidth() const override { return 16; }
    int PixelHeight() const override { return 16; }
    float Dpi() const override { return 96; }
    Engine::RenderDevice& Device() override { return frame_.Device(); }
    void Present() override {
        frame_.FinishDrawing();
        shownNothingNew_ = nothingNew;
    }
    bool ShowedNothingNew() const override { return shownNothingNew_; }
    Engine::ShownMotion LastShownMotion() const override { return motion; }
    void Wait(double seconds, bool untilInput) override { waits.push_back({seconds, untilInput}); }
    bool ReadFrame(Engine::Texture&, std::string*) override { return false; }

private:
    Engine::RenderTarget frame_{16, 16, "paced"};
    bool shownNothingNew_ = false;
};

struct Paced {
    Engine::World world;
    PacedWindow* window = nullptr;
    Engine::Host host;
    Paced() : host(Make(window), world) {}
    static std::unique_ptr<Engine::Backend> Make(PacedWindow*& out) {
        auto w = std::make_unique<PacedWindow>();
        out = w.get();
        return w;
    }
    void Frames(int n, bool nothingNew) {
        window->nothingNew = nothingNew;
        for (int i = 0; i < n; ++i) host.RunFrame();
    }
};

TEST(HostStillScreen, StillFramesComeAtTheStillRateAndOnInputUntilAFrameShowsSomethingNew) {
    Paced paced;
    paced.host.SetTargetFrameRate(30);
    paced.host.SetStillFrameRate(10);

    paced.Frames(5, false);  // something moves
    EXPECT_DOUBLE_EQ(paced.host.FramePeriod(), 1.0 / 30);
    EXPECT_FALSE(paced.host.WaitsForInput());

    // A short pause in what moves keeps the target rate.
    paced.Frames(Engine::Host::kStillFrames - 1, true);
    EXPECT_FALSE(paced.host.WaitsForInput());
    paced.Frames(1, true);
    EXPECT_TRUE(paced.host.WaitsForInput());
    EXPECT_DOUBLE_EQ(paced.host.FramePeriod(), 1.0 / 10);

    // The next frame waits for input up to the still period, then for the
    // rest of the target rate's period (nothing left when the first wait ran
    // out; all of it when input came at once).
    paced.window->waits.clear();
    paced.Frames(1, true);
    ASSERT_EQ(paced.window->waits.size(), 2u);
    EXPECT_TRUE(paced.window->waits[0].untilInput);
    EXPECT_GT(paced.window->waits[0].seconds, 0.0);
    EXPECT_LE(paced.window->waits[0].seconds, 1.0 / 10);
    EXPECT_FALSE(paced.window->waits[1].untilInput);

    // One frame that shows something new brings the target rate back.
    paced.Frames(1, false);
    EXPECT_FALSE(paced.host.WaitsForInput());
    EXPECT_DOUBLE_EQ(paced.host.FramePeriod(), 1.0 / 30);
    paced.window->waits.clear();
    paced.Frames(1, true);
    ASSERT_EQ(paced.window->waits.size(), 1u);
    EXPECT_FALSE(paced.window->waits[0].untilInput);
}

// Where only slow things move, frames come at the rate the motion needs
// (steps of 1/60 s here): the fastest need of the last kStillFrames frames,
// no lower than the still rate; a fast or an unpaced change over much of the
// window brings the target back at once.
TEST(HostStillScreen, ASlowMotionIsPacedAtTheRateItNeeds) {
    using Engine::Host;
    const double step = Host::kFixedStep;
    struct Case {
        const char* what;
        Engine::ShownMotion motion;
        double rate;  // frames a second; 0: the target holds
    } cases[] = {
        {"a pulse moving half a pixel a frame",
         {.sudden = false, .pixels = 0.5f, .share = 0.02},
         0.5 / Host::kPacedPixels / step},
        {"a texture sliding",
         {.sudden = false, .texels = 0.75f, .share = 0.02},
         0.75 / Host::kPacedPixels / step},
        {"a glow fading",
         {.sudden = false, .colour = 12, .share = 0.02},
         12 / Host::kPacedColour / step},
        {"a very slow fade, at the still rate", {.sudden = false, .colour = 1, .share = 0.02}, 10},
        {"sparkles coming and going", {.sudden = true, .share = 0.03}, Host::kPacedSuddenRate},
        {"a card flying", {.sudden = false, .pixels = 14, .share = 0.04}, 0},
        {"a view opening", {.sudden = true, .share = 0.6}, 0},
        {"a backend that cannot tell", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Paced paced;
        paced.host.SetFixedStep(true);
        paced.host.SetTargetFrameRate(60);
        paced.host.SetStillFrameRate(10);
        paced.Frames(1, false);  // the first frame has no step before it: no pace
        paced.window->motion = c.motion;
        paced.Frames(Host::kStillFrames, false);
        EXPECT_EQ(paced.host.WaitsForInput(), c.rate > 0);
        EXPECT_NEAR(paced.host.FramePeriod(), 1.0 / (c.rate > 0 ? c.rate : 60), 1e-9);
    }

    // The fastest need of the last frames holds; once it is older than
    // kStillFrames frames, the slower one rules.
    Paced paced;
    paced.host.SetFixedStep(true);
    paced.host.SetTargetFrameRate(60);
    paced.host.SetStillFrameRate(10);
    paced.Frames(1, false);
    paced.window->motion = {.sudden = false, .colour = 16, .share = 0.02};
    paced.Frames(Host::kStillFrames, false);
    const double fast = 16 / Host::kPacedColour / step;
    EXPECT_NEAR(paced.host.FramePeriod(), 1.0 / fast, 1e-9);
    paced.Frames(Host::kStillFrames - 1, true);
    EXPECT_NEAR(paced.host.FramePeriod(), 1.0 / fast, 1e-9);
    paced.Frames(1, true);
    EXPECT_NEAR(paced.host.FramePeriod(), 1.0 / 10, 1e-9);
    // A card flying off brings the target back.
    paced.window->motion = {.sudden = false, .pixels = 14, .share = 0.04};
    paced.Frames(1, false);
    EXPECT_FALSE(paced.host.WaitsForInput());
    EXPECT_NEAR(paced.host.FramePeriod(), 1.0 / 60, 1e-9);
}

TEST(HostStillScreen, AStillRateThatIsNoneOrNotBelowTheTargetKeepsTheTarget) {
    struct Case {
        int target, still;
    } cases[] = {{30, 0}, {30, -5}, {30, 30}, {30, 60}, {0, 10}};
    for (const Case& c : cases) {
        Paced paced;
        paced.host.SetTargetFrameRate(c.target);
        paced.host.SetStillFrameRate(c.still);
        paced.Frames(Engine::Host::kStillFrames * 2, true);
        EXPECT_FALSE(paced.host.WaitsForInput()) << c.target << " " << c.still;
        EXPECT_DOUBLE_EQ(paced.host.FramePeriod(), c.target > 0 ? 1.0 / c.target : 0.0)
            << c.target << " " << c.still;
    }
}

}  // namespace
