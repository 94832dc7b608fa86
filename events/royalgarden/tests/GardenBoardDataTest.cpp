// The garden board data: the 2-D array, shapes, the board's queries, and its
// stored form with the refusals of damaged or hostile stored values.
#include <gtest/gtest.h>

#include "events/royalgarden/tests/RoyalGardenFixture.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using Board = KVTRoyalGardenMiniGameData;

TEST(Garden2DArray, IndexesRowByRowAndGuardsItsBounds) {
    KVT2DIntArray a(3, 2);
    a.Set(2, 1, 7);
    // Cell (2,1) of a 3 wide array lies at 2 + 1 * 3 = 5. The stored string of watered cells
    // depends on the same order.
    EXPECT_EQ(a.GetData()[2 + 1 * 3], 7);
    EXPECT_THROW(a.Get(3, 0), std::out_of_range);
    EXPECT_THROW(a.Set(0, -1, 1), std::out_of_range);
    // Same kind of position that makes Get throw, but this call answers with the caller's
    // fallback.
    EXPECT_EQ(a.SafeGetOrDefault(5, 5, -9), -9);
    // Six cells, one of them set to 7, leave five zeros.
    EXPECT_EQ(a.GetValueCount(0), 5);
    a.SetData({1, 2});  // wrong length: nothing changes
    EXPECT_EQ(a.GetValueCount(0), 5);
    KVT2DIntArray b(1, 1);
    // The destination comes first and takes the source's size as well as its cells, so the 1 x 1
    // array becomes 3 x 2.
    KVT2DIntArray::CopyArrayData(b, a);
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b, a);
}

TEST(Garden2DArray, IntArraysCompareByCountThenFirstDifference) {
    auto make = [](std::vector<std::int32_t> v) {
        KVT2DIntArray a(static_cast<std::int32_t>(v.size()), 1);
        a.SetData(v);
        return a;
    };
    // With equal counts the first difference decides: 2 is below 3 at the second place, and the
    // later 3 against 0 no longer matters.
    EXPECT_LT(make({1, 2, 3}).CompareTo(make({1, 3, 0})), 0);
    // Three values rank above two, although 9 is greater than 1.
    EXPECT_GT(make({1, 2, 3}).CompareTo(make({9, 9})), 0);
    EXPECT_EQ(make({4, 4}).CompareTo(make({4, 4})), 0);
}

TEST(GardenShape, SizeCountsFromTheOriginAndIgnoresEmptyTrailingCells) {
    KVTRoyalGardenShape s;
    s.cells = KVT2DBoolArray(4, 4);
    s.cells.Set(1, 0, true);
    s.cells.Set(1, 2, true);
    // The farthest filled column is 1 and the farthest filled row is 2, which gives 2 x 3. The
    // empty column 0 still counts, while columns 2 and 3 and row 3 do not.
    EXPECT_EQ(s.GetSize(), (KVTVector2Int{2, 3}));
    EXPECT_EQ(KVTRoyalGardenShape{}.GetSize(), (KVTVector2Int{0, 0}));
    // The visit goes down each column before moving right, so (0,1) comes ahead of (1,0), and the
    // empty cell (1,1) is skipped.
    std::vector<KVTVector2Int> order;
    Shape({"##", "#."}, 0).ForEachCellInShape([&](int x, int y) { order.push_back({x, y}); });
    EXPECT_EQ(order, (std::vector<KVTVector2Int>{{0, 0}, {0, 1}, {1, 0}}));
}

class GardenBoardDataTest : public RoyalGardenFixture {
protected:
    // 3 x 2 with a domino on the top row and a single cell bottom right.
    Board Small() {
        Board b;
        b.gridWidth = 3;
        b.gridHeight = 2;
        b.revealedSpots = KVT2DBoolArray(3, 2);
        // The order in this list becomes the number in the stored key: the domino of shape 1 is
        // saved as boardPiece0 and the single cell of shape 0 as boardPiece1.
        b.boardPieces = {Piece(1, {{0, 0}, {1, 0}}), Piece(0, {{2, 1}})};
        b.boardDecorations = {std::make_shared<const KVTRoyalGardenMiniGameDecoration>(
            KVTRoyalGardenMiniGameDecoration{{0, 1}, 0})};
        return b;
    }
    // Loading into a fresh board means that whatever the checks find there came from the store or
    // from the defaults.
    static Board Reload(Common::KVTDictionaryStorage& store) {
        Board b;
        b.LoadMyData(store);
        return b;
    }
};

TEST_F(GardenBoardDataTest, NewAndClearedBoardsHaveNothingToReveal) {
    Board b = Small();
    EXPECT_TRUE(b.IsValid());
    b.Clear();
    EXPECT_FALSE(b.IsValid());
    // With no pieces nothing is left to reveal, so this answer alone cannot tell a finished garden
    // from an empty one; IsValid makes the difference.
    EXPECT_TRUE(b.AreAllPiecesRevealed());
    EXPECT_EQ(b.gridWidth, 3);  // the size stays
    EXPECT_TRUE(Board{}.AreAllPiecesRevealed());
}

TEST_F(GardenBoardDataTest, QueriesFollowTheWateredCells) {
    Board b = Small();
    b.revealedSpots.Set(0, 0, true);
    EXPECT_FALSE(b.IsPieceFullyRevealed(b.boardPieces[0].get()));
    b.revealedSpots.Set(1, 0, true);
    EXPECT_TRUE(b.IsPieceFullyRevealed(b.boardPieces[0].get()));
    // A copy of a piece is not the board's piece.
    const KVTRoyalGardenMiniGamePiece copy = *b.boardPieces[0];
    EXPECT_FALSE(b.IsPieceFullyRevealed(&copy));
    EXPECT_FALSE(b.AreAllPiecesRevealed());
    // Shape 1 has only the domino, now watered. The dry cell at (2,1) belongs to shape 0 and is
    // what keeps the whole board unfinished above.
    EXPECT_TRUE(b.AreAllPiecesForShapeIndexRevealed(1));
    // A negative index is refused with false, whereas an unused but possible shape gives true
    // because no piece of it is left to find.
    EXPECT_FALSE(b.AreAllPiecesForShapeIndexRevealed(-1));
    EXPECT_TRUE(b.AreAllPiecesForShapeIndexRevealed(2));  // none of that shape
    // Counts cells and not pieces: two for the domino and one for the single.
    EXPECT_EQ(b.GetTotalNumBoardPiecePositions(), 3);
    EXPECT_EQ(b.GetAllGamePieceShapeIndicesForCurrentBoard(), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(b.GetPieceAtPosition(1, 0), b.boardPieces[0]);
    EXPECT_EQ(b.GetPieceAtPosition(2, 0), nullptr);
}

TEST_F(GardenBoardDataTest, DecorationsAreFoundAtTheirTopLeftCellOnly) {
    Board b = Small();
    b.boardDecorations = {std::make_shared<const KVTRoyalGardenMiniGameDecoration>(
        KVTRoyalGardenMiniGameDecoration{{1, 0}, 0})};
    EXPECT_NE(b.GetDecorationAtPosition(1, 0), nullptr);
    EXPECT_EQ(b.GetDecorationAtPosition(2, 0), nullptr);
}

TEST_F(GardenBoardDataTest, ACloneSharesPiecesButNotTheWateredCells) {
    Board b = Small();
    auto c = b.Clone();
    // Compares the pointers, so both boards must hold the very same piece object, not an equal
    // copy.
    EXPECT_EQ(c->boardPieces[0], b.boardPieces[0]);
    c->revealedSpots.Set(0, 0, true);
    EXPECT_FALSE(b.IsRevealed(0, 0));
}

TEST_F(GardenBoardDataTest, SavesItsKeysAndLoadsThemBack) {
    Board b = Small();
    b.revealedSpots.Set(0, 0, true);
    b.revealedSpots.Set(2, 1, true);
    b.rewardCollected = true;
    Common::KVTDictionaryStorage store;
    b.SaveMyData(store);
    // One character for each cell, row by row, with 1 for watered: (0,0) is character 0 and (2,1)
    // is character 2 + 1 * 3 = 5.
    EXPECT_EQ(store.GetString("revealedSpots", {}), "100001");
    // The whole text is compared, so a renamed key or a changed member order shows up here.
    EXPECT_EQ(store.GetString("boardPiece0", {}),
              R"({"positions":[{"x":0,"y":0},{"x":1,"y":0}],"shapeIndex":1})");
    EXPECT_EQ(store.GetString("boardDecoration0", {}),
              R"({"topLeftPosition":{"x":0,"y":1},"decorationIndex":0})");
    Board r = Reload(store);
    EXPECT_EQ(r.gridWidth, 3);
    ASSERT_EQ(r.boardPieces.size(), 2u);
    EXPECT_EQ(r.boardPieces[0]->positions, b.boardPieces[0]->positions);
    EXPECT_EQ(r.boardDecorations.size(), 1u);
    EXPECT_EQ(r.revealedSpots, b.revealedSpots);
    EXPECT_TRUE(r.rewardCollected);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GardenBoardDataTest, AGapInThePieceNumbersEndsTheReading) {
    Common::KVTDictionaryStorage store;
    Small().SaveMyData(store);
    store.SetString("boardPiece1", std::string(R"({"positions":[{"x":2,"y":0}],"shapeIndex":0})"));
    // Numbers 0 and 1 are stored and 2 is not, so reading stops there and this entry is not
    // reached, valid as it is.
    store.SetString("boardPiece3", std::string(R"({"positions":[{"x":2,"y":1}],"shapeIndex":0})"));
    EXPECT_EQ(Reload(store).boardPieces.size(), 2u);
}

TEST_F(GardenBoardDataTest, StoredSizesOutsideTheBoardViewLoadAsAnEmptyBoard) {
    // One case has 2 x 2^30 cells, a product that no longer fits in a signed 32-bit integer, so a
    // size has to be judged by its sides before anything is multiplied or allocated.
    struct Case {
        std::int32_t w, h;
        bool logged;
    };
    // No board (0 x 0) is quiet; any other size outside the view is damage.
    for (const Case c : {Case{0, 0, false}, Case{0, 3, true}, Case{3, 0, true}, Case{9, 2, true},
                         Case{2, 1 << 30, true}, Case{-4, 4, true}}) {
        log.errors.clear();
        Common::KVTDictionaryStorage store;
        // The store first gets a complete valid board and then only its size is changed, so an
        // empty result comes from the size and not from absent entries.
        Small().SaveMyData(store);
        store.SetInt("gridWidth", c.w);
        store.SetInt("gridHeight", c.h);
        store.SetBool("RewardCollected", true);
        const Board r = Reload(store);
        EXPECT_TRUE(r.boardPieces.empty()) << c.w << " x " << c.h;
        EXPECT_EQ(r.revealedSpots.GetData().size(), 0u);
        EXPECT_FALSE(r.rewardCollected);  // not read
        EXPECT_EQ(!log.errors.empty(), c.logged) << c.w << " x " << c.h;
    }
}

TEST_F(GardenBoardDataTest, BadStoredEntriesAreRefusedWithALogLineWhileTheRestLoads) {
    struct Case {
        const char* key;
        const char* value;
        std::size_t pieces, decorations;
        bool anyRevealed;
    };
    // Each case spoils one key of a 3 x 2 board: broken JSON, a cell outside columns 0 to 2 or
    // rows 0 to 1, an unknown index, a wrong type, or a watered string that is not six characters
    // of 0 and 1. A bad piece or decoration costs just that entry, while a bad watered string is
    // dropped as a whole and leaves six dry cells.
    const Case cases[] = {
        {"boardPiece1", "{not json", 1, 1, true},
        {"boardPiece1", R"({"positions":[{"x":3,"y":0}],"shapeIndex":0})", 1, 1, true},
        {"boardPiece1", R"({"positions":[{"x":0,"y":1}],"shapeIndex":17})", 1, 1, true},
        {"boardPiece1", R"({"positions":[{"x":0,"y":1}],"shapeIndex":-1})", 1, 1, true},
        {"boardPiece1", R"({"positions":[{"x":"a","y":1}],"shapeIndex":0})", 1, 1, true},
        {"boardDecoration0", R"({"topLeftPosition":{"x":0,"y":5},"decorationIndex":0})", 2, 0,
         true},
        {"boardDecoration0", R"({"topLeftPosition":{"x":0,"y":1},"decorationIndex":99})", 2, 0,
         true},
        {"boardDecoration0", "[]", 2, 0, true},
        {"revealedSpots", "10000", 2, 1, false},
        {"revealedSpots", "1000011", 2, 1, false},
        {"revealedSpots", "10x001", 2, 1, false},
    };
    Place();  // the garden definition gives the known shapes and decorations
    for (const Case& c : cases) {
        log.errors.clear();
        Board b = Small();
        // One watered cell lets the check below tell a loaded string from a refused one.
        b.revealedSpots.Set(0, 0, true);
        Common::KVTDictionaryStorage store;
        b.SaveMyData(store);
        store.SetString(c.key, std::string(c.value));
        const Board r = Reload(store);
        EXPECT_EQ(r.boardPieces.size(), c.pieces) << c.key << " " << c.value;
        EXPECT_EQ(r.boardDecorations.size(), c.decorations) << c.key << " " << c.value;
        EXPECT_EQ(r.revealedSpots.GetValueCount(true) > 0, c.anyRevealed) << c.value;
        EXPECT_EQ(r.revealedSpots.GetData().size(), 6u);
        EXPECT_EQ(log.errors.size(), 1u) << c.key << " " << c.value;
    }
}

TEST_F(GardenBoardDataTest, SavingMoreThanAHundredPiecesKeepsTheFirstHundred) {
    Board b;
    b.gridWidth = b.gridHeight = 8;
    b.revealedSpots = KVT2DBoolArray(8, 8);
    // From piece 64 on the positions repeat, as the board has just 64 cells. Saving does not mind
    // the overlap; only the number of pieces matters here.
    for (int i = 0; i < 101; ++i) b.boardPieces.push_back(Piece(0, {{i % 8, (i / 8) % 8}}));
    Common::KVTDictionaryStorage store;
    b.SaveMyData(store);
    // Keys count from 0, so 99 is the hundredth piece and 100 would be the first one too many.
    EXPECT_TRUE(store.HasKey("boardPiece99"));
    EXPECT_FALSE(store.HasKey("boardPiece100"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "There are too many board pieces to save them all (101)!");
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
