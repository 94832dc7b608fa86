/*
 * Checks the quads an Image or RawImage produces in its drawing modes: where the corners lie and
 * which part of the texture they show. The tests change the settings and then fill a recording
 * sink directly, without running a frame in between. Positions are relative to the pivot, so the
 * 200 x 100 rectangle runs from (-100, -50) to (100, 50). Corner 0 of a quad is its bottom left
 * and corner 2 its top right.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace UiTest {
namespace {

// The same tolerance serves positions in units and texture coordinates from 0 to 1.
bool Near(Vector2 a, Vector2 b) {
    return Vector2::Approximately(a, b, 1e-3f);
}

struct ImageTest : ::testing::Test {
    UiWorld ui;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(64, 32, "sheet");
    Object& object = ui.Element("Image", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
    Image& image = object.Add<Image>();

    // Starts with an empty sink each time, so the result holds only the quads for the current
    // settings.
    RecordingSink Mesh() const {
        RecordingSink sink;
        image.PopulateMesh(sink);
        return sink;
    }
    void Size(Vector2 size) { object.Find<RectTransform>()->SetSizeDelta(size); }
};

TEST_F(ImageTest, SimpleStretchesTheSpriteAndKeepsItsAspectWhenAsked) {
    // A 32 x 16 pixel region on the right half of the texture.
    image.SetSprite(Sprite(texture, Rect(32, 0, 32, 16)));
    RecordingSink plain = Mesh();
    ASSERT_EQ(plain.quads.size(), 1u);
    EXPECT_EQ(plain.textures.back(), texture);
    EXPECT_TRUE(Near(plain.quads[0][0].position, {-100, -50}));
    EXPECT_TRUE(Near(plain.quads[0][2].position, {100, 50}));
    EXPECT_TRUE(Near(plain.quads[0][0].uv, {0.5f, 0}));
    EXPECT_TRUE(Near(plain.quads[0][2].uv, {1, 0.5f}));

    // The sprite is 2:1; a 200 x 200 rectangle shows it 200 x 100, centred
    // by the pivot.
    image.SetPreserveAspect(true);
    Size({200, 200});
    RecordingSink kept = Mesh();
    EXPECT_TRUE(Near(kept.quads[0][0].position, {-100, -50}));
    EXPECT_TRUE(Near(kept.quads[0][2].position, {100, 50}));
    // The pivot also shares out the spare height: at 0 the rectangle runs from y 0 to 200 and the
    // 100 high picture sits at its bottom.
    object.Find<RectTransform>()->SetPivot({0.5f, 0});
    kept = Mesh();
    EXPECT_TRUE(Near(kept.quads[0][0].position, {-100, 0}));
    EXPECT_TRUE(Near(kept.quads[0][2].position, {100, 100}));
}

TEST_F(ImageTest, SlicedKeepsBordersAndShrinksThemWhenTheRectangleIsSmall) {
    // Borders of 8 pixels left and right, 4 bottom and top, at 100 pixels per
    // unit on a canvas of 100: one pixel is one unit.
    image.SetSprite(Sprite(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100, {8, 4, 8, 4}));
    image.SetType(ImageType::Sliced);
    RecordingSink sliced = Mesh();
    ASSERT_EQ(sliced.quads.size(), 9u);
    // Bottom-left corner quad, then the middle.
    EXPECT_TRUE(Near(sliced.quads[0][0].position, {-100, -50}));
    EXPECT_TRUE(Near(sliced.quads[0][2].position, {-92, -46}));
    EXPECT_TRUE(Near(sliced.quads[0][2].uv, {8.0f / 64, 4.0f / 32}));
    // Quad 4 of 9 is the middle one, and it starts where the bottom-left corner quad ends.
    EXPECT_TRUE(Near(sliced.quads[4][0].position, {-92, -46}));
    EXPECT_TRUE(Near(sliced.quads[4][2].position, {92, 46}));

    image.SetFillCenter(false);
    // Only the middle quad goes; the eight of the frame stay.
    EXPECT_EQ(Mesh().quads.size(), 8u);

    // Twice the pixels per unit halves the borders; a 10 wide rectangle
    // squeezes 8 + 8 to 5 + 5.
    image.SetFillCenter(true);
    image.SetPixelsPerUnitMultiplier(2);
    // The borders become 4 wide and 2 high: -100 + 4 = -96 and -50 + 2 = -48.
    EXPECT_TRUE(Near(Mesh().quads[0][2].position, {-96, -48}));
    image.SetPixelsPerUnitMultiplier(1);
    Size({10, 100});
    RecordingSink small = Mesh();
    // The rectangle runs from x -5 to 5, so a left border of 5 ends at 0. The height still has
    // room, so the bottom border keeps its 4: -50 + 4 = -46.
    EXPECT_TRUE(Near(small.quads[0][2].position, {0, -46}));
    // Both side borders at full size, 8 + 8, although the rectangle is only 10 wide now.
    EXPECT_NEAR(image.PreferredWidth(), 16, 1e-4) << "a sliced image prefers its borders";
}

TEST_F(ImageTest, FilledShowsThePartFromItsOrigin) {
    image.SetSprite(Sprite(texture, Rect(0, 0, 64, 32)));
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.25f);
    // A fill method and origin with the corners expected for them, in position and in texture
    // coordinates.
    struct Case {
        FillMethod method;
        int origin;
        Vector2 bl, tr, uvBl, uvTr;
    };
    // A quarter of the width is 50 and of the height 25. Origin 0 starts at the left or bottom,
    // origin 1 at the right or top. The texture coordinates are cut by the same share, so the
    // picture is cropped and not squeezed.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {-100, -50}, {-50, 50}, {0, 0}, {0.25f, 1}},
        {FillMethod::Horizontal, 1, {50, -50}, {100, 50}, {0.75f, 0}, {1, 1}},
        {FillMethod::Vertical, 0, {-100, -50}, {100, -25}, {0, 0}, {1, 0.25f}},
        {FillMethod::Vertical, 1, {-100, 25}, {100, 50}, {0, 0.75f}, {1, 1}},
    };
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        RecordingSink m = Mesh();
        // Stops here if there is no quad, since the lines below index into the first one.
        ASSERT_EQ(m.quads.size(), 1u);
        EXPECT_TRUE(Near(m.quads[0][0].position, c.bl)) << int(c.method) << c.origin;
        EXPECT_TRUE(Near(m.quads[0][2].position, c.tr)) << int(c.method) << c.origin;
        EXPECT_TRUE(Near(m.quads[0][0].uv, c.uvBl)) << int(c.method) << c.origin;
        EXPECT_TRUE(Near(m.quads[0][2].uv, c.uvTr)) << int(c.method) << c.origin;
    }
    image.SetFillAmount(0);
    // Nothing to show means no quad at all, not one of zero width.
    EXPECT_TRUE(Mesh().quads.empty());
    image.SetFillAmount(7);
    // Amounts above 1 are clamped to a full picture.
    EXPECT_EQ(image.FillAmount(), 1);
}

TEST_F(ImageTest, WithoutASpriteTheRectangleIsFilledWithTheColour) {
    image.SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    RecordingSink m = Mesh();
    ASSERT_EQ(m.quads.size(), 1u);
    // A quad is still produced, but with no texture behind it.
    EXPECT_EQ(m.textures.back(), nullptr);
    EXPECT_TRUE(Color::Approximately(m.quads[0][1].colour, Color(0.2f, 0.4f, 0.6f, 1)));
    EXPECT_EQ(image.PreferredWidth(), 0);
}

TEST_F(ImageTest, RawImageShowsItsUvRectangle) {
    // From here on the fixture's image reference is dead, so this test must not call Mesh() and
    // fills a sink of its own.
    ui.world.DestroyNow(image);
    RawImage& raw = object.Add<RawImage>();
    raw.SetTexture(texture);
    // Position, then size: the far corner is (0.25 + 0.5, 0.5 + 0.25) = (0.75, 0.75).
    raw.SetUvRect({0.25f, 0.5f, 0.5f, 0.25f});
    RecordingSink m;
    raw.PopulateMesh(m);
    ASSERT_EQ(m.quads.size(), 1u);
    EXPECT_EQ(m.textures.back(), texture);
    EXPECT_TRUE(Near(m.quads[0][0].uv, {0.25f, 0.5f}));
    EXPECT_TRUE(Near(m.quads[0][2].uv, {0.75f, 0.75f}));
    EXPECT_TRUE(Near(m.quads[0][2].position, {100, 50}));
}

}  // namespace
}  // namespace UiTest
