/*
 * Follows text from layout through mesh building to rendered pixels. TextLayout places glyphs and
 * sprites, BuildMesh turns them into quads grouped into batches by texture, and Render draws those
 * batches into a target whose pixels can be read back. Glyph images live in the font library's
 * shared atlas, which starts a new generation when it runs full, so a mesh records the generation
 * it was built on. ExpectWellFormed checks the array layout that drawing relies on. The last test
 * feeds random markup through the whole path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSpriteAssets.h"
#include "engine/text/tests/TextTestFonts.h"
#include "foundations/util/KVTRandom.h"

namespace Engine::Text {
namespace {

// Plain white, so that what is drawn with it would show the vertex colour unchanged.
std::shared_ptr<Texture> SolidTexture(int w, int h, const char* name) {
    auto t = std::make_shared<Texture>(w, h, name);
    t->Fill(Color32(255, 255, 255));
    return t;
}

// Every batch's indices stay inside its own vertices, and the arrays agree.
void ExpectWellFormed(const TextMesh& mesh) {
    ASSERT_EQ(mesh.positions.size(), mesh.uvs.size());
    ASSERT_EQ(mesh.positions.size(), mesh.colors.size());
    // Running totals: batches must lie back to back in the shared arrays, each starting where the
    // one before ended.
    std::uint32_t vertices = 0, indices = 0;
    for (const TextMeshBatch& b : mesh.batches) {
        EXPECT_NE(b.texture, nullptr);
        EXPECT_EQ(b.firstVertex, vertices);
        EXPECT_EQ(b.firstIndex, indices);
        for (std::uint32_t i = 0; i < b.indexCount; ++i) {
            // Indices count from the batch's first vertex, not from the start of the mesh, so the
            // bound is the batch's own vertexCount.
            const int index = mesh.indices[b.firstIndex + i];
            EXPECT_TRUE(index >= 0 && static_cast<std::uint32_t>(index) < b.vertexCount);
        }
        vertices += b.vertexCount;
        indices += b.indexCount;
    }
    // The totals must use up the arrays, so no vertex or index is left outside a batch.
    EXPECT_EQ(vertices, mesh.positions.size());
    EXPECT_EQ(indices, mesh.indices.size());
    for (const Vector3& p : mesh.positions) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(TextMesh, ColourAndSpriteRuns) {
    TestFonts fonts;
    auto suits = SolidTexture(64, 32, "suits");
    auto other = SolidTexture(16, 16, "other");
    TextSpriteAssets sprites;
    // The sprite covers 32 by 16 pixels of a 64 by 32 texture: twice as wide as tall, and half the
    // texture in both directions.
    sprites.Add("Suits", Sprite(suits, Rect(0, 0, 32, 16), {0.5f, 0.5f}, 100, {}, "Hearts"));
    sprites.Add("Other", Sprite::FromTexture(other));

    TextSettings settings;
    settings.font = fonts.sans;
    settings.fontSize = 20;
    // The alpha of one half must reach every glyph and sprite, also those with a colour tag of
    // their own.
    settings.color = Color(1, 1, 1, 0.5f);
    settings.sprites = &sprites;
    settings.spriteAsset = "Suits";
    TextLayout layout;
    layout.Layout(settings,
                  "<color=#FF0000>A</color>B<sprite name=\"Hearts\" color=#00FF00>C"
                  "<sprite name=\"Nope\">D<sprite=\"Other\" index=0>",
                  Rect(0, 0, 500, 100));
    const auto& g = layout.Glyphs();
    // Six glyphs: A, B, the heart, C, D and the sprite from Other. The unknown name produces none.
    ASSERT_EQ(g.size(), 6u);
    // The tag replaces the colour, and its alpha is multiplied by that of the settings: 255 * 0.5
    // rounds to 128.
    EXPECT_EQ(g[0].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(g[1].color, Color32(255, 255, 255, 128));
    // Compares pointers, which works because no sprite is added after the layout.
    EXPECT_EQ(g[2].sprite, sprites.FindTextSprite("Suits", "Hearts", 0));
    EXPECT_EQ(g[2].color, Color32(0, 255, 0, 128));
    EXPECT_EQ(g[5].sprite, sprites.FindTextSprite("Other", "", 0));
    EXPECT_EQ(g[5].color, Color32(255, 255, 255, 128));

    // A sprite stands on the baseline, as tall as the font's ascent, as wide as its aspect.
    const float height = fonts.sans->Face(FontStyle::Regular).Ascent() * 20;
    EXPECT_NEAR(g[2].ink.height, height, 1e-4f);
    EXPECT_NEAR(g[2].ink.width, 2 * height, 1e-4f);
    // The box's lower edge is the baseline, here read from the B before it.
    EXPECT_NEAR(g[2].ink.y, g[1].origin.y, 1e-4f);
    EXPECT_NEAR(g[3].origin.x, g[2].origin.x + 2 * height, 1e-4f);
    // The unknown sprite took no room: D follows C, kerned.
    const float kerning = fonts.sans->Face(FontStyle::Regular).Kerning(U'C', U'D') * 20;
    EXPECT_NEAR(g[4].origin.x, g[3].origin.x + g[3].advance + kerning, 1e-4f);

    TextMesh mesh;
    layout.BuildMesh(mesh);
    ExpectWellFormed(mesh);
    ASSERT_EQ(mesh.QuadCount(), 6u);
    // A and B share the atlas page and make 8 vertices. The heart needs its own texture, C and D
    // go back to the atlas, and the last sprite makes the fourth batch. Drawing order is kept, so
    // the two atlas runs are not merged.
    ASSERT_EQ(mesh.batches.size(), 4u);
    const GlyphAtlas& atlas = fonts.library.Atlas();
    EXPECT_EQ(mesh.batches[0].texture, atlas.Page(0));
    EXPECT_EQ(mesh.batches[0].vertexCount, 8u);
    EXPECT_EQ(mesh.batches[1].texture, suits);
    EXPECT_EQ(mesh.batches[2].texture, atlas.Page(0));
    EXPECT_EQ(mesh.batches[3].texture, other);
    EXPECT_EQ(mesh.atlasGeneration, atlas.Generation());
    EXPECT_TRUE(Color::Approximately(mesh.colors[0], Color(1, 0, 0, 128 / 255.0f)));
    // Four vertices make a quad, so after A and B vertex 8 is the first corner of the heart.
    EXPECT_TRUE(Color::Approximately(mesh.colors[8], Color(0, 1, 0, 128 / 255.0f)));
    // The sprite quad covers its box with the sprite's UVs.
    EXPECT_EQ(mesh.positions[8], Vector3(g[2].ink.x, g[2].ink.y, 0));
    EXPECT_EQ(mesh.uvs[8], Vector2(0, 0));
    // Corners 0 and 2 lie diagonally opposite; the far one is at 32 / 64 and 16 / 32 of the
    // texture.
    EXPECT_EQ(mesh.uvs[10], Vector2(0.5f, 0.5f));
}

TEST(TextMesh, LinksAreHitTestedAndUnderlinesDrawn) {
    TestFonts fonts;
    TextSettings settings;
    settings.font = fonts.sans;
    settings.fontSize = 20;
    TextLayout layout;
    layout.Layout(settings,
                  "<link=\"TOS\"><color=blue><u>Terms of Service</u></color></link> and "
                  "<link=\"PP\">Privacy</link>",
                  Rect(0, 0, 1000, 100));
    // Glyph positions match the characters, spaces included: "Terms of Service" takes 0 to 15,
    // glyph 18 lies in "and", and 21 is the P of Privacy.
    const auto& g = layout.Glyphs();
    ASSERT_EQ(layout.LinkIds().size(), 2u);
    EXPECT_EQ(layout.FindLink(g[0].cell.Center()), 0);
    EXPECT_EQ(layout.FindLink(g[7].cell.Center()), 0);    // the space inside the link
    EXPECT_EQ(layout.FindLink(g[18].cell.Center()), -1);  // "and"
    EXPECT_EQ(layout.FindLink(g[21].cell.Center()), 1);
    // Level with the first glyph but left of it, so the height alone must not count as a hit.
    EXPECT_EQ(layout.FindLink({-5, g[0].cell.Center().y}), -1);
    EXPECT_EQ(layout.LinkIds()[1], "PP");

    TextMesh mesh;
    layout.Layout(settings, "<u>ab</u> c", Rect(0, 0, 1000, 100));
    layout.BuildMesh(mesh);
    ExpectWellFormed(mesh);
    ASSERT_EQ(mesh.QuadCount(), 4u);  // a, b, c and one underline
    // The three glyph quads come first, so the underline starts at vertex 12, and vertex 13 is at
    // its right end.
    const Vector3 bar = mesh.positions[12];
    EXPECT_NEAR(bar.x, layout.Glyphs()[0].cell.x, 1e-4f);
    EXPECT_NEAR(mesh.positions[13].x, layout.Glyphs()[1].cell.XMax(), 1e-4f);
    EXPECT_LT(bar.y, layout.Glyphs()[0].origin.y);
    // The bar takes its UV from the white area of the atlas.
    EXPECT_EQ(mesh.uvs[12], fonts.library.Atlas().WhiteUv().Min());
}

// Draws a mesh with one world unit per pixel, the target's bottom-left at (0, 0).
std::unique_ptr<RenderTarget> Render(const TextMesh& mesh, int width, int height) {
    auto target = std::make_unique<RenderTarget>(width, height);
    CameraProjection camera;
    CameraSettings cs;
    // This is half the visible height, so the view is as many units high as the target has pixels.
    // The camera at the centre then puts (0, 0) in the bottom-left corner.
    cs.orthographicSize = height / 2.0f;
    camera.Update(cs, {width / 2.0f, height / 2.0f, -10}, Quaternion::Identity(), width, height);
    DrawList list;
    list.Begin(camera);
    // Each batch is passed as slices of the shared arrays. Vertices and indices must be cut by the
    // same batch, since the indices count from its first vertex.
    for (const TextMeshBatch& b : mesh.batches) {
        Material material;
        material.SetMainTexture(b.texture);
        list.AddGeometry(std::span(mesh.positions).subspan(b.firstVertex, b.vertexCount),
                         std::span(mesh.uvs).subspan(b.firstVertex, b.vertexCount),
                         std::span(mesh.colors).subspan(b.firstVertex, b.vertexCount),
                         std::span(mesh.indices).subspan(b.firstIndex, b.indexCount),
                         Matrix4x4::Identity(), material, {});
    }
    // The background is black, so the brightness of a pixel shows the glyph coverage there.
    target->Device().Clear(Color32(0, 0, 0, 255));
    list.Sort();
    list.Submit(target->Device());
    target->FinishDrawing();
    return target;
}

TEST(TextMesh, GlyphsRenderWhereTheLayoutPutsThem) {
    TestFonts fonts;
    TextSettings settings;
    settings.font = fonts.sans;
    settings.fontSize = 40;
    settings.color = Color(1, 0.5f, 0, 1);
    TextLayout layout;
    TextMesh mesh;
    // At two pixels a unit the glyphs are rasterised at 80 pixels and drawn at 40 units.
    for (float pixelsPerUnit : {1.0f, 2.0f}) {
        // Capital, descender and a symbol: the g reaches below the baseline, and the bytes are
        // U+2660.
        layout.Layout(settings, "Hg\xE2\x99\xA0", Rect(10, 10, 140, 60));
        layout.BuildMesh(mesh, pixelsPerUnit);
        ExpectWellFormed(mesh);
        ASSERT_EQ(mesh.QuadCount(), 3u);
        const int w = 160, h = 80;
        auto target = Render(mesh, w, h);
        // The lit pixels' box, flipped to y up, matches the layout's ink box.
        int x0 = w, x1 = -1, y0 = h, y1 = -1;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Color32 c = target->ReadPixel(x, y);
                // Skips the background and the faintest edge pixels. Red is the channel to test
                // because it is full in the text colour.
                if (c.r < 64) continue;
                // Orange over black keeps green at or below red at any coverage, and blue at zero;
                // other values would mean a wrong colour.
                EXPECT_GE(c.r, c.g) << x << "," << y;
                EXPECT_EQ(c.b, 0) << x << "," << y;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                // ReadPixel counts rows from the top, so h - 1 - y gives the row from the bottom
                // as the layout counts it.
                y0 = std::min(y0, h - 1 - y), y1 = std::max(y1, h - 1 - y);
            }
        }
        const Rect ink = layout.InkBounds();
        EXPECT_NEAR(x0, ink.XMin(), 1.5f) << pixelsPerUnit;
        // Pixel x1 reaches to x1 + 1, which is the edge to compare. With no lit pixel at all x1
        // stays -1 and the check fails.
        EXPECT_NEAR(x1 + 1, ink.XMax(), 1.5f) << pixelsPerUnit;
        EXPECT_NEAR(y0, ink.YMin(), 1.5f) << pixelsPerUnit;
        EXPECT_NEAR(y1 + 1, ink.YMax(), 1.5f) << pixelsPerUnit;
        // The stem of the H is solid.
        const LaidGlyph& hGlyph = layout.Glyphs()[0];
        // Two units in from the left edge of the ink and ten above the baseline lies well inside
        // the stem, so coverage is full and 0.5 green reads as 128.
        const int stemX = static_cast<int>(hGlyph.ink.x + 2);
        const int stemY = h - 1 - static_cast<int>(hGlyph.origin.y + 10);
        EXPECT_EQ(target->ReadPixel(stemX, stemY), Color32(255, 128, 0, 255));
    }
}

TEST(TextMesh, GlyphsAreCachedAndAFullAtlasStartsAgain) {
    // Small pages of 128 pixels, two at most, let the atlas fill up quickly.
    TestFonts fonts(128, 2);
    TextSettings settings;
    settings.font = fonts.sans;
    settings.fontSize = 24;
    TextLayout layout;
    TextMesh mesh;
    GlyphAtlas& atlas = fonts.library.Atlas();

    layout.Layout(settings, "hello hello", Rect(0, 0, 500, 100));
    layout.BuildMesh(mesh);
    const std::size_t cached = atlas.GlyphCount();
    EXPECT_EQ(cached, 4u);  // h, e, l, o: spaces have no ink and never reach the atlas
    // Uses the same four letters, so nothing new may be rasterised.
    layout.Layout(settings, "hole", Rect(0, 0, 500, 100));
    layout.BuildMesh(mesh);
    EXPECT_EQ(atlas.GlyphCount(), cached);
    const std::uint64_t generation = atlas.Generation();

    // Two pages of 128 pixels hold a few dozen glyphs of 50 pixels: this text
    // overflows them, the atlas starts again and the mesh is built anew on it.
    settings.fontSize = 50;
    const char* many = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    layout.Layout(settings, many, Rect(0, 0, 5000, 100));
    layout.BuildMesh(mesh);
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_EQ(mesh.atlasGeneration, atlas.Generation());
    ExpectWellFormed(mesh);
    // After a restart no batch may still refer to a texture from before it, so each one is looked
    // up among the current pages.
    for (const TextMeshBatch& b : mesh.batches) {
        bool current = false;
        for (int p = 0; p < atlas.PageCount(); ++p) current = current || b.texture == atlas.Page(p);
        EXPECT_TRUE(current);
    }
    // Text that needs more than the whole atlas draws what it can: nothing, but safely.
    settings.fontSize = 120;
    layout.Layout(settings, many, Rect(0, 0, 5000, 200));
    layout.BuildMesh(mesh);
    ExpectWellFormed(mesh);
    // Even when the glyphs cannot all be held, the mesh must carry the generation that the atlas
    // ended on.
    EXPECT_EQ(mesh.atlasGeneration, atlas.Generation());
}

// Text seen at many sizes (a label growing in, one fitted to its box)
// shares a few raster sizes: exact up to 24 pixels, then steps within about
// 4% of the size; each glyph is drawn at its laid-out size all the same.
TEST(TextMesh, TextSeenAtManySizesSharesAFewRasters) {
    struct Case {
        int seen, kept;
    };
    // Pairs of requested and kept size: 24 stays exact, 25 becomes 26, 61 goes down to 60, and 300
    // is cut to the limit of 256.
    for (const Case& c : {Case{1, 1}, Case{24, 24}, Case{25, 26}, Case{47, 48}, Case{48, 48},
                          Case{61, 60}, Case{90, 92}, Case{100, 104}, Case{300, 256}}) {
        EXPECT_EQ(GlyphAtlas::RasterSize(c.seen), c.kept) << c.seen;
        // Sizes above the limit are left out, as the cut is larger than any step. The bound is a
        // whole-number division: for 100 it is 100 / 24 = 4, just what 104 needs, and for small
        // sizes it is 1.
        if (c.seen <= 256) {
            EXPECT_LE(std::abs(GlyphAtlas::RasterSize(c.seen) - c.seen), std::max(1, c.seen / 24))
                << c.seen;
        }
    }
    TestFonts fonts;
    TextSettings settings;
    settings.font = fonts.sans;
    TextLayout layout;
    TextMesh mesh;
    // Sixteen sizes of one letter would make sixteen rasters without sharing.
    for (int size = 80; size <= 95; ++size) {
        settings.fontSize = static_cast<float>(size);
        layout.Layout(settings, "W", Rect(0, 0, 500, 200));
        layout.BuildMesh(mesh);
        ASSERT_EQ(mesh.QuadCount(), 1u);
        // The quad keeps the glyph's size as laid out.
        float low = mesh.positions[0].y, high = low;
        for (int k = 1; k < 4; ++k) {
            low = std::min(low, mesh.positions[k].y);
            high = std::max(high, mesh.positions[k].y);
        }
        // The tolerance is 5% of the size, or 4 units at size 80.
        EXPECT_NEAR(high - low, layout.Glyphs()[0].ink.height, 0.05f * size) << size;
    }
    EXPECT_LE(fonts.library.Atlas().GlyphCount(), 5u);
}

TEST(TextMesh, ArbitraryTextNeverBreaksLayout) {
    // A single small page makes the atlas run full while the rounds go on, so restarts are
    // exercised along with odd text.
    TestFonts fonts(256, 1);
    TextSpriteAssets sprites;
    sprites.Add("S", Sprite::FromTexture(SolidTexture(8, 8, "s")));
    // Fragments of tags, values, breaks and UTF-8. Joined at random they form valid tags, broken
    // ones and stray bytes; C3 followed by A9 even makes a whole character.
    const char* pieces[] = {"<",
                            ">",
                            "/",
                            "=",
                            "\"",
                            "'",
                            "b",
                            "i",
                            "u",
                            "color",
                            "size",
                            "sprite",
                            "link",
                            "name",
                            "index",
                            "#FF0000",
                            "#0F08",
                            "red",
                            "50%",
                            "2em",
                            "12",
                            "0",
                            "-3",
                            " ",
                            "  ",
                            "\n",
                            "\r",
                            "\t",
                            "\xC3",
                            "\xA9",
                            "\xE2\x99\xA0",
                            "\xF0\x9F\x98\x80",
                            "W",
                            "ij",
                            "\x01",
                            "\xFF",
                            "S"};
    // The fixed seed gives the same texts on every run, so a failing round can be repeated.
    KVT::Common::KVTRandom random(7);
    TextSettings settings;
    settings.font = fonts.sans;
    settings.sprites = &sprites;
    TextLayout layout;
    TextMesh mesh;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int n = random.Next(0, 40);
        // Next leaves out its upper bound, which keeps the position inside the array.
        for (int i = 0; i < n; ++i) text += pieces[random.Next(0, std::size(pieces))];
        settings.autoSize = random.Next(0, 2) == 1;
        settings.wrap = random.Next(0, 2) == 1;
        // Size 0 can come up, and the minimum is drawn independently of the maximum, so it may be
        // the larger one.
        settings.fontSize = static_cast<float>(random.Next(0, 80));
        settings.minFontSize = static_cast<float>(random.Next(0, 30));
        settings.maxFontSize = static_cast<float>(random.Next(0, 90));
        settings.horizontal = static_cast<HorizontalAlignment>(random.Next(0, 3));
        settings.vertical = static_cast<VerticalAlignment>(random.Next(0, 3));
        settings.overflow = static_cast<TextOverflow>(random.Next(0, 2));
        settings.style = static_cast<FontStyle>(random.Next(0, 4));
        settings.spriteAsset = random.Next(0, 2) ? "S" : "";
        // Width and height can be zero or negative, which the layout must survive too.
        const Rect rect(0, 0, static_cast<float>(random.Next(-10, 300)),
                        static_cast<float>(random.Next(-10, 200)));
        layout.Layout(settings, text, rect);
        // Called for its side effects, if any: measuring between Layout and BuildMesh must not
        // spoil the mesh checked below.
        layout.PreferredSize(settings, rect.width);
        // The scale is 0, 0.75 or 1.5, so a scale of zero must give finite positions as well.
        layout.BuildMesh(mesh, random.Next(0, 3) * 0.75f);
        ExpectWellFormed(mesh);
        layout.FindLink({10, 10});
        // No line may refer to glyphs beyond the end of the list.
        for (const TextLine& line : layout.Lines())
            ASSERT_LE(line.firstGlyph + line.glyphCount, static_cast<int>(layout.Glyphs().size()));
        // Stops at the first failing round and prints its text, as later rounds would only bury
        // it.
        if (HasFailure()) {
            ADD_FAILURE() << "text: " << text;
            break;
        }
    }
}

}  // namespace
}  // namespace Engine::Text
