// The genie warp: the grid's rows and widths at the effect's stages, the
// funnel's profile read from its curve texture, and the picture drawn
// through a draw list onto pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/GenieWarp.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr Color32 kBackground(0, 0, 255, 255);
constexpr Color32 kTop(255, 0, 0);
constexpr Color32 kBottom(0, 255, 0);

// The start in the upper middle of the screen, the target low in the middle.
const Rect kStart(0.25f, 0.5f, 0.5f, 0.4f);
const Rect kTarget(0.45f, 0.0f, 0.1f, 0.1f);

struct RowSpan {
    float y, left, right;
};
// Rows from the far edge (0) to the near one (-1, the last).
RowSpan Row(const GenieWarp::Grid& g, int row, int columns = GenieWarp::kColumns) {
    const auto per = static_cast<std::size_t>(columns) + 1;
    const std::size_t first =
        row < 0 ? g.positions.size() - per : static_cast<std::size_t>(row) * per;
    return {g.positions[first].y, g.positions[first].x, g.positions[first + columns].x};
}

TEST(GenieWarp, RowsFollowTheFunnelFromTheStartIntoTheTarget) {
    GenieWarp::Inputs in;
    in.start = kStart;
    in.end = kTarget;
    in.textureBounds = {0.1f, 0.2f, 0.8f, 0.6f};
    const struct {
        float warp, scroll;
        RowSpan far, near;
    } cases[] = {
        // Untouched: the start rectangle, the far row at its top.
        {0, 0, {0.9f, 0.25f, 0.75f}, {0.5f, 0.25f, 0.75f}},
        // Unbent but sliding: squeezed between the start's top and the
        // target's foot, as wide as the start.
        {0, 0.5f, {0.5f, 0.25f, 0.75f}, {0.25f, 0.25f, 0.75f}},
        // Bent, not moved: the far row keeps the start's width, the near
        // one narrows towards the target's by the smooth profile half way
        // along (s = 0.4 / 0.8).
        {1, 0, {0.9f, 0.25f, 0.75f}, {0.5f, 0.35f, 0.65f}},
        // Half bent: half way between.
        {0.5f, 0, {0.9f, 0.25f, 0.75f}, {0.5f, 0.3f, 0.7f}},
        // All the way: the target exactly.
        {1, 1, {0.1f, 0.45f, 0.55f}, {0.0f, 0.45f, 0.55f}},
    };
    GenieWarp::Grid grid;
    for (const auto& c : cases) {
        in.warp = c.warp;
        in.scroll = c.scroll;
        GenieWarp::Build(in, grid);
        // A rectangle is one cell; bent, the whole grid.
        const int side = c.warp == 0 ? 1 : GenieWarp::kColumns;
        ASSERT_EQ(grid.positions.size(), std::size_t((side + 1) * (side + 1)));
        ASSERT_EQ(grid.indices.size(), std::size_t(side * side * 6));
        for (const auto& [row, want] : {std::pair{0, c.far}, std::pair{-1, c.near}}) {
            const RowSpan got = Row(grid, row, side);
            EXPECT_NEAR(got.y, want.y, 1e-5f) << c.warp << " " << c.scroll << " row " << row;
            EXPECT_NEAR(got.left, want.left, 1e-5f) << c.warp << " " << c.scroll << " row " << row;
            EXPECT_NEAR(got.right, want.right, 1e-5f)
                << c.warp << " " << c.scroll << " row " << row;
        }
    }
    // The picture's top (v up) is the far row; the columns span the bounds.
    EXPECT_NEAR(grid.uvs.front().y, 0.8f, 1e-6f);
    EXPECT_NEAR(grid.uvs.back().y, 0.2f, 1e-6f);
    EXPECT_NEAR(grid.uvs.front().x, 0.1f, 1e-6f);
    EXPECT_NEAR(grid.uvs.back().x, 0.9f, 1e-6f);
}

TEST(GenieWarp, ATargetAboveDrawsThePictureUpwardsAndRebuildsKeepTheirBuffers) {
    GenieWarp::Inputs in;
    in.start = {0.25f, 0.1f, 0.5f, 0.4f};
    in.end = {0.45f, 0.85f, 0.1f, 0.1f};
    in.warp = 1;
    in.scroll = 0.5f;
    GenieWarp::Grid grid;
    GenieWarp::Build(in, grid);
    // The far row is the bottom one, half way to the target's bottom edge.
    const RowSpan far = Row(grid, 0), near = Row(grid, -1);
    EXPECT_NEAR(far.y, 0.1f + (0.85f - 0.1f) * 0.5f, 1e-5f);
    EXPECT_NEAR(near.y, 0.5f + (0.95f - 0.5f) * 0.5f, 1e-5f);
    EXPECT_LT(near.right - near.left, far.right - far.left);
    EXPECT_NEAR(grid.uvs.front().y, 0.0f, 1e-6f);
    // Another stage of the same grid writes into the same memory.
    const Vector2* positions = grid.positions.data();
    const int* indices = grid.indices.data();
    in.scroll = 0.7f;
    GenieWarp::Build(in, grid);
    EXPECT_EQ(grid.positions.data(), positions);
    EXPECT_EQ(grid.indices.data(), indices);
    // A target level with the start: the rows take its width as they bend.
    in.end = {0.45f, 0.1f, 0.1f, 0.4f};
    in.scroll = 0;
    GenieWarp::Build(in, grid, 2, 2);
    EXPECT_EQ(grid.indices.size(), std::size_t(2 * 2 * 6));
    EXPECT_NEAR(Row(grid, 0, 2).left, 0.45f, 1e-5f);
    EXPECT_NEAR(Row(grid, -1, 2).right, 0.55f, 1e-5f);
}

TEST(GenieWarp, TheProfileComesFromTheCurveTexture) {
    // Texels 255, 127, 0, 0: s = 0, 1/4, 1/2 ... at 1/8 half way between.
    Texture curve(4, 1);
    for (int i = 0; i < 4; ++i) {
        const auto b = static_cast<std::uint8_t>(i == 0 ? 255 : i == 1 ? 127 : 0);
        curve.SetPixel(i, 0, Color32(b, b, b, b));
    }
    const struct {
        float s, want;
    } cases[] = {{0, 1}, {0.125f, 191 / 255.0f}, {0.25f, 127 / 255.0f}, {0.5f, 0}, {1, 0}, {-1, 1},
                 {2, 0}};
    for (const auto& c : cases) EXPECT_NEAR(GenieWarp::Shape(&curve, c.s), c.want, 1e-3f) << c.s;
    // Without a curve: a smooth step from 1 to 0.
    EXPECT_FLOAT_EQ(GenieWarp::Shape(nullptr, 0), 1);
    EXPECT_FLOAT_EQ(GenieWarp::Shape(nullptr, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(GenieWarp::Shape(nullptr, 1), 0);
}

// A 64x64 target, one world unit a pixel; the picture's top half red, its
// bottom half green.
struct WarpFrame {
    RenderTarget target{64, 64};
    CameraProjection camera;
    DrawList list;
    Material material{std::string(GenieWarp::kShader)};
    WarpFrame() {
        CameraSettings s;
        s.orthographicSize = 32;
        camera.Update(s, {0, 0, -10}, Quaternion::Identity(), 64, 64);
        auto picture = std::make_shared<Texture>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, y < 4 ? kTop : kBottom);
        material.SetMainTexture(picture);
        material.SetRect(GenieWarp::kStartRect, kStart);
        material.SetRect(GenieWarp::kEndRect, kTarget);
    }
    // The geometry handed over: a quad over the whole screen.
    void Draw(float warp, float scroll) {
        material.SetFloat(GenieWarp::kShapeWarpFactor, warp);
        material.SetFloat(GenieWarp::kScrollFactor, scroll);
        const Vector3 corners[4] = {{-32, -32, 0}, {-32, 32, 0}, {32, 32, 0}, {32, -32, 0}};
        const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        list.Begin(camera);
        EXPECT_TRUE(list.AddGeometry(corners, uvs, {}, quad, Matrix4x4::Identity(), material, {}));
        target.Device().Clear(kBackground);
        list.Sort();
        list.Submit(target.Device());
        target.FinishDrawing();
    }
    // Pixel (x, y) with y up.
    Color32 At(int x, int y) const { return target.ReadPixel(x, 63 - y); }
    // How many pixels of row y the picture covers.
    int Covered(int y) const {
        int n = 0;
        for (int x = 0; x < 64; ++x) n += At(x, y) != kBackground;
        return n;
    }
    bool AnyOutside(Rect pixels) const {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (At(x, y) != kBackground && !(x + 1 > pixels.XMin() && x < pixels.XMax() &&
                                                 y + 1 > pixels.YMin() && y < pixels.YMax()))
                    return true;
        return false;
    }
};

TEST(GenieWarp, ThePictureNarrowsTowardsTheTargetAndEndsInsideIt) {
    WarpFrame f;
    // At the start: the picture upright in its rectangle (x 16..48, y 32..57.6).
    f.Draw(0, 0);
    EXPECT_EQ(f.At(32, 54), kTop);
    EXPECT_EQ(f.At(32, 36), kBottom);
    EXPECT_EQ(f.At(17, 38), kBottom);
    EXPECT_EQ(f.At(46, 50), kTop);
    EXPECT_EQ(f.At(10, 45), kBackground);
    EXPECT_EQ(f.At(32, 25), kBackground);
    EXPECT_FALSE(f.AnyOutside({16, 32, 32, 25.6f}));

    // Half way: slid down between y 16 and 32, wider at its top (about 19
    // pixels) than at its foot (about 9), and centred over the target.
    f.Draw(1, 0.5f);
    EXPECT_EQ(f.At(32, 40), kBackground);
    EXPECT_EQ(f.At(32, 30), kTop);
    EXPECT_EQ(f.At(32, 18), kBottom);
    EXPECT_GT(f.Covered(31), f.Covered(17) + 6);
    EXPECT_LT(f.Covered(31), 32);
    EXPECT_EQ(f.At(20, 31), kBackground);
    EXPECT_EQ(f.At(44, 31), kBackground);

    // At the end: all of it within the target (x 28.8..35.2, y 0..6.4).
    f.Draw(1, 1);
    EXPECT_FALSE(f.AnyOutside({28.8f, 0, 6.4f, 6.4f}));
    EXPECT_EQ(f.At(32, 5), kTop);
    EXPECT_EQ(f.At(32, 1), kBottom);

    // Without a start rectangle the geometry is drawn as it comes.
    Material plain(std::string(GenieWarp::kShader));
    plain.SetMainTexture(f.material.MainTexture());
    f.material = plain;
    f.Draw(1, 1);
    EXPECT_EQ(f.At(2, 2), kBottom);
    EXPECT_EQ(f.At(60, 60), kTop);
}

}  // namespace
}  // namespace Engine
