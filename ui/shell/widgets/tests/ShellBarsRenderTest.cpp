// The multiplayer score bar and the replay controls drawn offscreen on a
// landscape phone: the pixels show the leader's fill as long as its share,
// both names in their bars, and the five replay buttons in their order with
// the selected one marked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "ui/shell/widgets/replay/KVTReplayController.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarController.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

// The frame size in pixels, shared by the UI world, the texture and the scans. The position checks
// derive from it: the centre is x = 640, 0.7 of the height is y = 504 and 0.8 is y = 576.
constexpr int W = 1280, H = 720;

// A test builds a widget with Make, sets its state, calls Render, and only then reads the frame
// with FindColour and CountLight. A change made after Render shows in the pixels only after
// another Render.
struct BarsRender : ShellFixture {
    Engine::Texture frame{W, H};
    Engine::SceneRenderer renderer;
    Engine::Text::FontLibrary fonts;
    // Held here: the world keeps its services only while someone does.
    std::shared_ptr<Engine::UI::UiServices> services;

    // The services take the address of the fonts member. The fonts are declared before the
    // services handle, so the handle is released before the fonts are destroyed.
    BarsRender() : ShellFixture(W, H) {
        Engine::RegisterRenderTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        multiplayer = std::make_unique<FakeMultiplayer>();
    }
    // Allows all animations and answers no to the other questions, so no match, advert or report
    // plays a part in the picture.
    struct FakeMultiplayer : KVT::Common::KVTIMultiplayerManager {
        void RequestMultiplayerMatch(const OnMatches&) override {}
        void ClearCachedMatches() override {}
        void ReportMultiplayerResults(const KVT::Common::KVTMultiplayerGhostMatch&) override {}
        bool AreMultiplayerPrerequisitesMet() const override { return false; }
        bool CanEasilyPlayMultiplayer() const override { return false; }
        bool ShouldShowNextInterstitialAd() const override { return false; }
        void HandleMultiplayerMatchDealt(bool) override {}
        bool ShowAllAnimations() const override { return true; }
    };
    std::unique_ptr<FakeMultiplayer> multiplayer;
    template <typename T>
    T* Make(const std::string& path) {
        // Gives null when the template does not load or holds no T, so callers assert on the
        // result before using it. The object is switched on here because an inactive one would not
        // draw.
        auto tpl = world.GetResources().Load<Engine::ObjectTemplate>(path);
        T* c = tpl ? InstantiateMultiLayoutUI<T>(*ui, *tpl, canvasObject) : nullptr;
        if (c) c->GetObject().SetActive(true);
        return c;
    }
    // Steps the world first, then forces the canvas layout, so that the renderer draws settled
    // positions. The picture goes to disk only when the environment variable names a directory;
    // the checks read the texture in either case.
    void Render(const std::string& file) {
        Steps(3);
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("RUMMY_SHELL_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / (file + ".png"));
    }
    // The bounding box (y from the top) of the pixels near a colour.
    Engine::Rect FindColour(int r, int g, int b) const {
        // The box starts inside out, so the first matching pixel sets all four edges, and maxX
        // still at -1 means that nothing matched.
        int minX = W, minY = H, maxX = -1, maxY = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Engine::Color32 c = frame.GetPixel(x, y);
                // Each channel may differ by up to 4, which absorbs the rounding of float colours
                // to bytes.
                if (std::abs(c.r - r) > 4 || std::abs(c.g - g) > 4 || std::abs(c.b - b) > 4)
                    continue;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        if (maxX < 0) return {};
        // The edges are inclusive, hence the + 1: a single match at x = 5 gives a width of 1.
        return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
    }
    // Counts pixels with all three channels above 200, so white text counts and the bars' own
    // colours do not. Nothing clips the box here, so it must lie inside the frame.
    int CountLight(const Engine::Rect& r) const {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                const Engine::Color32 c = frame.GetPixel(x, y);
                n += c.r > 200 && c.g > 200 && c.b > 200;
            }
        return n;
    }
};

TEST(ShellBarsRender, MultiplayerBarFillsByShareWithNames) {
    BarsRender fx;
    auto* bar = fx.Make<KVT::UI::KVTMultiplayerBarController>("shell/widgets/KVTMultiplayerBar");
    ASSERT_NE(bar, nullptr);
    bar->HandleScreenSizeChanged(fx.ui->currentLayout());
    bar->UpdatePlayerNameLabels("Ann", "Bob");
    bar->UpdatePlayerScores(1200, 1.0f, {0.25f, 0.6f, 0.95f, 1}, 600, 0.5f,
                            {0.95f, 0.45f, 0.25f, 1}, false);
    fx.Steps(10);  // the leader's bar rises
    fx.Render("multiplayer_bar");
    // These are the float colours passed above times 255: 0.25, 0.6 and 0.95 become 64, 153 and
    // 242.
    const Engine::Rect left = fx.FindColour(64, 153, 242);
    const Engine::Rect right = fx.FindColour(242, 115, 64);
    ASSERT_GT(left.width, 0);
    ASSERT_GT(right.width, 0);
    EXPECT_LT(left.x + left.width, W / 2.0f);
    EXPECT_GT(right.x, W / 2.0f);
    // Shares of 1.0 and 0.5 on bars of equal length: a left fill of 400 pixels would allow 180 to
    // 220 on the right.
    EXPECT_NEAR(right.width / left.width, 0.5f, 0.05f);
    // The leader's bar stands higher (y grows downwards here).
    EXPECT_LT(left.y, right.y);
    // Both bars near the bottom of the screen.
    EXPECT_GT(left.y, H * 0.7f);
    // The names and scores draw in white inside each bar.
    const Engine::Rect leftBack{left.x, left.y - 60, left.width, 60};
    // The right fill covers half its bar, so twice its width gives the length of the whole bar.
    const Engine::Rect rightBack{right.x, right.y - 60, right.width * 2, 60};
    EXPECT_GT(fx.CountLight(leftBack), 20);
    EXPECT_GT(fx.CountLight(rightBack), 20);
}

TEST(ShellBarsRender, ReplayControlsInOrderWithTheSelectionMarked) {
    BarsRender fx;
    auto* replay = fx.Make<KVT::UI::KVTReplayController>("shell/widgets/KVTReplayControls");
    ASSERT_NE(replay, nullptr);
    replay->SelectButton(KVT::UI::KVTReplayButtonType::DoubleSpeed);
    fx.Render("replay_controls");
    // One colour per button, in the expected order from left to right, so index 3 is the
    // double-speed button selected above.
    const int colours[][3] = {
        {217, 64, 64}, {128, 128, 140}, {64, 191, 89}, {64, 140, 217}, {140, 77, 204}};
    // Starting below zero lets the first button stand at x = 0 and still pass the strict
    // comparison.
    float lastX = -1;
    int marked = -1;
    for (int i = 0; i < 5; ++i) {
        const Engine::Rect r = fx.FindColour(colours[i][0], colours[i][1], colours[i][2]);
        ASSERT_GT(r.width, 0) << i;
        EXPECT_GT(r.x, lastX) << i;
        lastX = r.x;
        EXPECT_GT(r.y, H * 0.8f) << i;
        // The selection mark is light and lies within the button's coloured box; up to 50 light
        // pixels are tolerated on a button that is not selected.
        if (fx.CountLight(r) > 50) {
            // Fails on a second marked button, while the check after the loop fails when none is
            // marked or the wrong one is.
            EXPECT_EQ(marked, -1) << "one selection";
            marked = i;
        }
    }
    EXPECT_EQ(marked, 3);
}

}  // namespace
}  // namespace ShellWidgetsTest
