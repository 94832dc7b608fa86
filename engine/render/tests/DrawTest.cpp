#include <gtest/gtest.h>

#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr Color32 kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);
constexpr Color32 kBackground(10, 20, 30);

// Quadrants: red, green on the top half; blue, white below. (The software
// rasteriser samples tiny textures coarsely, so the texture is not 2x2.)
std::shared_ptr<Texture> Quadrants() {
    auto t = std::make_shared<Texture>(64, 64, "quadrants");
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t->SetPixel(x, y, y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite));
    t->SetFilter(TextureFilter::Point);
    return t;
}

// One world unit is one pixel: a 64x32 target under an orthographic camera
// at z = -10 looking along +z.
struct Frame {
    RenderTarget target{64, 32};
    CameraProjection camera;
    DrawList list;
    explicit Frame(CameraSettings s = {}) {
        s.orthographicSize = 16;
        camera.Update(s, {0, 0, -10}, Quaternion::Identity(), 64, 32);
        list.Begin(camera);
    }
    void Draw() {
        target.Device().Clear(kBackground);
        list.Sort();
        list.Submit(target.Device());
        target.FinishDrawing();
    }
    Color32 At(int x, int y) const { return target.ReadPixel(x, y); }
};

TEST(CameraProjection, OrthographicConversionsRoundTrip) {
    CameraSettings s;
    s.orthographicSize = 360;
    CameraProjection cam;
    cam.Update(s, {0, 0, -10}, Quaternion::Identity(), 1280, 720);
    EXPECT_EQ(cam.WorldToScreenPoint({0, 0, 0}), Vector3(640, 360, 10));
    EXPECT_EQ(cam.WorldToScreenPoint({640, -360, 5}), Vector3(1280, 0, 15));
    EXPECT_EQ(cam.WorldToViewportPoint({-640, 360, 0}), Vector3(0, 1, 10));
    EXPECT_TRUE(
        Vector3::Approximately(cam.ScreenToWorldPoint({100, 200, 10}), {-540, -160, 0}, 1e-3f));
    Ray ray = cam.ScreenPointToRay({640, 360});
    EXPECT_TRUE(Vector3::Approximately(ray.direction, Vector3::Forward()));

    // Half the target as viewport: the right half of the screen.
    s.viewport = Rect(0.5f, 0, 0.5f, 1);
    cam.Update(s, {}, Quaternion::Identity(), 1280, 720);
    EXPECT_EQ(cam.PixelRect(), Rect(640, 0, 640, 720));
    EXPECT_TRUE(Vector3::Approximately(cam.WorldToScreenPoint({0, 0, 1}), {960, 360, 1}));
    EXPECT_TRUE(Vector3::Approximately(cam.ScreenToViewportPoint({960, 360, 0}), {0.5f, 0.5f, 0}));
}

TEST(CameraProjection, PerspectiveConversionsRoundTrip) {
    CameraSettings s;
    s.orthographic = false;
    s.fieldOfView = 90;
    CameraProjection cam;
    // Turned 90 degrees about y: looking along +x.
    cam.Update(s, {1, 2, 3}, Quaternion::Euler(0, 90, 0), 200, 100);
    Vector3 ahead = cam.WorldToScreenPoint({1 + 4, 2, 3});
    EXPECT_TRUE(Vector3::Approximately(ahead, {100, 50, 4}, 1e-3f));
    // At depth 4 the view is 8 high: one unit up is an eighth of 100 pixels.
    EXPECT_TRUE(Vector3::Approximately(cam.WorldToScreenPoint({5, 3, 3}), {100, 62.5f, 4}, 1e-3f));
    Vector3 back = cam.ScreenToWorldPoint({30, 80, 7});
    EXPECT_TRUE(Vector3::Approximately(cam.WorldToScreenPoint(back), {30, 80, 7}, 1e-3f));
    Ray ray = cam.ScreenPointToRay({100, 50});
    EXPECT_TRUE(Vector3::Approximately(ray.direction, {1, 0, 0}, 1e-5f));
}

TEST(DrawList, TexturedQuadLandsWhereTheCameraSaysWithTheRightTexels) {
    Frame f;
    Mesh quad = Mesh::Quad(32, 16);
    Material m;
    m.SetMainTexture(Quadrants());
    ASSERT_TRUE(f.list.AddMesh(quad, Matrix4x4::Identity(), m, {}));
    f.Draw();
    // The quad covers x 16..47 and y 8..23 of the target (rows from the top).
    EXPECT_EQ(f.At(20, 10), kRed);
    EXPECT_EQ(f.At(44, 10), kGreen);
    EXPECT_EQ(f.At(20, 21), kBlue);
    EXPECT_EQ(f.At(44, 21), kWhite);
    EXPECT_EQ(f.At(10, 10), kBackground);
    EXPECT_EQ(f.At(20, 28), kBackground);
}

// The scissor cuts what is drawn without moving it: the quad lands where it
// would without one, only its part inside the scissor shows.
TEST(DrawList, AScissorCutsTheDrawingAndLeavesTheProjectionAsItWas) {
    CameraSettings s;
    // Columns 24..55 and the top half of the rows (y up: 16..32).
    s.scissor = Rect(24.0f / 64, 0.5f, 32.0f / 64, 0.5f);
    Frame f(s);
    Frame whole;
    EXPECT_EQ(f.camera.WorldToScreenPoint({5, 3, 0}), whole.camera.WorldToScreenPoint({5, 3, 0}));
    EXPECT_EQ(f.camera.ScissorRect(), Rect(24, 16, 32, 16));
    Mesh quad = Mesh::Quad(32, 16);
    Material m;
    m.SetMainTexture(Quadrants());
    ASSERT_TRUE(f.list.AddMesh(quad, Matrix4x4::Identity(), m, {}));
    f.Draw();
    // Rows from the top: 0..15 are inside the scissor.
    EXPECT_EQ(f.At(20, 10), kBackground) << "left of the scissor";
    EXPECT_EQ(f.At(26, 10), kRed);
    EXPECT_EQ(f.At(44, 10), kGreen);
    EXPECT_EQ(f.At(44, 21), kBackground) << "below the scissor";

    // A scissor beside the viewport leaves nothing; one over its edge is cut to it.
    s.viewport = Rect(0, 0, 0.25f, 1);
    s.scissor = Rect(0.5f, 0, 0.5f, 1);
    CameraProjection apart;
    apart.Update(s, {}, Quaternion::Identity(), 64, 32);
    EXPECT_EQ(apart.ScissorRect().width, 0);
    s.scissor = Rect(0.125f, -1, 1, 3);
    apart.Update(s, {}, Quaternion::Identity(), 64, 32);
    EXPECT_EQ(apart.ScissorRect(), Rect(8, 0, 8, 32));
    EXPECT_TRUE(apart.InScissor({12, 5}));
    EXPECT_FALSE(apart.InScissor({4, 5}));
}

TEST(DrawList, BuiltInEffects) {
    struct Case {
        const char* what;
        void (*setup)(Material&);
        Color32 expected;  // at the top-left (red) texel
    };
    const Case cases[] = {
        {"tint", [](Material& m) { m.SetMainColor(Color(0.5f, 1, 1, 1)); }, Color32(128, 0, 0)},
        {"second tint on the first",
         [](Material& m) {
             m.SetMainColor(Color(0.5f, 1, 1, 1));
             m.SetColor("_ColorTint", Color(0.5f, 1, 1, 1));
         },
         Color32(64, 0, 0)},
        {"half alpha over the background", [](Material& m) { m.SetFloat(Material::kAlpha, 0.5f); },
         Color32(133, 10, 16)},
        {"additive colour",
         [](Material& m) { m.SetColor(Material::kColorAdd, Color(0, 0.5f, 0, 1)); },
         Color32(255, 128, 0)},
        {"uv offset by half a texture",
         [](Material& m) {
             m.SetTextureOffset(Material::kMainTexture, {0.5f, 0});
         },
         kGreen},
        {"uv scale to the left column",
         [](Material& m) {
             m.SetTextureScale(Material::kMainTexture, {0.5f, 1});
         },
         kRed},
    };
    for (const Case& c : cases) {
        Frame f;
        Mesh quad = Mesh::Quad(32, 16);
        Material m;
        m.SetMainTexture(Quadrants());
        c.setup(m);
        f.list.AddMesh(quad, Matrix4x4::Identity(), m, {});
        f.Draw();
        Color32 got = f.At(20, 10);
        EXPECT_NEAR(got.r, c.expected.r, 2) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 2) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 2) << c.what;
    }
}

// A shader named "Lit" (as the last part of its name) shades each triangle by
// how squarely it faces the camera; any other shader draws the colour as is.
TEST(DrawList, ALitShaderDarkensSurfacesTurnedFromTheCamera) {
    struct Case {
        const char* shader;
        float turnDegrees;
        int expected;  // each channel of the white quad's centre
    };
    const Case cases[] = {
        {"Cards/Lit", 0, 255},
        // (0.45 + 0.55 * cos 60) of white
        {"Cards/Lit", 60, 185},
        {"Lit", 60, 185},
        // nearly edge-on: close to the 0.45 ambient
        {"Cards/Lit", 80, 139},
        {"Cards/Default", 60, 255},
        {"Cards/Unlit", 60, 255},
        {"Lit/Cards", 60, 255},
    };
    for (const Case& c : cases) {
        Frame f;
        Mesh quad = Mesh::Quad(32, 16);
        Material m(c.shader);
        m.SetCull(CullMode::Off);
        f.list.AddMesh(
            quad, Matrix4x4::TRS({}, Quaternion::AngleAxis(c.turnDegrees, {0, 1, 0}), {1, 1, 1}), m,
            {});
        f.Draw();
        const Color32 got = f.At(32, 16);
        EXPECT_NEAR(got.r, c.expected, 3) << c.shader << " at " << c.turnDegrees;
        EXPECT_NEAR(got.g, c.expected, 3) << c.shader << " at " << c.turnDegrees;
    }
    // Renaming the shader of a material in use changes how it draws.
    Material m("Cards/Default");
    EXPECT_FALSE(m.State().litByFacing);
    m.SetShaderName("Cards/Lit");
    EXPECT_TRUE(m.State().litByFacing);
}

TEST(DrawList, SortsByLayerThenOrderThenFartherFirst) {
    Mesh quad = Mesh::Quad(8, 8);
    Material red, blue, green;
    red.SetMainColor(Color::Red());
    blue.SetMainColor(Color::Blue());
    green.SetMainColor(Color::Green());
    struct Case {
        const char* what;
        SortKey redKey, blueKey;
        float redZ, blueZ;
        Color32 expected;
    };
    const Case cases[] = {
        {"higher order on top though added first", {0, 5}, {0, 1}, 0, 0, kRed},
        {"higher layer beats order", {0, 9}, {1, 0}, 0, 0, kBlue},
        {"same order: nearer on top", {0, 0}, {0, 0}, -1, 1, kRed},
        {"same order: nearer on top, other way", {0, 0}, {0, 0}, 1, -1, kBlue},
        {"full tie: added later on top", {0, 0}, {0, 0}, 0, 0, kBlue},
    };
    for (const Case& c : cases) {
        Frame f;
        f.list.AddMesh(quad, Matrix4x4::Translate({0, 0, c.redZ}), red, c.redKey);
        f.list.AddMesh(quad, Matrix4x4::Translate({0, 0, c.blueZ}), blue, c.blueKey);
        f.Draw();
        EXPECT_EQ(f.At(32, 16), c.expected) << c.what;
    }
    // Behind the camera or beyond the far plane: nothing is added.
    Frame f;
    EXPECT_FALSE(f.list.AddMesh(quad, Matrix4x4::Translate({0, 0, -20}), green, {}));
    EXPECT_FALSE(f.list.AddMesh(quad, Matrix4x4::Translate({0, 0, 5000}), green, {}));
    EXPECT_EQ(f.list.ItemCount(), 0u);
}

// A camera with a sort axis orders items of one layer and order along it,
// whatever their distance; without one, by distance.
TEST(DrawList, ASortAxisOrdersItemsOfOneOrderAlongItInsteadOfByDistance) {
    Mesh quad = Mesh::Quad(8, 8);
    Material red, blue;
    red.SetMainColor(Color::Red());
    blue.SetMainColor(Color::Blue());
    struct Case {
        const char* what;
        Vector3 axis;
        Color32 expected;
    };
    const Case cases[] = {
        {"no axis: the nearer red on top", {0, 0, 0}, kRed},
        {"up the y axis: the lower blue on top", {0, 1, 0}, kBlue},
        {"down the y axis: the higher red on top", {0, -1, 0}, kRed},
    };
    for (const Case& c : cases) {
        CameraSettings s;
        s.transparencySortAxis = c.axis;
        Frame f(s);
        // Red stands higher and nearer, blue lower and farther; they overlap
        // in the middle.
        f.list.AddMesh(quad, Matrix4x4::Translate({0, 2, -1}), red, {});
        f.list.AddMesh(quad, Matrix4x4::Translate({0, -2, 1}), blue, {});
        f.Draw();
        EXPECT_EQ(f.At(32, 16), c.expected) << c.what;
    }
}

TEST(DrawList, PerspectiveClipsGeometryCrossingTheNearPlane) {
    RenderTarget target(40, 40);
    CameraSettings s;
    s.orthographic = false;
    s.fieldOfView = 90;
    s.nearClip = 1;
    CameraProjection cam;
    cam.Update(s, {}, Quaternion::Identity(), 40, 40);
    DrawList list;
    list.Begin(cam);
    // A floor quad from behind the camera to far ahead, below the eye.
    Mesh floor;
    floor.SetVertices({{-5, -1, -5}, {-5, -1, 50}, {5, -1, 50}, {5, -1, -5}});
    floor.SetTriangles({0, 1, 2, 0, 2, 3});
    Material white;
    ASSERT_TRUE(list.AddMesh(floor, Matrix4x4::Identity(), white, {}));
    target.Device().Clear(kBackground);
    list.Submit(target.Device());
    target.FinishDrawing();
    EXPECT_EQ(target.ReadPixel(20, 38), kWhite);      // floor just in front, at the bottom
    EXPECT_EQ(target.ReadPixel(20, 5), kBackground);  // above the horizon
}

}  // namespace
}  // namespace Engine
