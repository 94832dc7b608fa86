/*
 * Checks, without drawing a pixel, the data that drawing starts from: a mesh's vertex arrays and
 * triangle list, a material's properties and the state derived from them, and the quads a sprite
 * appends to the caller's arrays. Each test builds its own objects, changes them through their
 * setters and compares them with values worked out by hand. The tests share nothing, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

TEST(Mesh, TrianglesAreCheckedAgainstTheVertices) {
    Mesh mesh = Mesh::Quad(2, 4);
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(-1, -2, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 2, 0));
    struct Case {
        std::vector<int> triangles;
        bool accepted;
    };
    // A quad has four vertices, so 0 to 3 are the valid indices. The refused lists have a length
    // that is no multiple of three, an index one past the end and a negative index; an empty list
    // is valid.
    const Case cases[] = {
        {{0, 1, 2}, true}, {{0, 1}, false}, {{0, 1, 4}, false}, {{0, -1, 2}, false}, {{}, true}};
    for (const Case& c : cases) {
        Mesh m = Mesh::Quad(1, 1);
        EXPECT_EQ(m.SetTriangles(c.triangles), c.accepted);
        // A refused list must leave the quad's own six indices in place, not clear them or keep
        // part of the new list.
        EXPECT_EQ(m.Triangles().size(), c.accepted ? c.triangles.size() : 6u);
    }
}

TEST(Mesh, NewVerticesDropStaleAttributesAndTriangles) {
    Mesh mesh = Mesh::Quad(1, 1);
    ASSERT_TRUE(mesh.SetColors(std::vector<Color>(4, Color::Red())));
    ASSERT_TRUE(mesh.SetUVs(2, std::vector<Vector4>(4, Vector4(1, 2, 3, 4))));
    ASSERT_TRUE(mesh.SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1))));
    ASSERT_TRUE(mesh.SetTangents(std::vector<Vector4>(4, Vector4(1, 0, 0, -1))));
    EXPECT_EQ(mesh.Normals()[3], Vector3(0, 0, -1));
    EXPECT_EQ(mesh.Tangents()[3], Vector4(1, 0, 0, -1));
    EXPECT_EQ(mesh.UvComponents(2), 4);
    EXPECT_FALSE(mesh.SetColors(std::vector<Color>(3)));  // wrong length
    EXPECT_FALSE(mesh.SetNormals(std::vector<Vector3>(5)));
    EXPECT_FALSE(mesh.SetTangents(std::vector<Vector4>(3)));
    // The refused five normals must not have disturbed the four set before.
    EXPECT_EQ(mesh.Normals().size(), 4u);
    EXPECT_FALSE(mesh.SetUVs(4, std::vector<Vector2>(4)));  // no such set
    // Going from four vertices to three leaves every per-vertex array with the wrong length, so
    // they are dropped rather than cut short.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.Colors().empty());
    EXPECT_TRUE(mesh.Normals().empty());
    EXPECT_TRUE(mesh.Tangents().empty());
    EXPECT_TRUE(mesh.UVs(0).empty());
    EXPECT_EQ(mesh.UvComponents(2), 0);
    // Triangle (0, 1, 2) survives; (0, 2, 3) referred to a vertex that is gone.
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
}

TEST(Material, PropertiesDefaultsAndIndependentCopies) {
    Material m("Cards/Default");
    EXPECT_EQ(m.MainColor(), Color::White());
    EXPECT_FALSE(m.HasProperty("_GleamSpeed"));
    m.SetFloat("_GleamSpeed", 2.5f);
    m.SetMainColor(Color(0.5f, 0.5f, 0.5f, 1));
    auto tex = std::make_shared<Texture>(2, 2);
    m.SetMainTexture(tex);
    m.SetTextureOffset(Material::kMainTexture, {0.25f, 0});
    // The copy shares the texture object but has its own property values and shader name.
    Material copy = m;
    copy.SetFloat("_GleamSpeed", 9);
    copy.SetShaderName("Cards/Gleam");
    EXPECT_EQ(m.GetFloat("_GleamSpeed"), 2.5f);
    EXPECT_EQ(m.ShaderName(), "Cards/Default");
    EXPECT_EQ(copy.MainTexture(), tex);
    EXPECT_EQ(m.GetTextureScale(Material::kMainTexture), Vector2(1, 1));
    const auto& s = m.State();
    EXPECT_EQ(s.texture, tex.get());
    EXPECT_EQ(s.offset, Vector2(0.25f, 0));
    EXPECT_FALSE(s.hasAdd);
    // The main colour's alpha is 1, so the 0.5 expected in the tint comes from this property
    // alone.
    m.SetFloat(Material::kAlpha, 0.5f);
    m.SetColor(Material::kColorAdd, Color(0.2f, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.State().tint.a, 0.5f);
    EXPECT_TRUE(m.State().hasAdd);
}

TEST(Sprite, SlicedGeometryKeepsBordersAndStretchesTheMiddle) {
    auto tex = std::make_shared<Texture>(64, 32);
    // A 40x20 pixel region at (8, 4) with a 4-pixel border all round, 10 px a unit.
    Sprite sprite(tex, Rect(8, 4, 40, 20), {0.5f, 0.5f}, 10, Vector4(4, 4, 4, 4));
    EXPECT_EQ(sprite.Size(), Vector2(4, 2));
    std::vector<Vector3> pos;
    std::vector<Vector2> uv;
    std::vector<int> idx;
    // Nine quads of four vertices give 36 positions. Index 2 is the first quad's top-right corner,
    // and 34 = 8 * 4 + 2 is the same corner of the last.
    EXPECT_EQ(sprite.AppendGeometry({10, 6}, true, false, false, pos, uv, idx), 9);
    ASSERT_EQ(pos.size(), 36u);
    EXPECT_EQ(pos[0], Vector3(-5, -3, 0));                           // bottom-left corner
    EXPECT_TRUE(Vector3::Approximately(pos[2], {-4.6f, -2.6f, 0}));  // 4 px = 0.4 units
    EXPECT_EQ(pos[34], Vector3(5, 3, 0));                            // the last quad's top-right
    EXPECT_FLOAT_EQ(uv[0].x, 8.0f / 64);
    EXPECT_FLOAT_EQ(uv[2].x, 12.0f / 64);
    EXPECT_FLOAT_EQ(uv[2].y, 8.0f / 32);
    // Drawn smaller than its borders: they shrink evenly, nothing inverts.
    pos.clear(), uv.clear(), idx.clear();
    // The two side borders need 0.8 units but have 0.4, so each shrinks to 0.2 and the middle
    // column vanishes: two columns by three rows leave six quads.
    EXPECT_EQ(sprite.AppendGeometry({0.4f, 2}, true, false, false, pos, uv, idx), 6);
    for (const Vector3& p : pos) EXPECT_LE(std::abs(p.x), 0.2f + 1e-6f);
    // Simple: one quad over the sprite's UV rectangle.
    pos.clear(), uv.clear(), idx.clear();
    // The flip mirrors the positions only: uv[2] is still the region's far corner, (8 + 40) / 64
    // and (4 + 20) / 32.
    EXPECT_EQ(sprite.AppendGeometry(sprite.Size(), false, true, false, pos, uv, idx), 1);
    EXPECT_EQ(pos[0], Vector3(2, -1, 0));  // flipped in x
    EXPECT_FLOAT_EQ(uv[2].x, 48.0f / 64);
    EXPECT_FLOAT_EQ(uv[2].y, 24.0f / 32);
}

TEST(Sprite, RectangleIsClippedToTheTextureAndBordersToTheRectangle) {
    auto tex = std::make_shared<Texture>(16, 16);
    // The region spans x 10 to 30 and y -4 to 6, so clipping to 16x16 leaves 6x6. Zero pixels per
    // unit falls back to 100.
    Sprite sprite(tex, Rect(10, -4, 20, 10), {0, 0}, 0, Vector4(6, 1, 3, 2));
    EXPECT_EQ(sprite.TextureRect(), Rect(10, 0, 6, 6));
    EXPECT_EQ(sprite.PixelsPerUnit(), 100.0f);
    // Left and right borders of 6 + 3 pixels shrink to the 6-pixel width.
    EXPECT_EQ(sprite.Border(), Vector4(4, 1, 2, 2));
}

}  // namespace
}  // namespace Engine
