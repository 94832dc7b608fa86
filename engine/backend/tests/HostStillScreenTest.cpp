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
    bool nothingNew = false;  // what the next frames show
    std::vector<WaitAsked> waits;

    bool IsHeadless() const override { return false; }
    bool PollEvents(Engine::Input&, double) override { return true; }
    void MoveToBackground() override {}
    int PixelWidth() const override { return 16; }
    int PixelHeight() const override { return 16; }
    float Dpi() const override { return 96; }
    Engine::RenderDevice& Device() override { return frame_.Device(); }
    void Present() override {
        frame_.FinishDrawing();
        shownNothingNew_ = nothingNew;
    }
    bool ShowedNothingNew() const override { return shownNothingNew_; }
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
