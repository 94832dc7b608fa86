// The message box's animated image: the clip encoded at build time plays
// into the box's render texture in every layout while the frame rate is
// held high, stops when the box goes, and a file that cannot be played
// brings the still image back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/tests/KVTStepUntilForTests.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

struct Blockers : KVT::Common::KVTIFrameRateLimiterBlockers {
    void AddFrameRateLimiterBlocker(std::function<bool()> b) override {
        blockers.push_back(std::move(b));
    }
    bool AnyBlocks() const {
        for (const auto& b : blockers)
            if (b()) return true;
        return false;
    }
    std::vector<std::function<bool()>> blockers;
};

struct VideoBoxFixture : ControlsFixture {
    Blockers limiter;
    KVTMessageBoxController* box = CreateMessageBox(*ui, world);

    // Frames until `done`, for at most five seconds of real time while the
    // player's worker decodes.
    template <class Done>
    bool StepUntil(Done done) {
        return KVT::Testing::StepUntil([this] { Step(0.02f); }, done);
    }
    Engine::Video::VideoPlayer* Player() const { return box->animatedImageVideoPlayer.Get(); }
};

TEST(MessageBoxVideo, TheClipPlaysIntoTheBoxTextureInEveryLayoutWhileTheFrameRateIsHeld) {
    VideoBoxFixture fx;
    ASSERT_NE(fx.box, nullptr);
    fx.box->SetAnimatedImage(RUMMY_TEST_VIDEO);
    const auto texture = fx.box->animatedImageRenderTexture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "rt_message_box");
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->Height(), 256);
    ASSERT_NE(fx.Player(), nullptr);
    for (KVTMessageBoxElements* e : fx.box->GetInstancedLayouts()) {
        EXPECT_EQ(e->mainImage->GetTexture(), texture);
        EXPECT_TRUE(e->mainImage->GetObject().IsActiveSelf());
    }
    ShowMessageBox(*fx.ui, *fx.box);
    ASSERT_TRUE(fx.StepUntil([&] { return fx.Player()->IsPlaying(); })) << fx.log.All();
    EXPECT_TRUE(fx.limiter.AnyBlocks());
    fx.Steps(12);  // the box's own fade and motion end
    // The clip's pictures are flat colours under a white band; the second
    // one is green (the box's player loops). A loaded machine's long real
    // frames can skip it, so the wait runs until a pass shows it; the cyan
    // fifth picture must not pass for it.
    const auto green = [](Engine::Color32 c) { return c.g > 150 && c.r < 80 && c.b < 90; };
    ASSERT_TRUE(fx.StepUntil([&] { return green(texture->GetPixel(128, 200)); }));
    EXPECT_GT(texture->GetPixel(128, 10).r, 230);
    // On screen: the box's image shows the green picture. Set
    // RUMMY_CONTROLS_RENDER_DIR to keep the frame.
    {
        Engine::RegisterRenderTypes(fx.world);
        Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
        Engine::Texture frame(1080, 1920);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(fx.world, out);
        if (const char* dir = std::getenv("RUMMY_CONTROLS_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / "message_box_video.png");
        int shown = 0;
        for (const Engine::Color32 c : frame.Pixels()) shown += green(c);
        EXPECT_GT(shown, 5000);  // about 100 x 80 pixels
    }

    fx.box->GetObject().SetActive(false);
    EXPECT_FALSE(fx.Player()->IsPlaying());
    EXPECT_FALSE(fx.limiter.AnyBlocks());
    EXPECT_EQ(texture->GetPixel(128, 200).a, 0) << "the texture's contents are let go";
    fx.box->GetObject().SetActive(true);
    ASSERT_TRUE(fx.StepUntil([&] { return fx.Player()->IsPlaying(); }));
    EXPECT_TRUE(fx.limiter.AnyBlocks());
    EXPECT_TRUE(fx.log.errors.empty()) << fx.log.All();
}

TEST(MessageBoxVideo, AFileThatCannotBePlayedBringsBackTheStillImage) {
    const auto broken = std::filesystem::temp_directory_path() / "rummy-box-broken.mp4";
    std::ofstream(broken) << "not a video\n";
    struct Case {
        std::string path;
        bool still;
    } cases[] = {{"Videos/none.mp4", true}, {broken.string(), true}, {broken.string(), false}};
    for (const Case& c : cases) {
        VideoBoxFixture fx;
        auto still = std::make_shared<Engine::Texture>(4, 4);
        if (c.still)
            for (KVTMessageBoxElements* e : fx.box->GetInstancedLayouts()) e->SetImage(still);
        ShowMessageBox(*fx.ui, *fx.box);
        fx.Steps(12);
        fx.box->SetAnimatedImage(c.path);
        ASSERT_TRUE(fx.StepUntil([&] { return fx.log.Contains("Video: cannot play"); })) << c.path;
        for (KVTMessageBoxElements* e : fx.box->GetInstancedLayouts()) {
            EXPECT_EQ(e->mainImage->GetObject().IsActiveSelf(), c.still) << c.path;
            if (c.still) {
                EXPECT_EQ(e->mainImage->GetTexture(), still) << c.path;
            }
        }
        EXPECT_FALSE(fx.limiter.AnyBlocks());
    }
}

TEST(MessageBoxVideo, ABoxWithoutAVideoPlayerLogsAndShowsNoVideo) {
    VideoBoxFixture fx;
    auto* player = fx.box->GetObject().FindInChildren<Engine::Video::VideoPlayer>(true);
    ASSERT_NE(player, nullptr) << "the template holds one";
    fx.world.DestroyNow(player->GetObject());
    fx.box->SetAnimatedImage(RUMMY_TEST_VIDEO);
    EXPECT_TRUE(fx.log.Contains(
        "Attempted to setup message box with an animated image without a video player"));
    EXPECT_EQ(fx.box->animatedImageRenderTexture, nullptr);
    for (KVTMessageBoxElements* e : fx.box->GetInstancedLayouts())
        EXPECT_FALSE(e->mainImage->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace ControlsTest
