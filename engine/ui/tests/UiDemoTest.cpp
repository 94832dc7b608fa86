// The demo table with a canvas over it: a title label, a 9-sliced frame
// holding a scroll list, a button, a toggle and a header laid out by a
// horizontal group, run headless through the host with a scripted click on
// the button and the toggle and a drag on the list, and checked in the
// screenshots at chosen pixels, at two screen sizes. The screenshots stay in
// the build folder (engine-ui-demo/) for people to look at.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/backend/tests/WindowPathSupport.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiServices.h"
#include "engine/ui/UiTypes.h"

namespace Engine::UI {
namespace {

namespace fs = std::filesystem;

constexpr Color32 kCardFace{255, 255, 255};
constexpr Color32 kCardBorder{192, 20, 30};
constexpr Color32 kFrameBorder{250, 210, 40};
constexpr Color32 kFrameFill{40, 40, 60};
const Color kPressedGreen{0.2f, 0.7f, 0.3f, 1};

// One folder a test: the tests run as parallel processes, and each writes
// the demo's files before reading them back.
fs::path OutputFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return (ec ? fs::temp_directory_path() : exe.parent_path().parent_path()) / "engine-ui-demo" /
           test;
}

void Save(const Texture& t, const fs::path& file) {
    std::string error;
    ASSERT_TRUE(t.SavePng(file, &error)) << error;
}

// The scene and material from the sources, and the textures drawn here.
void WriteFolder(const fs::path& dir) {
    fs::create_directories(dir / "textures");
    fs::copy(fs::path(RUMMY_SOURCE_DIR) / "engine/ui/tests/demo", dir,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Texture card(64, 96, "card");
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x)
            card.SetPixel(x, y, x < 4 || y < 4 || x >= 60 || y >= 92 ? kCardBorder : kCardFace);
    Save(card, dir / "textures/card.png");
    Texture frame(32, 32, "frame");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            frame.SetPixel(x, y, x < 8 || y < 8 || x >= 24 || y >= 24 ? kFrameBorder : kFrameFill);
    Save(frame, dir / "textures/frame.png");
}

std::string Num(double v) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

// An event delivered at frame `frame` of the host (frame f runs at (f - 1) / 60 s).
std::string At(int frame, const std::string& event) {
    return Num((frame - 1.5) / 60.0) + " " + event + "\n";
}

std::string Mouse(const char* what, Vector2 p) {
    return std::string("mouse ") + what + " " + Num(p.x) + " " + Num(p.y);
}

struct DemoRun {
    Text::FontLibrary fonts;
    World world;
    std::shared_ptr<UiServices> services;
    Host host;
    Canvas* canvas = nullptr;
    Camera* uiCamera = nullptr;
    Camera* mainCamera = nullptr;

    DemoRun(int width, int height, const fs::path& dir, const std::string& script,
            const std::vector<Screenshot>& shots, int frames)
        : world(Settings(dir)),
          host(CreateHeadlessBackend({width, height, 0, "ui-demo"}, Script(script)), world) {
        RegisterRenderTypes(world);
        RegisterUiTypes(world);
        std::string error;
        EXPECT_NE(fonts.AddDefaultFont(&error), nullptr) << error;
        services = UiServices::Install(world);
        services->fonts = &fonts;
        services->input = &host.GetInput();
        world.LoadScene(dir / "ui-demo.scene.json", SceneLoadMode::Single);
        canvas = world.FindComponent<Canvas>();
        uiCamera = canvas->WorldCamera();
        std::vector<Camera*> cameras;
        world.CollectComponents(cameras);
        for (Camera* c : cameras)
            if (c != uiCamera) mainCamera = c;
        // The button's action: it turns green.
        Object& button = *Find("Button");
        button.Find<Button>()->onClick.AddListener(
            [&button] { button.Find<Image>()->SetColor(kPressedGreen); });
        for (const Screenshot& s : shots) host.AddScreenshot(s);
        host.Run(frames, &error);
        EXPECT_EQ(error, "");
    }

    static WorldSettings Settings(const fs::path& dir) {
        WorldSettings s;
        s.resourceRoot = dir;
        s.filesFolder = dir / "data";
        s.randomSeed = 3;
        return s;
    }
    static std::unique_ptr<InputScript> Script(const std::string& text) {
        std::string error;
        auto parsed = InputScript::Parse(text, "ui-demo", &error);
        EXPECT_TRUE(parsed) << error;
        return std::make_unique<InputScript>(parsed ? std::move(*parsed) : InputScript());
    }

    Object* Find(const char* path) const { return canvas->GetObject().FindChild(path); }
    RectTransform& Rect(const char* path) const { return *Find(path)->Find<RectTransform>(); }
    // The screen point of a place in a rectangle given as fractions of it.
    Vector2 Screen(const char* path, Vector2 fraction) const {
        const auto c = Rect(path).GetWorldCorners();
        const Vector3 w = c[0] + (c[3] - c[0]) * fraction.x + (c[1] - c[0]) * fraction.y;
        const Vector3 s = uiCamera->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
};

struct Shot {
    std::shared_ptr<Texture> image;
    Color32 At(Vector2 screen) const {
        const int x = static_cast<int>(std::floor(screen.x));
        const int row = image->Height() - 1 - static_cast<int>(std::floor(screen.y));
        return image->GetPixel(x, row);
    }
};

Shot Load(const fs::path& file) {
    std::string error;
    Shot s{Texture::LoadFile(file, &error)};
    EXPECT_TRUE(s.image) << error;
    return s;
}

::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 3) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ") not ("
           << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
}

Color32 Bytes(Color c) {
    return Color32(c);
}

TEST(UiDemo, ClickDragAndTwoScreenSizesInOffscreenRenders) {
    const fs::path dir = OutputFolder();
    WriteFolder(dir);
    struct Size {
        int width, height;
    };
    for (Size size : {Size{640, 360}, Size{1024, 768}}) {
        const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(tag);

        // A first run without input finds where things are at this size.
        Vector2 button, toggle, listStart;
        {
            DemoRun dry(size.width, size.height, dir, "", {}, 2);
            button = dry.Screen("Button", {0.08f, 0.5f});
            toggle = dry.Screen("Toggle/Box", {0.5f, 0.5f});
            const RectTransform& view = dry.Rect("ListFrame/Viewport");
            listStart = dry.Screen("ListFrame/Viewport", {0.08f, 1 - 30 / view.GetRect().height});
        }
        std::string script;
        script += At(5, Mouse("move", button));
        script += At(6, Mouse("down", button) + " left");
        script += At(8, Mouse("up", button) + " left");
        script += At(10, Mouse("move", toggle));
        script += At(11, Mouse("down", toggle) + " left");
        script += At(12, Mouse("up", toggle) + " left");
        script += At(14, Mouse("move", listStart));
        script += At(15, Mouse("down", listStart) + " left");
        Vector2 p = listStart;
        for (int f = 16; f <= 25; ++f) {
            p.y += 20;
            script += At(f, Mouse("move", p));
        }
        script += At(26, Mouse("up", p) + " left");

        const auto file = [&](const char* what) {
            return dir / ("ui-" + tag + "-" + what + ".png");
        };
        DemoRun run(size.width, size.height, dir, script,
                    {{3, file("before")},
                     {6, file("pressed")},
                     {9, file("clicked")},
                     {13, file("toggled")},
                     {28, file("dragged")}},
                    30);
        const Shot before = Load(file("before")), pressed = Load(file("pressed")),
                   clicked = Load(file("clicked")), toggled = Load(file("toggled")),
                   dragged = Load(file("dragged"));
        ASSERT_TRUE(before.image && dragged.image);
        ASSERT_EQ(before.image->Width(), size.width);

        // The button: its own colour, darker while pressed, green once clicked.
        const Color grey(0.55f, 0.55f, 0.6f, 1);
        EXPECT_TRUE(Near(before.At(button), Bytes(grey)));
        EXPECT_TRUE(Near(pressed.At(button), Bytes(grey * Color(0.5f, 0.5f, 0.5f, 1))));
        EXPECT_TRUE(Near(clicked.At(button), Bytes(kPressedGreen)));

        // The toggle: its check mark appears once clicked.
        EXPECT_TRUE(Near(clicked.At(toggle), Color32(255, 255, 255)));
        EXPECT_TRUE(Near(toggled.At(toggle), Bytes(Color(0.1f, 0.7f, 0.2f, 1))));
        EXPECT_TRUE(run.Find("Toggle")->Find<Toggle>()->IsOn());

        // The list: the row under the probe before and after the drag.
        auto rowAt = [&](Vector2 screen) -> Object* {
            for (Object& row : run.Find("ListFrame/Viewport/Content")->Children()) {
                const auto c = row.Find<RectTransform>()->GetWorldCorners();
                const Vector3 lo = run.uiCamera->WorldToScreenPoint(c[0]);
                const Vector3 hi = run.uiCamera->WorldToScreenPoint(c[2]);
                if (screen.x >= lo.x && screen.x < hi.x && screen.y >= lo.y && screen.y < hi.y)
                    return &row;
            }
            return nullptr;
        };
        const float moved = run.Rect("ListFrame/Viewport/Content").AnchoredPosition().y;
        // 200 pixels dragged, the first 20 of them before the drag began;
        // clamped at the list's end.
        const float expected = std::min(180 / run.canvas->ScaleFactor(), 508.0f - 336.0f);
        EXPECT_NEAR(moved, expected, 0.5f);
        Object* row = rowAt(listStart);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->Name(), "Row0");
        EXPECT_TRUE(Near(dragged.At(listStart), Bytes(row->Find<Image>()->GetColor())))
            << row->Name();
        const Color firstRow =
            run.Find("ListFrame/Viewport/Content/Row0")->Find<Image>()->GetColor();
        EXPECT_TRUE(Near(before.At(listStart), Bytes(firstRow)));
        // Rows scrolled out of the viewport are clipped, not drawn over the frame.
        EXPECT_TRUE(Near(dragged.At(run.Screen("ListFrame", {0.5f, 0.985f})), kFrameBorder));

        // The header's chips share its width at every size.
        const Vector2 canvasSize = run.canvas->Size();
        const float chip = (canvasSize.x - 20 - 20) / 3;
        const float scale = run.canvas->ScaleFactor();
        const float headerMiddle = static_cast<float>(size.height) - 40 * scale;
        const Vector2 blue{(canvasSize.x - 10 - chip / 2) * scale, headerMiddle};
        const Vector2 gap{(10 + chip + 5) * scale, headerMiddle};
        EXPECT_TRUE(Near(before.At(blue), Bytes(Color(0.2f, 0.35f, 0.9f, 1))));
        EXPECT_TRUE(Near(before.At(gap), Bytes(Color(0.1f, 0.12f, 0.3f, 1))));

        // The title: white and yellow glyphs on its bar.
        int white = 0, yellow = 0, bar = 0;
        const auto lo = run.Screen("TitleBar", {0, 0}), hi = run.Screen("TitleBar", {1, 1});
        for (int y = static_cast<int>(lo.y) + 1; y < static_cast<int>(hi.y) - 1; ++y)
            for (int x = static_cast<int>(lo.x) + 1; x < static_cast<int>(hi.x) - 1; ++x) {
                const Color32 c = before.At({x + 0.5f, y + 0.5f});
                white += Near(c, Color32(255, 255, 255), 8);
                yellow += Near(c, Color32(255, 208, 64), 8);
                bar += Near(c, Bytes(Color(0.15f, 0.15f, 0.15f, 1)), 2);
            }
        EXPECT_GT(white, 30);
        EXPECT_GT(yellow, 10);
        EXPECT_GT(bar, white);

        // The 9-sliced frame's border, and the table behind the canvas.
        EXPECT_TRUE(Near(before.At(run.Screen("ListFrame", {0.01f, 0.5f})), kFrameBorder));
        const Vector3 card = run.mainCamera->WorldToScreenPoint({-1.6f, -1.8f, 0});
        EXPECT_TRUE(Near(before.At({card.x, card.y}), kCardFace));
        EXPECT_TRUE(Near(before.At({size.width / 2.0f, 3}), Bytes(Color(0.1f, 0.3f, 0.15f, 1))));
    }
}

TEST(UiDemo, TheWindowsSdlRendererDrawsWhatTheRasterDraws) {
    const fs::path dir = OutputFolder();
    WriteFolder(dir);
    for (const auto& [width, height] : {std::pair{640, 360}, std::pair{1024, 768}}) {
        DemoRun run(width, height, dir, "", {}, 3);
        Texture raster(1, 1);
        ASSERT_TRUE(run.host.GetBackend().ReadFrame(raster, nullptr));
        const WindowPath::Drawn sdl = WindowPath::DrawThroughSdl(run.world);
        if (!sdl.frame) GTEST_SKIP() << sdl.missing;
        const WindowPath::Difference d = WindowPath::Compare(raster, *sdl.frame);
        EXPECT_LE(d.differing, 0.03) << width << "x" << height;
        EXPECT_LE(d.far, 0.001) << width << "x" << height;
    }
}

}  // namespace
}  // namespace Engine::UI
