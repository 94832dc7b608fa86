#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "DemoFolder.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/backend/tests/WindowPathSupport.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Removes this process's demo folder at the end.
class DemoFolderCleanup : public testing::Environment {
public:
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(fs::temp_directory_path() /
                           ("engine-demo-" + std::to_string(static_cast<long>(::getpid()))),
                       ignored);
    }
};
const auto* const kCleanup = testing::AddGlobalTestEnvironment(new DemoFolderCleanup);

bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string Text(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

// The demo scene run headless for a few frames at one size, with a screenshot
// of the last frame read back as the image a person would look at.
struct DemoRun {
    World world;
    Host host;
    std::shared_ptr<Texture> shot;
    const Camera* mainCamera = nullptr;

    DemoRun(int width, int height, const fs::path& dir, const fs::path& shotFile)
        : world(Settings(dir)), host(CreateHeadlessBackend({width, height, 0, "demo"}), world) {
        RegisterRenderTypes(world);
        world.LoadScene(dir / "demo.scene.json", SceneLoadMode::Single);
        host.AddScreenshot({3, shotFile});
        std::string error;
        host.Run(3, &error);
        EXPECT_EQ(error, "");
        shot = Texture::LoadFile(shotFile, &error);
        EXPECT_TRUE(shot) << error;
        for (Camera* c : Cameras()) {
            if (!c->TargetTexture()) mainCamera = c;
        }
    }

    static WorldSettings Settings(const fs::path& dir) {
        WorldSettings s;
        s.resourceRoot = dir;
        s.filesFolder = dir / "data";
        s.randomSeed = 7;
        return s;
    }
    std::vector<Camera*> Cameras() {
        std::vector<Camera*> all;
        world.CollectComponents(all);
        return all;
    }
    // The screenshot pixel under a world point, as the main camera sees it.
    Color32 At(float x, float y) const {
        const Vector3 s = mainCamera->WorldToScreenPoint({x, y, 0});
        const int px = static_cast<int>(std::floor(s.x));
        const int row = shot->Height() - 1 - static_cast<int>(std::floor(s.y));
        return shot->GetPixel(px, row);
    }
};

TEST(DemoScene, RendersTheSameSceneAtTwoSizes) {
    const Color32 background(Color(0.1f, 0.3f, 0.15f, 1));
    const Color32 miniBackground(Color(0.4f, 0.1f, 0.5f, 1));
    const Color32 tintedFace(128, 128, 255);
    const fs::path dir = Demo::PrivateFolder();
    struct Size {
        int width, height;
    };
    for (Size size : {Size{640, 360}, Size{1024, 768}}) {
        const std::string label = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(label);
        DemoRun run(size.width, size.height, dir, dir / ("shot-" + label + ".png"));
        ASSERT_TRUE(run.shot && run.mainCamera);
        ASSERT_EQ(run.shot->Width(), size.width);
        ASSERT_EQ(run.shot->Height(), size.height);
        // Five world units above and below the centre: the orthographic size.
        EXPECT_NEAR(run.mainCamera->WorldToScreenPoint({0, 5, 0}).y, size.height, 0.01);

        struct Probe {
            const char* what;
            float x, y;
            Color32 expected;
        };
        const Probe probes[] = {
            {"background, top left", -4.6f, 4.6f, background},
            {"background between the cards and the panel", 0.2f, 0, background},
            {"left card's border", -3.95f, -1.0f, Demo::kCardBorder},
            {"left card's face", -3.5f, -1.0f, Demo::kCardFace},
            {"right card over the left one, tinted", -2.4f, 0.4f, tintedFace},
            {"right card alone, tinted", -1.2f, 0.6f, tintedFace},
            {"sliced panel's left border", 1.1f, 2.5f, Demo::kFrameBorder},
            {"sliced panel's top border", 2.5f, 3.4f, Demo::kFrameBorder},
            {"sliced panel's stretched middle", 1.6f, 2.5f, Demo::kFrameFill},
            {"sliced panel's middle, near the right", 3.6f, 2.0f, Demo::kFrameFill},
            {"monitor corner: the render target's background", 1.15f, -3.35f, miniBackground},
        };
        for (const Probe& p : probes) {
            const Color32 got = run.At(p.x, p.y);
            EXPECT_TRUE(Near(got, p.expected))
                << p.what << ": " << Text(got) << " not " << Text(p.expected);
        }
        // The monitor's middle shows the checker the perspective camera sees:
        // both of its colours around the centre.
        int a = 0, b = 0;
        for (float dy = -0.3f; dy <= 0.3f; dy += 0.05f) {
            for (float dx = -0.3f; dx <= 0.3f; dx += 0.05f) {
                a += Near(run.At(2.5f + dx, -2.0f + dy), Demo::kCheckerA);
                b += Near(run.At(2.5f + dx, -2.0f + dy), Demo::kCheckerB);
            }
        }
        EXPECT_GT(a, 10);
        EXPECT_GT(b, 10);

        // The render target itself, read back: background at the corners, the
        // checker in the middle, turned so that its right edge is nearer the
        // camera and looks taller than its left edge.
        auto target =
            run.world.GetResources().FindLoaded<RenderTarget>("targets/mini.rendertarget");
        ASSERT_TRUE(target);
        EXPECT_TRUE(Near(target->ReadPixel(1, 1), miniBackground));
        EXPECT_TRUE(Near(target->ReadPixel(126, 126), miniBackground));
        int inA = 0, inB = 0;
        for (int y = 54; y < 74; ++y) {
            for (int x = 54; x < 74; ++x) {
                inA += Near(target->ReadPixel(x, y), Demo::kCheckerA);
                inB += Near(target->ReadPixel(x, y), Demo::kCheckerB);
            }
        }
        EXPECT_GT(inA, 60);
        EXPECT_GT(inB, 60);
        // Drawn in perspective: the squares of the far (left) half are narrower
        // than those of the near half, so colour changes come more often there.
        auto changes = [&](int x0, int x1) {
            int n = 0;
            for (int x = x0; x < x1; ++x)
                n += !Near(target->ReadPixel(x, 60), target->ReadPixel(x + 1, 60), 40);
            return n;
        };
        EXPECT_GT(changes(34, 64), changes(64, 94));
        auto covered = [&](int x) {
            int rows = 0;
            for (int y = 0; y < 128; ++y) rows += !Near(target->ReadPixel(x, y), miniBackground);
            return rows;
        };
        EXPECT_GT(covered(88), covered(40) + 4);
    }
}

TEST(DemoScene, TheWindowsSdlRendererDrawsWhatTheRasterDraws) {
    const fs::path dir = Demo::PrivateFolder();
    DemoRun run(640, 360, dir, dir / "shot-window.png");
    Texture raster(1, 1);
    ASSERT_TRUE(run.host.GetBackend().ReadFrame(raster, nullptr));
    const WindowPath::Drawn sdl = WindowPath::DrawThroughSdl(run.world);
    if (!sdl.frame) GTEST_SKIP() << sdl.missing;
    const WindowPath::Difference d = WindowPath::Compare(raster, *sdl.frame);
    EXPECT_LE(d.differing, 0.03);
    EXPECT_LE(d.far, 0.001);
}

TEST(DemoFolder, WriteForTheHost) {
    // Used by the host's own test, and by people: engine-host --scene
    // <build>/engine-demo/demo.scene.json
    Demo::WriteFolder(ENGINE_DEMO_DIR);
    EXPECT_TRUE(fs::exists(fs::path(ENGINE_DEMO_DIR) / "textures/card.png"));
}

}  // namespace
}  // namespace Engine
