/*
 * Checks canvases from layout down to pixels. The tests build a small UI world, change a
 * component, let a frame step or a forced update bring the canvas up to date, and then read sizes
 * and corners, mesh batches, a camera's draw list or pixels from the software device. The update
 * has to come before the reading, or the old state is seen. Expected numbers follow from
 * rectangles placed around the screen's centre.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace UiTest {
namespace {

// Width and height each give a scale, screen size over reference size, and match picks between
// them: 0 takes the width's, 1 the height's. The portrait phone scales by 1080 / 2048, about
// 0.527, so its 2400 pixels of height become about 4551 canvas units.
TEST(CanvasScaler, MatchesTheReferenceWidthOrHeight) {
    struct Case {
        const char* what;
        int width, height;
        Vector2 reference;
        float match;
        Vector2 canvasSize;
    };
    const float tall = 2048.0f * 2400.0f / 1080.0f;
    // For the blend the two scales are 1600 / 800 = 2 and 300 / 600 = 0.5; their geometric mean is
    // 1, where a plain average would give 1.25 and a canvas 1280 wide.
    const Case cases[] = {
        {"portrait phone, match width", 1080, 2400, {2048, 2732}, 0, {2048, tall}},
        {"landscape phone, match height", 2400, 1080, {2732, 2048}, 1, {tall, 2048}},
        {"tablet portrait, match width", 1536, 2048, {2048, 2732}, 0, {2048, 2730.6667f}},
        // Halfway on a log scale: twice as wide and half as high scales by 1.
        {"blend", 1600, 300, {800, 600}, 0.5f, {1600, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiWorld ui(c.width, c.height);
        CanvasScaler& s = ui.canvas->GetObject().Add<CanvasScaler>();
        s.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        s.SetReferenceResolution(c.reference);
        s.SetMatchWidthOrHeight(c.match);
        s.ForceUpdate();
        EXPECT_NEAR(ui.canvas->Size().x, c.canvasSize.x, 0.01);
        EXPECT_NEAR(ui.canvas->Size().y, c.canvasSize.y, 0.01);
        EXPECT_NEAR(ui.canvas->ScaleFactor() * ui.canvas->Size().x, c.width, 0.01);
    }
}

TEST(CanvasScaler, FollowsTheScreenAndFitsTheCameraView) {
    UiWorld ui(1080, 2400);
    CanvasScaler& s = ui.canvas->GetObject().Add<CanvasScaler>();
    s.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    s.SetReferenceResolution({2048, 2732});
    s.SetMatchWidthOrHeight(0);
    ui.Step();
    EXPECT_NEAR(ui.canvas->ScaleFactor(), 1080.0f / 2048, 1e-5);

    // Rotated: the next frame sees the new screen.
    ui.world.GetScreen().SetSize(2400, 1080);
    // Half the new height of 1080, so a world unit stays one pixel; the last check, that world
    // scale equals scale factor, needs this.
    ui.camera->SetOrthographicSize(540);
    s.SetReferenceResolution({2732, 2048});
    s.SetMatchWidthOrHeight(1);
    ui.Step();
    EXPECT_NEAR(ui.canvas->Size().y, 2048, 0.01);

    // The canvas covers the camera's view: its corners are the screen's.
    const auto corners = ui.canvas->Root().GetWorldCorners();
    const Vector3 bl = ui.camera->WorldToScreenPoint(corners[0]);
    const Vector3 tr = ui.camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(bl.x, 0, 0.01);
    EXPECT_NEAR(bl.y, 0, 0.01);
    EXPECT_NEAR(tr.x, 2400, 0.01);
    EXPECT_NEAR(tr.y, 1080, 0.01);
    EXPECT_NEAR(ui.canvas->WorldScale(), ui.canvas->ScaleFactor(), 1e-5);
}

TEST(Canvas, PerspectiveCameraAndNoCameraAlsoCoverTheScreen) {
    {
        UiWorld ui(640, 480);
        ui.camera->SetOrthographic(false);
        ui.camera->SetFieldOfView(60);
        // Under perspective the world size of the screen depends on the distance, so the canvas
        // has to be scaled for its plane at 50; the z of the projected corner is that distance,
        // read back.
        ui.canvas->SetPlaneDistance(50);
        ui.canvas->UpdateNow();
        const auto corners = ui.canvas->Root().GetWorldCorners();
        const Vector3 tr = ui.camera->WorldToScreenPoint(corners[2]);
        EXPECT_NEAR(tr.x, 640, 0.05);
        EXPECT_NEAR(tr.y, 480, 0.05);
        EXPECT_NEAR(tr.z, 50, 1e-3);
    }
    {
        UiWorld ui(640, 480, false);
        ui.canvas->SetScaleFactor(2);
        ui.canvas->UpdateNow();
        // 640 x 480 pixels at scale 2 leave 320 x 240 canvas units. With no camera the world
        // corners still count in pixels, from x 0 to 640.
        EXPECT_EQ(ui.canvas->Size(), Vector2(320, 240));
        const auto corners = ui.canvas->Root().GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-3);
        EXPECT_NEAR(corners[2].x, 640, 1e-3);
        EXPECT_NEAR(corners[2].y, 480, 1e-3);
    }
}

TEST(Canvas, RedoesOnlyWhatAChangeCallsFor) {
    UiWorld ui;
    Object& a = ui.Element("A");
    Image& image = a.Add<Image>();
    ui.Step();
    // The first step has settled the new elements, so the counters are read here and later
    // compared as differences; their absolute values do not matter.
    const auto layouts = ui.canvas->LayoutPassCount();
    const auto builds = ui.canvas->GeometryBuildCount();
    for (int i = 0; i < 5; ++i) ui.Step();
    EXPECT_EQ(ui.canvas->GeometryBuildCount(), builds) << "a frame without changes builds nothing";
    EXPECT_EQ(ui.canvas->LayoutPassCount(), layouts);

    image.SetColor(Color::Red());
    ui.Step();
    EXPECT_EQ(ui.canvas->GeometryBuildCount(), builds + 1);

    // A tween moving the Transform directly is seen too.
    a.GetTransform().SetLocalPosition({30, 0, 0});
    ui.Step();
    EXPECT_EQ(ui.canvas->GeometryBuildCount(), builds + 2);
    EXPECT_EQ(ui.canvas->Mesh().Batches().size(), 1u);

    // So is a new sibling order.
    Object& b = ui.Element("B");
    b.Add<Image>();
    ui.Step();
    const auto afterAdd = ui.canvas->GeometryBuildCount();
    b.SetAsFirstSibling();
    ui.Step();
    EXPECT_EQ(ui.canvas->GeometryBuildCount(), afterAdd + 1);
}

TEST(Canvas, AMaterialChangedByCodeDrawsWithoutRebuildingTheGeometry) {
    UiWorld ui;
    auto material = std::make_shared<Material>("UI/Other");
    ui.Element("A").Add<Image>().SetMaterial(material);
    ui.Step();
    const auto builds = ui.canvas->GeometryBuildCount();
    // The batch refers to the material itself, so a colour set on it shows up in the batch without
    // new geometry.
    material->SetColor("_Shade", Color::Red());
    ui.Step();
    EXPECT_EQ(ui.canvas->GeometryBuildCount(), builds);
    ASSERT_EQ(ui.canvas->Mesh().Batches().size(), 1u);
    EXPECT_EQ(ui.canvas->Mesh().Batches()[0].material->GetColor("_Shade"), Color::Red());
}

// Colours of the canvas's vertices, in drawing order, one a quad.
std::vector<Color> QuadColours(const Canvas& canvas) {
    std::vector<Color> out;
    for (const auto& batch : canvas.Mesh().Batches()) {
        const auto colours = canvas.Mesh().Colours(batch);
        // Takes the first of each four vertices, which stands for the quad only while its corners
        // share one colour and every graphic is made of whole quads.
        for (std::size_t i = 0; i < colours.size(); i += 4) out.push_back(colours[i]);
    }
    return out;
}

TEST(Canvas, DrawsInSiblingOrderWithGroupAlphaAndTint) {
    UiWorld ui;
    Object& group = ui.Element("Group");
    CanvasGroup& g = group.Add<CanvasGroup>();
    Object& first = ui.Element("First", &group);
    first.Add<Image>().SetColor(Color(1, 0, 0, 1));
    Object& second = ui.Element("Second", &group);
    second.Add<Image>().SetColor(Color(0, 1, 0, 0.5f));
    // The group's alpha multiplies each child's own: red 1 * 0.5 = 0.5, green 0.5 * 0.5 = 0.25.
    // The colour channels stay as they are.
    g.SetAlpha(0.5f);
    ui.Step();
    auto colours = QuadColours(*ui.canvas);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_TRUE(Color::Approximately(colours[0], Color(1, 0, 0, 0.5f)));
    EXPECT_TRUE(Color::Approximately(colours[1], Color(0, 1, 0, 0.25f)));

    second.SetAsFirstSibling();
    ui.Step();
    colours = QuadColours(*ui.canvas);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_TRUE(Color::Approximately(colours[0], Color(0, 1, 0, 0.25f))) << "green drawn first now";

    // A group that ignores its parents starts again from 1; alpha 0 draws nothing.
    CanvasGroup& inner = first.Add<CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    ui.Step();
    colours = QuadColours(*ui.canvas);
    // Red is at index 1 because green was made the first sibling above. Fading the outer group to
    // 0 then removes green alone: red answers only to its own group, so one quad is left.
    EXPECT_TRUE(Color::Approximately(colours[1], Color(1, 0, 0, 1)));
    g.SetAlpha(0);
    ui.Step();
    EXPECT_EQ(QuadColours(*ui.canvas).size(), 1u);
}

TEST(Canvas, RectMaskClipsTheGeometryToItsRectangle) {
    UiWorld ui;
    Object& mask = ui.Element("Mask", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    RectMask& m = mask.Add<RectMask>();
    // Half inside on the right, and one wholly outside.
    Object& half = ui.Element("Half", &mask, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {100, 40});
    half.Add<Image>();
    Object& outside = ui.Element("Outside", &mask, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {20, 20});
    outside.Add<Image>();
    ui.Step();
    const CanvasMesh& mesh = ui.canvas->Mesh();
    // The mask spans x -50 to 50 and Half spans 0 to 100, so 0 to 50 is left, half of its width
    // and so u up to 0.5. Outside spans 190 to 210; a vertex of it left in the mesh would show in
    // maxX.
    ASSERT_EQ(mesh.Batches().size(), 1u);
    float minX = 1e9f, maxX = -1e9f;
    for (const Vector3& p : mesh.Positions(mesh.Batches()[0])) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(minX, 0, 1e-3);
    EXPECT_NEAR(maxX, 50, 1e-3) << "cut at the mask's right edge";
    // The UVs are cut with it: the kept half shows the left half of the texture.
    float maxU = 0;
    for (const Vector2& uv : mesh.Uvs(mesh.Batches()[0])) maxU = std::max(maxU, uv.x);
    EXPECT_NEAR(maxU, 0.5f, 1e-4);

    // The third padding value pulls in the right edge: 50 - 10 = 40.
    m.SetPadding({0, 0, 10, 0});
    ui.Step();
    maxX = -1e9f;
    for (const Vector3& p : ui.canvas->Mesh().Positions(ui.canvas->Mesh().Batches()[0]))
        maxX = std::max(maxX, p.x);
    EXPECT_NEAR(maxX, 40, 1e-3);

    // A graphic that is not maskable is drawn whole.
    half.Find<Image>()->SetMaskable(false);
    // Only Half is exempt: with Outside still clipped the largest x is 100, not 210.
    ui.Step();
    maxX = -1e9f;
    for (const Vector3& p : ui.canvas->Mesh().Positions(ui.canvas->Mesh().Batches()[0]))
        maxX = std::max(maxX, p.x);
    EXPECT_NEAR(maxX, 100, 1e-3);
}

TEST(Canvas, GoesToTheDrawListOfTheCameraThatSeesIt) {
    UiWorld ui;
    Object& a = ui.Element("A");
    a.Add<Image>();
    Object& b = ui.Element("B");
    b.Add<Image>().SetMaterial(std::make_shared<Material>("UI/Other"));
    ui.Step();
    SceneRenderer renderer;
    const DrawList& list = renderer.BuildList(ui.world, *ui.camera);
    EXPECT_EQ(list.ItemCount(), 2u) << "two materials, two batches";
    EXPECT_EQ(list.VertexCount(), 8u);

    // A mask of 1 has the bit of layer 0 only, so a canvas on layer 5 is not listed for this
    // camera.
    ui.canvas->GetObject().SetLayer(5);
    ui.camera->SetCullingMask(1u);
    EXPECT_EQ(renderer.BuildList(ui.world, *ui.camera).ItemCount(), 0u);
}

TEST(Canvas, SortedIntoAnotherCameraItDrawsBetweenThatCamerasLayersAtItsOwnScreenPlace) {
    UiWorld ui;  // the UI camera: one world unit a pixel, on layer 5
    constexpr int kUiLayer = 5;
    ui.camera->SetCullingMask(1u << kUiLayer);
    // Clearing nothing keeps what the world's camera has already drawn, so one frame can show both
    // cameras.
    ui.camera->SetClearMode(CameraClear::Nothing);
    ui.camera->SetDepth(1);
    ui.canvas->GetObject().SetLayer(kUiLayer);
    // The world's camera elsewhere, 0.01 world units a pixel, sees layer 0.
    Object& worldCamObject = ui.world.CreateObject("WorldCamera");
    worldCamObject.GetTransform().SetLocalPosition({1000, 500, -10});
    Camera& worldCam = worldCamObject.Add<Camera>();
    worldCam.SetOrthographic(true);
    worldCam.SetOrthographicSize(3);
    worldCam.SetCullingMask(1u);
    worldCam.SetBackgroundColor({0, 0, 0, 1});
    // World quads at orders 0 and 8: red under, blue over the right part.
    auto worldQuad = [&](const char* name, Vector3 at, Vector2 size, Color colour, int order) {
        Object& o = ui.world.CreateObject(name);
        o.GetTransform().SetLocalPosition(at);
        o.Add<RectTransform>().SetSizeDelta(size);
        Canvas& c = o.Add<Canvas>();
        c.SetRenderMode(CanvasRenderMode::WorldSpace);
        c.SetSortingOrder(order);
        Object& image = ui.world.CreateObject("Image", o);
        RectTransform& r = image.Add<RectTransform>();
        r.SetAnchors({0, 0}, {1, 1});
        r.SetSizeDelta({0, 0});
        image.Add<Image>().SetColor(colour);
    };
    // The world camera's size 3 is half its view's height: 6 units over 600 pixels, 0.01 each.
    // With x 1000 at pixel 400, Under covers pixels 400 to 600 and Over 500 to 600.
    worldQuad("Under", {1001, 500, 0}, {2, 2}, Color(1, 0, 0, 1), 0);
    worldQuad("Over", {1001.5f, 500, 0}, {1, 2}, Color(0, 0, 1, 1), 8);
    // Laid out with the UI canvas, 100 pixels right of the middle, order 4.
    Object& between = ui.Element("Between", nullptr, {0, 0}, {1, 1}, {}, {0, 0});
    Canvas& betweenCanvas = between.Add<Canvas>();
    betweenCanvas.SetRenderMode(CanvasRenderMode::WorldSpace);
    betweenCanvas.SetWorldCamera(ui.camera);
    betweenCanvas.SetSortingOrder(4);
    Object& green = ui.Element("Green", &between, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {100, 100});
    green.Add<Image>().SetColor(Color(0, 1, 0, 1));

    Texture frame(800, 600);
    SceneRenderer renderer;
    auto pixelsAt = [&](std::initializer_list<int> xs) {
        // No frame is stepped here, so the canvases are brought up to date by hand before
        // rendering.
        Canvas::ForceUpdateCanvases(ui.world);
        SoftwareRenderDevice out(frame);
        renderer.Render(ui.world, out);
        std::vector<Color32> row;
        for (int x : xs) row.push_back(frame.GetPixel(x, 299));
        return row;
    };
    const Color32 red(255, 0, 0), green32(0, 255, 0), blue(0, 0, 255);
    // Drawn as placed it lies where the world camera does not look.
    between.SetLayer(0);
    EXPECT_EQ(pixelsAt({420, 475, 530}), (std::vector<Color32>{red, red, blue}));
    // Sorted into the world's view: over order 0, under order 8, where the UI
    // camera would show it (pixels 450 to 550).
    betweenCanvas.SetSortedIntoCameraView(true);
    // Pixel 420 lies left of the green square, 475 shows it over red, 530 shows blue covering it,
    // and 560 is past its right edge.
    EXPECT_EQ(pixelsAt({420, 475, 530, 560}), (std::vector<Color32>{red, green32, blue, blue}));
    // The UI camera does not draw it a second time over the world.
    between.SetLayer(kUiLayer);
    EXPECT_EQ(pixelsAt({475, 530}), (std::vector<Color32>{green32, green32}))
        << "on the UI camera's layer it is drawn over everything";
    // Raycasts find it where it lies in its own camera's view.
    between.SetLayer(0);
    green.Find<Image>()->SetRaycastTarget(true);
    std::vector<UiRaycastHit> hits;
    // The square's centre, 100 pixels right of the middle at 400. The ray comes from the canvas's
    // own camera, not from the world camera that draws it.
    betweenCanvas.Raycast(betweenCanvas.ScreenPointToRay({500, 300}), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.Get(), &green);
}

}  // namespace
}  // namespace UiTest

namespace UiTest {
namespace {

// One white particle, 40 units wide, held still at its emitter.
ParticleEmitter& StillParticle(Object& o) {
    // A burst of one with no rate gives a single particle; zero speed, equal start and end sizes
    // and a long lifetime keep it unchanged from frame to frame. With playOnStart off, the burst
    // comes from Play, once the settings are in place.
    auto& e = o.Add<ParticleEmitter>();
    auto& s = e.Settings();
    s.playOnStart = false;
    s.burst = 1;
    s.rate = 0;
    s.speed = 0;
    s.startSize = 40;
    s.endSize = 40;
    s.lifetime = 100;
    e.Play();
    return e;
}

TEST(Canvas, DrawsTheParticlesOfItsElementsInHierarchyOrderOnItsPlane) {
    UiWorld ui(200, 200);
    ui.Element("Background", nullptr, {0, 0}, {1, 1}, {}, {0, 0})
        .Add<Image>()
        .SetColor(Color(0, 0, 1, 1));
    Object& group = ui.Element("Group");
    CanvasGroup& fade = group.Add<CanvasGroup>();
    Object& fx = ui.Element("Fx", &group);
    // Behind the canvas's plane: drawn by depth it would sit under the page.
    fx.GetTransform().SetLocalPosition({0, 0, 50});
    ParticleEmitter& emitter = StillParticle(fx);
    Object& cover = ui.Element("Cover", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 20});
    cover.Add<Image>().SetColor(Color(1, 0, 0, 1));
    auto frame = std::make_shared<Texture>(200, 200);
    SceneRenderer renderer;
    auto draw = [&] {
        ui.Step();
        SoftwareRenderDevice out(*frame);
        renderer.Render(ui.world, out);
    };
    draw();
    // The particle covers x 80 to 120 around the centre at 100, the cover 100 to 120. So 90 shows
    // only the particle, 110 has both, and y 140 lies beyond the particle's 20 units.
    EXPECT_EQ(frame->GetPixel(90, 100), Color32(255, 255, 255)) << "the particle over the page";
    EXPECT_EQ(frame->GetPixel(110, 100), Color32(255, 0, 0)) << "under what follows it";
    EXPECT_EQ(frame->GetPixel(100, 140), Color32(0, 0, 255));
    // Drawn once: by the canvas, not again by itself.
    EXPECT_EQ(renderer.BuildList(ui.world, *ui.camera).VertexCount(), 4u * 3u);

    cover.SetAsFirstSibling();
    draw();
    EXPECT_EQ(frame->GetPixel(110, 100), Color32(255, 255, 255)) << "now over the cover";

    fade.SetAlpha(0.5f);
    draw();
    // Half white over blue: red 0.5 * 255 is about 128, while blue stays 255 because both colours
    // have it in full.
    const Color32 half = frame->GetPixel(90, 100);
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.b, 255, 1);

    // Out of the canvas the emitter draws itself again.
    fade.SetAlpha(1);
    fx.SetParent(nullptr);
    fx.GetTransform().SetPosition({0, 0, 0});
    draw();
    EXPECT_EQ(emitter.ParticleCount(), 1);
    // Again 12 vertices, now two quads from the canvas and one from the emitter itself. The
    // particle has survived the change of parent.
    EXPECT_EQ(renderer.BuildList(ui.world, *ui.camera).VertexCount(), 4u * 3u);
}

}  // namespace
}  // namespace UiTest
