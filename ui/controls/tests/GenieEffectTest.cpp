// The genie effect: the view's picture rendered offscreen at the expected
// size and content, everything the render touched restored exactly, the
// curve texture, the animation's duration and end, and the warped picture
// on the screen while it plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "ui/controls/effects/KVTUIGenieEffect.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

struct GenieFixture : ControlsFixture {
    Engine::Object* container = nullptr;
    Engine::Object* view = nullptr;
    KVTUIGenieEffect* genie = nullptr;

    GenieFixture() : ControlsFixture(640, 360) {
        ui->DoUpdate({0, 0});
        container = &world.CreateObject("Container", *canvasObject);
        auto& c = container->Add<Engine::UI::RectTransform>();
        c.SetAnchors({0, 0}, {1, 1});
        c.SetAnchoredPosition({30, -20});
        c.SetSizeDelta({0, 0});
        view = &world.CreateObject("View", *container);
        auto& v = view->Add<Engine::UI::RectTransform>();
        v.SetAnchors({0, 0}, {1, 1});
        v.SetSizeDelta({0, 0});
        v.SetPivot({0.2f, 0.7f});
        view->Add<Engine::UI::Image>().SetColor({1, 0, 0, 1});
        Engine::Object& effect = world.CreateObject("Genie", *canvasObject);
        effect.Add<Engine::UI::RectTransform>();
        genie = &effect.Add<KVTUIGenieEffect>();
        genie->uiManager = ui.get();
        Engine::UI::Canvas::ForceUpdateCanvases(world);
    }

    // The screen as drawn now; kept as $RUMMY_CONTROLS_RENDER_DIR/<name>.png
    // when that is set.
    Engine::Texture Render(const std::string& name) {
        Engine::RegisterRenderTypes(world);
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(world, out);
        if (const char* dir = std::getenv("RUMMY_CONTROLS_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }
};

bool Lit(Engine::Color32 c) {
    return c.r > 0 || c.g > 0 || c.b > 0;
}

// Where a frame is not black: the rows drawn and, per row, the columns.
struct Drawn {
    int top = -1, bottom = -1;  // rows from the top of the frame
    int Width(const Engine::Texture& frame, int row) const {
        int n = 0;
        for (int x = 0; x < frame.Width(); ++x) n += Lit(frame.GetPixel(x, row));
        return n;
    }
    int MiddleColumn(const Engine::Texture& frame, int row) const {
        int first = -1, last = -1;
        for (int x = 0; x < frame.Width(); ++x)
            if (Lit(frame.GetPixel(x, row))) {
                if (first < 0) first = x;
                last = x;
            }
        return (first + last) / 2;
    }
};
Drawn Find(const Engine::Texture& frame) {
    Drawn d;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (Lit(frame.GetPixel(x, y))) {
                if (d.top < 0) d.top = y;
                d.bottom = y;
                break;
            }
    return d;
}

TEST(GenieEffect, RendersTheViewAndPutsEverythingBack) {
    GenieFixture fx;
    auto* rect = Engine::UI::RectTransform::Of(*fx.view);
    auto* containerRect = Engine::UI::RectTransform::Of(*fx.container);
    auto* scaler = fx.ui->uiRootCanvas.second.Get();
    const Engine::Vector2 resolution = scaler->ReferenceResolution();
    fx.Step();
    const Engine::Vector2 position = rect->AnchoredPosition();
    const float match = scaler->MatchWidthOrHeight();

    Engine::Object* canvas = fx.genie->SetupEffect(*fx.view, true);
    EXPECT_EQ(canvas, fx.canvasObject);

    // The view fills the canvas once its container is full-screen: 71 % of the screen.
    ASSERT_NE(fx.genie->renderedUITexture, nullptr);
    EXPECT_EQ(fx.genie->renderedUITexture->Width(), static_cast<int>(std::floor(0.7071f * 640)));
    EXPECT_EQ(fx.genie->renderedUITexture->Height(), static_cast<int>(std::floor(0.7071f * 360)));
    const Engine::Color32 centre = fx.genie->renderedUITexture->GetPixel(
        fx.genie->renderedUITexture->Width() / 2, fx.genie->renderedUITexture->Height() / 2);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.a, 255);

    EXPECT_EQ(rect->Pivot(), (Engine::Vector2{0.2f, 0.7f}));
    EXPECT_EQ(rect->AnchoredPosition(), position);
    EXPECT_EQ(fx.view->Layer(), 0);
    EXPECT_EQ(fx.view->Find<Engine::UI::Canvas>(), nullptr);
    EXPECT_EQ(containerRect->AnchoredPosition(), (Engine::Vector2{30, -20}));
    EXPECT_EQ(containerRect->SizeDelta(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(scaler->ReferenceResolution(), resolution);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), match);
    EXPECT_EQ(fx.ui->uiRootCanvas.first->WorldCamera(), fx.camera);
    EXPECT_EQ(fx.canvasObject->GetScene().FindRoot("KVT_UI_GENIE__TEMP_RT_CAM"), nullptr)
        << "no camera left behind";
    EXPECT_TRUE(fx.genie->rawImage->IsEnabled());
}

TEST(GenieEffect, TheViewsChildrenKeepTheirShareOfThePicture) {
    GenieFixture fx;
    // A child half as wide and high as the view, in its middle.
    Engine::UI::RectTransform::Of(*fx.view)->SetPivot({0.5f, 0.5f});
    Engine::Object& child = fx.world.CreateObject("Child", *fx.view);
    auto& c = child.Add<Engine::UI::RectTransform>();
    fx.Step();
    const Engine::Vector2 size = Engine::UI::RectTransform::Of(*fx.view)->Size();
    c.SetSizeDelta({size.x / 2, size.y / 2});
    child.Add<Engine::UI::Image>().SetColor({0, 1, 0, 1});
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    fx.genie->SetupEffect(*fx.view, true);
    const auto& picture = *fx.genie->renderedUITexture;
    const int w = picture.Width(), h = picture.Height();
    auto at = [&](float x) { return picture.GetPixel(static_cast<int>(x * w), h / 2); };
    // The child spans the middle half: green inside, the view's red outside.
    EXPECT_EQ(at(0.3f).g, 255);
    EXPECT_EQ(at(0.7f).g, 255);
    EXPECT_EQ(at(0.2f).r, 255);
    EXPECT_EQ(at(0.2f).g, 0);
    EXPECT_EQ(at(0.8f).r, 255);
}

// A block stretched between two anchors of its parent, filled with a colour.
Engine::UI::RectTransform& Block(Engine::World& world, Engine::Object& parent, const char* name,
                                 Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                 Engine::Color colour) {
    Engine::Object& o = world.CreateObject(name, parent);
    auto& r = o.Add<Engine::UI::RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetSizeDelta({0, 0});
    r.SetAnchoredPosition({0, 0});
    o.Add<Engine::UI::Image>().SetColor(colour);
    return r;
}

// A view whose pivot is not its centre is centred for its picture: its
// children keep their places in it all the same, stretched with the view or
// of a fixed size at a corner, whether the view fills its parent or not.
TEST(GenieEffect, AViewOffItsCentrePivotKeepsItsChildrenInPlace) {
    const Engine::Color32 red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    const struct {
        Engine::Vector2 pivot;
        bool fills;
    } views[] = {{{0.2f, 0.7f}, true},  {{0, 0}, true},  {{1, 1}, true},
                 {{0.2f, 0.7f}, false}, {{0, 1}, false}, {{0.5f, 0.5f}, false}};
    for (const auto& v : views) {
        GenieFixture fx;
        auto* rect = Engine::UI::RectTransform::Of(*fx.view);
        if (!v.fills) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({300, 150});
            rect->SetAnchoredPosition({-40, 25});
        }
        rect->SetPivot(v.pivot);
        fx.Step();
        const Engine::Vector2 size = rect->Size();
        // A child over the view's right half, its bottom three quarters.
        Block(fx.world, *fx.view, "Half", {0.5f, 0}, {1, 0.75f}, {0, 1, 0, 1});
        // A badge a fifth wide and a quarter high in its top left corner.
        auto& b = Block(fx.world, *fx.view, "Badge", {0, 1}, {0, 1}, {0, 0, 1, 1});
        b.SetPivot({0, 1});
        b.SetSizeDelta({size.x / 5, size.y / 4});
        b.SetAnchoredPosition({0, 0});
        Engine::Object& badge = b.GetObject();
        fx.Step();
        const Engine::Vector3 badgeBefore = badge.GetTransform().Position();

        fx.genie->SetupEffect(*fx.view, true);
        const auto& picture = *fx.genie->renderedUITexture;
        const std::string name = "genie_pivot_" + std::to_string(v.pivot.x) + "_" +
                                 std::to_string(v.pivot.y) + (v.fills ? "_fill" : "_fixed");
        if (const char* dir = std::getenv("RUMMY_CONTROLS_RENDER_DIR"))
            picture.SavePng(std::filesystem::path(dir) / (name + ".png"));
        // The view's place in the picture: its bounds without the margin.
        const Engine::Rect bounds =
            fx.genie->runtimeMaterial->GetRect(Engine::GenieWarp::kTextureBounds);
        const float e = fx.genie->viewRenderingExpansion;
        auto at = [&](float x, float yUp) {
            const float px = bounds.x + bounds.width * (0.5f + (x - 0.5f) / e);
            const float py = bounds.y + bounds.height * (0.5f + (yUp - 0.5f) / e);
            // Rows of the picture run down from its top.
            return picture.GetPixel(static_cast<int>(px * float(picture.Width())),
                                    static_cast<int>((1 - py) * float(picture.Height())));
        };
        const struct {
            float x, y;
            Engine::Color32 want;
        } points[] = {{0.3f, 0.5f, red},  {0.7f, 0.5f, green},  {0.7f, 0.1f, green},
                      {0.7f, 0.85f, red}, {0.55f, 0.7f, green}, {0.45f, 0.7f, red},
                      {0.1f, 0.9f, blue}, {0.25f, 0.9f, red},   {0.1f, 0.7f, red}};
        for (const auto& p : points)
            EXPECT_EQ(at(p.x, p.y), p.want) << name << " at " << p.x << "," << p.y;
        EXPECT_EQ(rect->Pivot(), v.pivot);
        EXPECT_EQ(badge.GetTransform().Position(), badgeBefore) << name;
    }
}

// The effect on the screen: at its start the picture is where the view was,
// half way it has bent into a funnel and slid towards the target, narrower
// at its foot than at its head, and at the end nothing of it is left. Set
// RUMMY_CONTROLS_RENDER_DIR to keep the frames.
TEST(GenieEffect, ThePictureWarpsIntoTheTargetAndIsGoneAtTheEnd) {
    GenieFixture fx;
    // The view in the upper middle of the screen, the target low in the middle.
    auto* rect = Engine::UI::RectTransform::Of(*fx.view);
    rect->SetAnchors({0.25f, 0.45f}, {0.75f, 0.9f});
    rect->SetSizeDelta({0, 0});
    // A green block in its lower left quarter, to see the picture's parts.
    Block(fx.world, *fx.view, "Child", {0, 0}, {0.5f, 0.5f}, {0, 1, 0, 1});
    // The target draws nothing of its own.
    Engine::Object& target =
        Block(fx.world, *fx.canvasObject, "Target", {0.45f, 0.02f}, {0.55f, 0.12f}, {0, 0, 0, 0})
            .GetObject();
    fx.Step();
    const Engine::Texture before = fx.Render("genie_view");
    const Drawn view = Find(before);
    ASSERT_GT(view.bottom, view.top);

    fx.genie->SetupEffect(*fx.view, true);
    fx.view->SetActive(false);
    const Engine::Texture start = fx.Render("genie_0");
    const Drawn atStart = Find(start);
    // The picture covers the view's place, a little larger (the render's
    // margin of 2 %).
    EXPECT_NEAR(atStart.top, view.top, 4);
    EXPECT_NEAR(atStart.bottom, view.bottom, 4);
    const int middleRow = (view.top + view.bottom) / 2;
    EXPECT_NEAR(start.GetPixel(400, middleRow).r, 255, 2);
    EXPECT_NEAR(start.GetPixel(240, view.bottom - 4).g, 255, 2);
    EXPECT_NEAR(atStart.Width(start, middleRow), before.Width() / 2, 8);

    fx.genie->PlayEffectAnimation(&target, nullptr, 1.0f);
    const auto& material = *fx.genie->runtimeMaterial;
    for (int i = 0; i < 40 && material.GetFloat(Engine::GenieWarp::kScrollFactor) < 0.25f; ++i)
        fx.Step(0.05f);
    EXPECT_FLOAT_EQ(material.GetFloat(Engine::GenieWarp::kShapeWarpFactor), 1);
    const Engine::Texture half = fx.Render("genie_half");
    const Drawn mid = Find(half);
    ASSERT_GT(mid.bottom, mid.top);
    // Slid down, towards the target in the middle, and narrowing on the way.
    EXPECT_GT(mid.top, atStart.top + 10);
    EXPECT_GT(mid.bottom, atStart.bottom + 10);
    const int head = mid.Width(half, mid.top + 2), foot = mid.Width(half, mid.bottom - 2);
    EXPECT_LT(foot, head - 40);
    EXPECT_LE(head, before.Width() / 2 + 8);
    EXPECT_NEAR(mid.MiddleColumn(half, mid.bottom - 2), 320, 12);

    // Near the end (95 % of the slide): down in the target (x 288..352,
    // rows 317..352), its foot no wider than it.
    for (int i = 0; i < 40 && material.GetFloat(Engine::GenieWarp::kScrollFactor) < 0.95f; ++i)
        fx.Step(0.05f);
    ASSERT_TRUE(fx.genie->renderedUITexture);
    const Engine::Texture late = fx.Render("genie_late");
    const Drawn inTarget = Find(late);
    EXPECT_GT(inTarget.bottom, 335);
    EXPECT_LE(inTarget.bottom, 353);
    EXPECT_GT(inTarget.top, 290);
    EXPECT_LE(inTarget.Width(late, inTarget.bottom - 1), 64 + 4);

    for (int i = 0; i < 40 && fx.genie->renderedUITexture; ++i) fx.Step(0.05f);
    const Engine::Texture end = fx.Render("genie_1");
    EXPECT_EQ(Find(end).top, -1) << "nothing is drawn once the effect ends";
}

TEST(GenieEffect, CurveTextureAndAnimation) {
    GenieFixture fx;
    auto curve = KVTUIGenieEffect::ConvertCurveToTexture(fx.genie->horizontalShapeCurve, 64);
    ASSERT_EQ(curve->Width(), 64);
    EXPECT_EQ(curve->GetPixel(0, 0).r, 255);
    EXPECT_LT(curve->GetPixel(63, 0).r, 5);

    fx.genie->SetupEffect(*fx.view, false);
    EXPECT_FALSE(fx.genie->rawImage->IsEnabled());
    int done = 0;
    fx.genie->animationDurationSeconds = 0.5f;
    fx.genie->PlayEffectAnimation(
        fx.container, [&] { ++done; }, 0.0f);
    fx.Step(0.1f);
    EXPECT_TRUE(fx.genie->rawImage->IsEnabled());
    fx.Steps(3, 0.1f);
    EXPECT_EQ(done, 0);
    fx.Steps(6, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(fx.genie->rawImage->IsEnabled());
    EXPECT_EQ(fx.genie->renderedUITexture, nullptr);
    EXPECT_FLOAT_EQ(fx.genie->runtimeMaterial->GetFloat("_ShapeWarpFactor"), 1.0f);
}

}  // namespace
}  // namespace ControlsTest
