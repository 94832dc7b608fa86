#include <gtest/gtest.h>

#include <memory>

#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/GleamBand.h"
#include "engine/render/MaskedImage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PuzzleMaskEffects.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr Color32 kBackground(0, 0, 255, 255);

std::shared_ptr<Texture> Filled(int w, int h, Color32 (*at)(int x, int y)) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, at(x, y));
    return t;
}

// A 64x64 target, one world unit a pixel, and a 64x64 quad filling it.
struct Frame {
    RenderTarget target{64, 64};
    CameraProjection camera;
    DrawList list;
    Mesh quad = Mesh::Quad(64, 64);
    Frame() {
        CameraSettings s;
        s.orthographicSize = 32;
        camera.Update(s, {0, 0, -10}, Quaternion::Identity(), 64, 64);
    }
    void Draw(const Material& m) {
        list.Begin(camera);
        list.AddMesh(quad, Matrix4x4::Identity(), m, {});
        target.Device().Clear(kBackground);
        list.Sort();
        list.Submit(target.Device());
        target.FinishDrawing();
    }
    Color32 At(int x, int y) const { return target.ReadPixel(x, y); }
};

// Picture: red on the left half, green on the right. Mask: the left half of
// its first row of two cells (a 2x2 atlas) is the shape; the bevel is flat
// apart from a dark column at the shape's left edge.
Material PieceMaterial() {
    Material m(std::string(MaskedImage::kShader));
    m.SetTexture(MaskedImage::kImageTexture, Filled(32, 32, [](int x, int) {
                     return x < 16 ? Color32(255, 0, 0) : Color32(0, 255, 0);
                 }));
    m.SetTexture(MaskedImage::kMaskTexture, Filled(64, 64, [](int x, int y) {
                     if (y >= 32 || x >= 16) return Color32(0, 0, 0, 0);
                     return Color32(x < 4 ? 64 : 128, 0, 0, 255);
                 }));
    return m;
}

void UseAtlasCell(Mesh& quad) {
    // The top-left cell of a 2x2 atlas; V grows upwards.
    const std::vector<Vector2> cell = {{0, 0.5f}, {0, 1}, {0.5f, 1}, {0.5f, 0.5f}};
    ASSERT_TRUE(quad.SetUVs(MaskedImage::kMaskUvSet, cell));
}

TEST(MaskedImageEffect, CutsThePictureByTheMaskCellAndShadesTheBevel) {
    Frame f;
    UseAtlasCell(f.quad);
    f.quad.SetColors(std::vector<Color>(4, Color::White()));
    Material m = PieceMaterial();
    f.Draw(m);
    // Inside the shape (left half of the cell) the picture's red; its left
    // edge column darkened to half; outside the shape the background.
    EXPECT_EQ(f.At(40, 20), kBackground);
    EXPECT_EQ(f.At(20, 20), Color32(255, 0, 0));
    const Color32 edge = f.At(2, 20);
    EXPECT_NEAR(edge.r, 128, 3);
    EXPECT_EQ(f.At(20, 60), Color32(255, 0, 0));

    // Without bevel the edge shows the picture as it is.
    m.SetColor(MaskedImage::kBevelFadeOut, Color(1, 1, 1, 0));
    f.Draw(m);
    EXPECT_EQ(f.At(2, 20), Color32(255, 0, 0));

    // A flash adds its colour inside the shape only.
    m.SetColor(Material::kColorAdd, Color(1, 1, 1, 0));
    f.Draw(m);
    EXPECT_EQ(f.At(20, 20), Color32(255, 255, 255));
    EXPECT_EQ(f.At(40, 20), kBackground);
}

TEST(MaskedImageEffect, VertexColourZeroDrawsTheEmptySilhouetteAndTintStillApplies) {
    Frame f;
    UseAtlasCell(f.quad);
    f.quad.SetColors(std::vector<Color>(4, Color(0, 0, 0, 0)));
    Material m = PieceMaterial();
    m.SetColor(MaskedImage::kEmptyColor, Color(1, 1, 1, 0.5f));
    f.Draw(m);
    // Half-transparent white over blue inside the shape; outside untouched.
    const Color32 inside = f.At(20, 20);
    EXPECT_NEAR(inside.r, 128, 3);
    EXPECT_NEAR(inside.b, 255, 1);
    EXPECT_EQ(f.At(40, 20), kBackground);

    // The tint fades the whole cut-out.
    f.quad.SetColors(std::vector<Color>(4, Color::White()));
    m.SetMainColor(Color(1, 1, 1, 0));
    f.Draw(m);
    EXPECT_EQ(f.At(20, 20), kBackground);
}

TEST(MaskedImageEffect, BakesAreKeptWhileUsedAndRebuiltWhenTheInputsChange) {
    MaskedImageCache cache;
    Material m = PieceMaterial();
    MaskedImage::Inputs in = MaskedImage::FromMaterial(m);
    in.imageSize = {1, 1};
    in.width = in.height = 16;
    cache.BeginFrame();
    auto first = cache.Get(in);
    cache.BeginFrame();
    EXPECT_EQ(cache.Get(in), first);
    in.fill = 0;
    EXPECT_NE(cache.Get(in), first);
    EXPECT_EQ(cache.Size(), 2u);
    // Lists begun without asking: dropped once there were enough of them.
    for (std::uint64_t i = 0; i < MaskedImageCache::kKeptLists; ++i) cache.BeginFrame();
    EXPECT_EQ(cache.Size(), 2u);
    cache.BeginFrame();
    EXPECT_EQ(cache.Size(), 0u);
}

TEST(MaterialEffects, ScreenAmountLightensAndVertexColoursCanBeIgnored) {
    Frame f;
    f.quad.SetColors(std::vector<Color>(4, Color(0, 0, 0, 0)));
    Material m;
    m.SetMainTexture(Filled(8, 8, [](int, int) { return Color32(0, 0, 0); }));
    f.Draw(m);
    // Vertex colour 0 draws nothing.
    EXPECT_EQ(f.At(32, 32), kBackground);
    m.SetFloat(Material::kIgnoreVertexColors, 1);
    f.Draw(m);
    EXPECT_EQ(f.At(32, 32), Color32(0, 0, 0));
    // Black screened with white at one half: mid grey.
    m.SetColor(Material::kScreenAmount, Color(1, 1, 1, 0.5f));
    f.Draw(m);
    const Color32 grey = f.At(32, 32);
    EXPECT_NEAR(grey.r, 128, 3);
    EXPECT_NEAR(grey.g, 128, 3);
    EXPECT_NEAR(grey.b, 128, 3);
}

// A white picture whose vertices and material both carry the tint: plainly
// the two multiply; recolouring takes the tint's colour once and the
// vertices' alpha (a graphic's alpha and its groups' fades) once.
TEST(MaterialEffects, RecolouringShowsATintCarriedTwiceOnce) {
    struct Case {
        const char* name;
        float toggle;
        Color vertex, tint;
        Color32 drawn;
    } cases[] = {
        {"plain: squared", 0, {0.5f, 1, 1, 1}, {0.5f, 1, 1, 1}, Color32(64, 255, 255)},
        {"recoloured: once", 1, {0.5f, 1, 1, 1}, {0.5f, 1, 1, 1}, Color32(128, 255, 255)},
        {"the vertices' rgb unused", 1, {0, 0, 0, 1}, {1, 0.5f, 0, 1}, Color32(255, 128, 0)},
        // Half the vertex alpha over the blue background; the tint's alpha unused.
        {"the vertices' alpha kept", 1, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}, Color32(128, 128, 255)},
    };
    for (const auto& c : cases) {
        Frame f;
        f.quad.SetColors(std::vector<Color>(4, c.vertex));
        Material m;
        m.SetMainTexture(Filled(8, 8, [](int, int) { return Color32(255, 255, 255); }));
        m.SetMainColor(c.tint);
        m.SetFloat(Material::kEffectToggle, c.toggle);
        f.Draw(m);
        const Color32 drawn = f.At(32, 32);
        EXPECT_NEAR(drawn.r, c.drawn.r, 2) << c.name;
        EXPECT_NEAR(drawn.g, c.drawn.g, 2) << c.name;
        EXPECT_NEAR(drawn.b, c.drawn.b, 2) << c.name;
    }
}

// The gleam over a grey picture whose left half is see-through: its sweep
// coordinate on the 64 x 64 target is (x + y) / 128 (pixel (x, y) is sampled
// at its centre, x + y + 1), so at speed 1 and half
// width 0.1 the band's centre crosses the target's middle at 0.5 s.
TEST(GleamEffect, ABandOfLightSweepsOverThePictureWhereItIsOpaque) {
    Frame f;
    Material m;
    m.SetMainTexture(Filled(8, 8, [](int x, int) {
        return x < 4 ? Color32(100, 100, 100, 0) : Color32(100, 100, 100);
    }));
    auto drawAt = [&](double seconds) {
        f.list.SetEffectTime(seconds);
        f.Draw(m);
    };
    drawAt(0.5);
    const Color32 plain = f.At(40, 23);
    EXPECT_EQ(plain, Color32(100, 100, 100)) << "no gleam without its properties";
    m.SetFloat(GleamBand::kSpeed, 1);
    drawAt(0.5);
    EXPECT_EQ(f.At(40, 23), plain) << "no gleam without a band";
    m.SetFloat(GleamBand::kBand, 0.1f);
    // The red a point comes out at: 100, plus up to 100 * 0.8 of light.
    const struct {
        double seconds;
        int x, y, red;
    } cases[] = {
        {0.5, 40, 23, 180},    // on the centre line, s = 0.5
        {0.5, 46, 23, 142},    // s = 0.547: half way to the edge, half the light
        {0.5, 48, 48, 100},    // s = 0.77: past the band
        {0.375, 42, 2, 179},   // the band has moved: its centre at s = 0.35
        {0.375, 40, 23, 100},  // and left the middle
        {1.5, 40, 23, 180},    // a sweep a second: back again
    };
    for (const auto& c : cases) {
        drawAt(c.seconds);
        const Color32 got = f.At(c.x, c.y);
        EXPECT_NEAR(got.r, c.red, 3) << c.seconds << " s at " << c.x << "," << c.y;
        EXPECT_EQ(got.r, got.b) << "white light";
    }
    drawAt(0.5);
    // Where the picture is see-through the light does not show either.
    EXPECT_EQ(f.At(10, 54), kBackground);
    // Speed 0 stops it.
    m.SetFloat(GleamBand::kSpeed, 0);
    drawAt(0.5);
    EXPECT_EQ(f.At(40, 23), plain);
}

// A puzzle thumbnail drawn as loose geometry (the way a canvas hands over a
// UI image): the picture is the right half of a red | green atlas, the
// overlay reveals the left half of the quad.
TEST(PuzzleThumbnailEffect, TheOverlayRevealsThePictureAndDimsTheRest) {
    Frame f;
    Material m(std::string(PuzzleMaskEffects::kThumbnailShader));
    m.SetMainTexture(Filled(
        32, 32, [](int x, int) { return x < 16 ? Color32(255, 0, 0) : Color32(0, 255, 0); }));
    m.SetTextureOffset(Material::kMainTexture, {0.5f, 0});
    m.SetTextureScale(Material::kMainTexture, {0.5f, 1});
    auto revealLeft =
        Filled(4, 4, [](int x, int) { return x < 2 ? Color32(255, 255, 255) : Color32(0, 0, 0); });
    const Vector3 corners[4] = {{-32, -32, 0}, {-32, 32, 0}, {32, 32, 0}, {32, -32, 0}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    auto draw = [&] {
        f.list.Begin(f.camera);
        EXPECT_TRUE(f.list.AddGeometry(corners, uvs, {}, quad, Matrix4x4::Identity(), m, {}));
        f.target.Device().Clear(kBackground);
        f.list.Sort();
        f.list.Submit(f.target.Device());
        f.target.FinishDrawing();
    };
    const int dim = static_cast<int>(255 * PuzzleMaskEffects::kThumbnailHiddenShade);
    const struct {
        std::shared_ptr<Texture> overlay;
        Color32 left, right;
    } cases[] = {
        {revealLeft, Color32(0, 255, 0), Color32(0, dim, 0)},
        {Filled(1, 1, [](int, int) { return Color32(0, 0, 0); }), Color32(0, dim, 0),
         Color32(0, dim, 0)},
        {Filled(1, 1, [](int, int) { return Color32(255, 255, 255); }), Color32(0, 255, 0),
         Color32(0, 255, 0)},
        // Without an overlay the picture shows as it is.
        {nullptr, Color32(0, 255, 0), Color32(0, 255, 0)},
    };
    for (const auto& c : cases) {
        m.SetTexture(PuzzleMaskEffects::kOverlayTexture, c.overlay);
        draw();
        for (const auto& [x, want] : {std::pair{12, c.left}, std::pair{52, c.right}}) {
            const Color32 got = f.At(x, 32);
            EXPECT_NEAR(got.r, want.r, 2) << x;
            EXPECT_NEAR(got.g, want.g, 3) << x;
            EXPECT_NEAR(got.b, want.b, 2) << x;
        }
    }
    // The same effect rendered onto a whole texture.
    m.SetTexture(PuzzleMaskEffects::kOverlayTexture, revealLeft);
    Texture out(16, 16);
    ASSERT_TRUE(PuzzleMaskEffects::Blit(m, out));
    EXPECT_EQ(out.GetPixel(2, 8), Color32(0, 255, 0));
    EXPECT_NEAR(out.GetPixel(13, 8).g, dim, 3);
}

}  // namespace
}  // namespace Engine
