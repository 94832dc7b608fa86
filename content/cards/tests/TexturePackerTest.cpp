/*
 * Packs rectangles and textures into small bins whose results can be worked out by hand. Packing
 * starts with a given bin and, when something does not fit, starts over in a bigger one, doubling
 * the smaller side until all fit or the limit stops it. Results come back in input order, with y
 * counted from the bottom for drawn textures, and an entry that was skipped keeps its place as an
 * empty rectangle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/cards/KVTTexturePacker.h"
#include "engine/render/Texture.h"

using Engine::Vector2;
using KVT::Common::KVTRect;
using KVT::Common::KVTTexturePacker;

// With a padding of 1 the square needs 11, so the bin grows from 4 through 8 to 16 on both sides.
// The reported rectangle leaves the padding out.
TEST(TexturePacker, GrowsTheSmallerSideUntilOneRectangleFits) {
    const std::vector<Vector2> sizes{{10, 10}};
    const auto r = KVTTexturePacker::PackRectangles(sizes, 4, 4, 1, 4096, false);
    EXPECT_EQ(r.width, 16);
    EXPECT_EQ(r.height, 16);
    ASSERT_EQ(r.packedRects.size(), 1u);
    EXPECT_EQ(r[0], (KVTRect{0, 0, 10, 10}));
}

// Each 3 by 3 square takes 4 by 4 with padding and fills the first bin. On a tie the width doubles
// first, giving 8 by 4 with the second square at x 4.
TEST(TexturePacker, RestartsInABiggerBinAndReportsInInputOrder) {
    const std::vector<Vector2> two{{3, 3}, {3, 3}};
    auto r = KVTTexturePacker::PackRectangles(two, 4, 4, 1, 4096, false);
    EXPECT_EQ(r.width, 8);
    EXPECT_EQ(r.height, 4);
    EXPECT_EQ(r[0], (KVTRect{0, 0, 3, 3}));
    EXPECT_EQ(r[1], (KVTRect{4, 0, 3, 3}));

    // A big one after a small one: places differ from input order, results don't.
    const std::vector<Vector2> mixed{{2, 2}, {8, 8}, {5, 1}};
    r = KVTTexturePacker::PackRectangles(mixed, 4, 4, 1, 4096, false);
    ASSERT_EQ(r.packedRects.size(), 3u);
    EXPECT_EQ(r[1].width, 8);
    EXPECT_EQ(r[2].width, 5);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = i + 1; j < 3; ++j) {
            const KVTRect a = r[i], b = r[j];
            // Two rectangles are apart if one ends at or before the start of the other on either
            // axis; shared edges are allowed.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
}

TEST(TexturePacker, DropsPaddingOnlyOnTheAxisThatHasNoRoom) {
    // 4 wide fits a 4 by 4 bin only unpadded on x; 3 high keeps its padding.
    const std::vector<Vector2> sizes{{4, 3}};
    const auto r = KVTTexturePacker::PackRectangles(sizes, 4, 4, 1, 4096, false);
    // With padding the width would need 5 and the bin would have grown to 8.
    EXPECT_EQ(r.width, 4);
    EXPECT_EQ(r[0], (KVTRect{0, 0, 4, 3}));
}

// One square fits in 16 by 16 and two in 32 by 16, which is still tried because just one side is
// over the limit. The next bin, 32 by 32, is over on both sides and is not used, although three
// squares would fit there.
TEST(TexturePacker, GivesUpOnceBothSidesPassTheMaximum) {
    const std::vector<Vector2> sizes{{16, 16}, {16, 16}, {16, 16}};
    const auto r = KVTTexturePacker::PackRectangles(sizes, 16, 16, 0, 16, false);
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
    EXPECT_TRUE(r.packedRects.empty());
}

TEST(TexturePacker, NormalisesByTheBin) {
    // Each value is divided by the bin's side on its axis: 64 / 256 and 32 / 128 give 0.25, 128 /
    // 256 and 64 / 128 give 0.5.
    KVT::Common::KVTTexturePackerResults r{256, 128, {{64, 32, 128, 64}}};
    r.NormalizePackedRects();
    EXPECT_EQ(r[0], (KVTRect{0.25f, 0.25f, 0.5f, 0.5f}));
}

TEST(TexturePacker, HeuristicsPlaceAndUnknownOnePlacesNothing) {
    using H = KVTTexturePacker::FreeRectChoiceHeuristic;
    for (H h : {H::RectBestShortSideFit, H::RectBestLongSideFit, H::RectBestAreaFit,
                H::RectBottomLeftRule, H::RectContactPointRule}) {
        // Insert uses up free space, so each heuristic starts with a fresh bin.
        KVTTexturePacker p(8, 8);
        EXPECT_EQ(p.Insert(4, 4, h), (KVTRect{0, 0, 4, 4}));
        // The full-height piece fits only in the right half, whatever the heuristic prefers. That
        // leaves 4 by 4 in the upper left, too small for 5 by 5; a height of 0 means not placed.
        const KVTRect second = p.Insert(4, 8, h);
        EXPECT_EQ(second, (KVTRect{4, 0, 4, 8})) << static_cast<int>(h);
        EXPECT_EQ(p.Insert(5, 5, h).height, 0);
    }
    KVTTexturePacker p(8, 8);
    // A value outside the enumeration picks no place, and nothing may be recorded as used.
    EXPECT_EQ(p.Insert(1, 1, static_cast<H>(9)), KVTRect{});
    EXPECT_TRUE(p.usedRectangles.empty());
}

TEST(TexturePacker, DrawsTexturesWithRowsFromTheBottomAndSkipsOversizedOnes) {
    auto red = std::make_shared<Engine::Texture>(2, 1, "red");
    red->Fill({255, 0, 0, 255});
    auto blue = std::make_shared<Engine::Texture>(1, 2, "blue");
    blue->Fill({0, 0, 255, 255});
    // 40 is wider than the limit of 32, so this one can never be placed.
    auto huge = std::make_shared<Engine::Texture>(40, 2, "huge");
    const std::vector<std::shared_ptr<Engine::Texture>> textures{red, huge, blue};
    Engine::Texture atlas(2, 2, "KVTAtlas");
    const auto r = KVTTexturePacker::PackTextures(atlas, textures, 4, 4, 1, 32);
    ASSERT_EQ(r.packedRects.size(), 3u);
    // The skipped texture keeps its slot, so index 2 still means the blue one.
    EXPECT_EQ(r[1], KVTRect{});
    EXPECT_EQ(atlas.Width(), r.width);
    // Each sprite's normalised rectangle, origin bottom-left, covers its colour.
    for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        const KVTRect n = r[i];
        // Adding a half before the cast rounds to the nearest pixel, as the way through fractions
        // can land just below a whole number.
        const int px = static_cast<int>(n.x * r.width + 0.5f);
        // Pixel rows count from the top and rectangles from the bottom: y 0 is the last row,
        // height - 1.
        const int rowFromTop = r.height - 1 - static_cast<int>(n.y * r.height + 0.5f);
        EXPECT_EQ(atlas.GetPixel(px, rowFromTop),
                  textures[i]->GetPixel(0, textures[i]->Height() - 1));
    }
}
