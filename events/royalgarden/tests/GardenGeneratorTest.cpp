// The garden generator: levels or generated gardens per tier, the grid-size
// match on tier numbers, mirror rules, the flower-cell limit and the attempt
// bound, checked over many seeds of the shared random source.
#include <gtest/gtest.h>

#include <set>

#include "events/royalgarden/KVTRoyalGardenMiniGameLogic.h"
#include "events/royalgarden/tests/RoyalGardenFixture.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using Logic = KVTRoyalGardenMiniGameLogic;
using Board = KVTRoyalGardenMiniGameData;
using Sym = Logic::GardenSymmetryTypes;

class GardenGeneratorTest : public RoyalGardenFixture {
protected:
    Board Generate(std::int32_t tier, std::int32_t seed) {
        Common::KVTUtil::GetSharedRandom().Reseed(seed);
        Board b;
        Logic::CreateNewGame(*garden, &b, tier);
        return b;
    }
    // Every piece inside the grid, no cell shared, the shapes' cells.
    static void ExpectWellFormed(const Board& b, const KVTRoyalGardenDefinition& d) {
        std::set<KVTVector2Int> seen;
        for (const auto& p : b.boardPieces) {
            ASSERT_GE(p->shapeIndex, 0);
            EXPECT_EQ(p->positions.size(),
                      static_cast<std::size_t>(d.shapes[p->shapeIndex].cells.GetValueCount(true)));
            for (auto c : p->positions) {
                EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x < b.gridWidth && c.y < b.gridHeight);
                EXPECT_TRUE(seen.insert(c).second) << "shared cell";
            }
        }
    }
};

TEST_F(GardenGeneratorTest, ATierWithLevelsCopiesALevelWithItsDecorations) {
    const Board b = Generate(1, 3);
    EXPECT_EQ(b.gridWidth, 4);
    EXPECT_EQ(b.gridHeight, 3);
    ASSERT_EQ(b.boardPieces.size(), 2u);
    EXPECT_EQ(b.boardDecorations.size(), 1u);
    EXPECT_EQ(b.revealedSpots.GetValueCount(false), 12);
    // Copies, not the level's own objects.
    EXPECT_NE(b.boardPieces[0], garden->tierDatas()[1].levelDatas()[0]->boardPieces[0]);
}

TEST_F(GardenGeneratorTest, GeneratedTiersTakeTheSizesThatListTheirTierNumber) {
    for (int seed = 0; seed < 20; ++seed) {
        const Board first = Generate(0, seed);  // tier number 1
        EXPECT_EQ(first.gridWidth, 6);
        EXPECT_TRUE(first.boardDecorations.empty());
        ExpectWellFormed(first, *garden);
        // The stop test follows an attempt, which may place four pieces.
        EXPECT_LE(first.boardPieces.size(), 6u + 3u);
        const Board third = Generate(2, seed);
        EXPECT_EQ(third.gridWidth, 8);
        ExpectWellFormed(third, *garden);
    }
}

TEST_F(GardenGeneratorTest, ATierWithoutAnyAllowedSizeLeavesAnEmptyBoardWithALogLine) {
    const Board b = Generate(5, 1);  // tier number 6 is listed nowhere
    EXPECT_EQ(b.gridWidth, 0);
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(GardenGeneratorTest, MirrorPositionsFollowTheirKind) {
    Board b;
    b.gridWidth = 6;
    b.gridHeight = 5;
    const KVTVector2Int p{1, 0};
    EXPECT_EQ(Logic::GetMirroredPosition(b, p, Sym::Vertical), (KVTVector2Int{4, 0}));
    EXPECT_EQ(Logic::GetMirroredPosition(b, p, Sym::Horizontal), (KVTVector2Int{1, 4}));
    EXPECT_EQ(Logic::GetMirroredPosition(b, p, Sym::VerticalAndHorizontal), (KVTVector2Int{4, 4}));
    EXPECT_EQ(Logic::GetMirroredPosition(b, p, static_cast<Sym>(3)), p);
}

// Only vertical mirrors allowed: every piece off the centre line has its
// mirror image on the board, and no piece is alone unless it is centred.
TEST_F(GardenGeneratorTest, VerticalOnlyShapesComeInMirrorPairsUnlessCentred) {
    garden->shapes = {Shape({"##"}, 1), Shape({"#", "#"}, 1)};
    garden->gridSizeConfigs[0].shapeIndicesAllowed = {0, 1};
    garden->gridSizeConfigs[0].maxNumPieces = 8;
    for (int seed = 0; seed < 40; ++seed) {
        const Board b = Generate(0, seed);
        ExpectWellFormed(b, *garden);
        for (const auto& p : b.boardPieces) {
            const auto mirrored = Logic::GetMirroredGamePiece(b, *p, Sym::Vertical, p->shapeIndex);
            std::set<KVTVector2Int> cells(mirrored.positions.begin(), mirrored.positions.end());
            bool found = std::set<KVTVector2Int>(p->positions.begin(), p->positions.end()) == cells;
            for (const auto& q : b.boardPieces)
                found = found ||
                        std::set<KVTVector2Int>(q->positions.begin(), q->positions.end()) == cells;
            EXPECT_TRUE(found) << "seed " << seed;
        }
    }
}

// A board 9 wide: a shape two cells wide is never centred, so without any
// mirror it never places a piece, and the run ends at the attempt bound.
TEST_F(GardenGeneratorTest, AnUnreachablePieceCountStopsAtTheAttemptBound) {
    garden->shapes = {Shape({"##"}, 0)};
    garden->gridSizeConfigs[0].width = 9;
    garden->gridSizeConfigs[0].shapeIndicesAllowed = {0};
    garden->gridSizeConfigs[0].maxNumPieces = 1000;
    EXPECT_TRUE(Generate(0, 5).boardPieces.empty());
    // On 10 wide a centred domino is placed alone, once per centred draw.
    garden->gridSizeConfigs[0].width = 10;
    const Board b = Generate(0, 5);
    EXPECT_FALSE(b.boardPieces.empty());
    for (const auto& p : b.boardPieces) EXPECT_EQ(p->positions[0].x, 4);
}

// A piece may start in the grid's last column and row: on a board 2 by 2 a
// single cell with its vertical mirror fills the bottom row too, and a shape
// as wide as the board lies centred at column 0.
TEST_F(GardenGeneratorTest, PiecesReachTheLastColumnAndRow) {
    garden->shapes = {Shape({"#"}, 1), Shape({"###"}, 0)};
    auto& config = garden->gridSizeConfigs[0];
    config.width = 2;
    config.height = 2;
    config.shapeIndicesAllowed = {0};
    config.maxNumPieces = 4;
    for (int seed = 0; seed < 10; ++seed) {
        const Board b = Generate(0, seed);
        ExpectWellFormed(b, *garden);
        EXPECT_EQ(b.GetTotalNumBoardPiecePositions(), 4) << "seed " << seed;
    }
    config.width = 3;
    config.height = 1;
    config.shapeIndicesAllowed = {1};
    config.maxNumPieces = 1;
    const Board row = Generate(0, 1);
    ASSERT_EQ(row.boardPieces.size(), 1u);
    EXPECT_EQ(row.boardPieces[0]->positions[0], (KVTVector2Int{0, 0}));
}

TEST_F(GardenGeneratorTest, TheFlowerCellLimitIsNeverExceeded) {
    for (int limit : {1, 3, 7, 10}) {
        garden->gridSizeConfigs[1].totalNumFlowerSpots = limit;
        for (int seed = 0; seed < 10; ++seed) {
            const Board b = Generate(2, seed);
            EXPECT_LE(b.GetTotalNumBoardPiecePositions(), limit) << limit << " seed " << seed;
        }
    }
}

TEST_F(GardenGeneratorTest, PieceHelpers) {
    const auto p = Logic::CreateGamePiece(*garden, {2, 1}, 2);  // the L
    EXPECT_EQ(p.positions, (std::vector<KVTVector2Int>{{2, 1}, {2, 2}, {3, 2}}));
    EXPECT_TRUE(Logic::CreateGamePiece(*garden, {0, 0}, 9).positions.empty());
    const auto q = Logic::CreateGamePiece(*garden, {3, 2}, 0);
    EXPECT_TRUE(Logic::DoPiecesOverlap(p, q));
    Board b;
    b.boardPieces = {std::make_shared<const KVTRoyalGardenMiniGamePiece>(p)};
    EXPECT_FALSE(Logic::CanAddPieceToBoard(q, b));
    EXPECT_TRUE(Logic::CanAddPieceToBoard(Logic::CreateGamePiece(*garden, {0, 0}, 0), b));
    Logic::CreateNewGame(*garden, nullptr, 0);  // nothing happens
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
