// The board's timed moments on hand-set gardens: the celebration's phases
// and path layers, the first-time pointer's spiral (also on a wide, short
// garden), the border masks, and the win step of the end-of-game sequence.
#include <gtest/gtest.h>

#include <map>

#include "events/royalgarden/KVTRoyalGardenDecorationCellView.h"
#include "events/royalgarden/KVTRoyalGardenEarnedAnimationSequence.h"
#include "events/royalgarden/tests/GardenScreenFixture.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using Decoration = KVTRoyalGardenDecorationCellView;
using Edge = KVTRoyalGardenGridBorderEdgeType;

using GardenBoardMomentsTest = GardenScreenFixture;

TEST_F(GardenBoardMomentsTest, TheCelebrationPhasesFollowTheGridSizeWithTheDefaultTimings) {
    Open();
    SetGarden(4, 3, {Piece(0, {{0, 0}})});
    Board().PerformAllPiecesEntirelyRevealedAnimation({});
    EXPECT_NEAR(Board().flowerPotGrowthStart(), 1.3f, 1e-5f);
    EXPECT_NEAR(Board().finalEffectStart(), 2.0f, 1e-5f);
    EXPECT_TRUE(manager->gardenGameData()->AreAllPiecesRevealed());
    EXPECT_EQ(manager->gardenGameData()->revealedSpots.GetValueCount(false), 0);
}

TEST_F(GardenBoardMomentsTest, APathBlockRevealsInLayersFromItsBottomLeftTile) {
    Open();
    std::vector<KVTRoyalGardenMiniGameDecoration> paths;
    for (KVTVector2Int p : {KVTVector2Int{1, 1}, {2, 1}, {1, 2}, {2, 2}}) paths.push_back({p, 1});
    paths.push_back({{0, 1}, 0});  // a fountain, an ordinary decoration
    SetGarden(4, 3, {Piece(0, {{0, 0}})}, paths);
    Board().PerformAllPiecesEntirelyRevealedAnimation({});
    std::map<KVTVector2Int, float> shownAt;
    for (float t = 0; t < 3.0f && Board().isCelebratingGameWonSequence(); t += 0.01f) {
        Board().Update(0.01f);
        Frame(0.01f);  // the cells' clips
        for (KVTVector2Int p : {KVTVector2Int{1, 1}, {2, 1}, {1, 2}, {2, 2}, {0, 1}})
            if (!shownAt.count(p) && static_cast<Decoration*>(Board().cellViewAt(p))
                                         ->decorationLayerContainer->IsActiveSelf())
                shownAt[p] = t;
    }
    ASSERT_EQ(shownAt.size(), 5u);
    // D2 = 0.8 for a 4 x 3 garden; the fountain then, the paths from 0.9.
    EXPECT_NEAR((shownAt[KVTVector2Int{0, 1}]), 0.8f, 0.02f);
    EXPECT_NEAR((shownAt[KVTVector2Int{1, 2}]), 0.9f, 0.02f);
    EXPECT_NEAR((shownAt[KVTVector2Int{1, 1}]), 1.0f, 0.02f);
    EXPECT_NEAR((shownAt[KVTVector2Int{2, 2}]), 1.0f, 0.02f);
    EXPECT_NEAR((shownAt[KVTVector2Int{2, 1}]), 1.1f, 0.02f);
    // The dirt under a path stays cleared soil; elsewhere grass grows.
    for (KVTVector2Int p : {KVTVector2Int{1, 1}, {3, 0}})
        EXPECT_FALSE(Board().dirtViewAt(p)->weedsLayerContainer->IsActiveSelf());
    EXPECT_FALSE(Board().dirtViewAt({1, 1})->grassLayerContainer->IsActiveSelf());
    EXPECT_TRUE(Board().dirtViewAt({3, 0})->grassLayerContainer->IsActiveSelf());
}

TEST_F(GardenBoardMomentsTest, TheSpiralFindsTheFlowerNearestTheCentreFirst) {
    Open();
    // On 5 x 4 the spiral reaches (4,0) at its tenth step and (0,0) at its last.
    SetGarden(5, 4, {Piece(0, {{0, 0}}), Piece(0, {{4, 0}})});
    auto* v = Board().GetCentermostCellViewForFTUE();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->gridPos(), (KVTVector2Int{4, 0}));
    SetGarden(5, 4, {Piece(0, {{2, 1}}), Piece(0, {{4, 0}})});
    EXPECT_EQ(Board().GetCentermostCellViewForFTUE()->gridPos(), (KVTVector2Int{2, 1}));
}

TEST_F(GardenBoardMomentsTest, OnAWideShortGardenTheSpiralStillReachesEveryColumn) {
    Open();
    for (KVTVector2Int p : {KVTVector2Int{7, 0}, {0, 2}, {6, 1}}) {
        log.errors.clear();
        SetGarden(8, 3, {Piece(0, {p})});
        auto* v = Board().GetCentermostCellViewForFTUE();
        ASSERT_NE(v, nullptr) << p.x << "," << p.y;
        EXPECT_EQ(v->gridPos(), p);
        EXPECT_TRUE(log.errors.empty());
    }
    SetGarden(8, 3, {});
    EXPECT_EQ(Board().GetCentermostCellViewForFTUE(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Unable to find a cell with a flower for the Royal Garden FTUE!");
}

TEST_F(GardenBoardMomentsTest, BorderMasksOfASmallGarden) {
    Open();
    SetGarden(3, 2, {Piece(0, {{0, 0}})});
    const auto& b = Board().borderTiles();
    ASSERT_EQ(b.size(), 12u);
    struct Case {
        KVTVector2Int point;
        Edge edge;
    };
    for (const Case c :
         {Case{{0, 0}, Edge::OuterDownRight}, Case{{3, 0}, Edge::OuterDownLeft},
          Case{{0, 2}, Edge::OuterUpRight}, Case{{3, 2}, Edge::OuterUpLeft},
          Case{{1, 0}, Edge::EdgeDown}, Case{{2, 2}, Edge::EdgeUp}, Case{{0, 1}, Edge::EdgeRight},
          Case{{3, 1}, Edge::EdgeLeft}, Case{{1, 1}, Edge::Invalid}})
        EXPECT_EQ(b.at(c.point)->borderEdgeType, c.edge) << c.point.x << "," << c.point.y;
    // An inner point shows no sprite; an edge one does.
    EXPECT_FALSE(b.at({1, 1})->borderSpriteRenderer->GetObject().IsActiveSelf());
    EXPECT_TRUE(b.at({1, 0})->borderSpriteRenderer->GetObject().IsActiveSelf());
    EXPECT_TRUE(b.at({1, 0})->borderSpriteRenderer->GetSprite().has_value());
}

// Shape and decoration keys share one table: decoration d lives under key
// 100 + d, apart from shape d's pool, and asking again for a key that has a
// pool gives that pool with its views, never a fresh one.
TEST_F(GardenBoardMomentsTest, CellViewPoolsByShapeAndDecorationKey) {
    Open();
    auto& board = Board();
    auto& shapePool = board.GetPoolForShapeIndex(0);
    auto& decorationPool = board.GetPoolForDecorationIndex(0);
    EXPECT_NE(&shapePool, &decorationPool);
    EXPECT_EQ(&board.GetPoolForShapeIndex(KVTRoyalGardenBoardView::DECORATION_START_INDEX),
              &decorationPool);
    auto* decoration = board.FetchCellViewForDecorationIndex(0);
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->GetObject().Parent()->Name(), "[Pool 100]");
    EXPECT_NE(dynamic_cast<KVTRoyalGardenDecorationCellView*>(decoration), nullptr);
    auto* flower = board.FetchCellViewForShapeIndex(0);
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->GetObject().Parent()->Name(), "[Pool 0]");
    EXPECT_EQ(&board.CreateCellViewPoolForShapeIndex(0), &shapePool);
    EXPECT_NE(board.FetchDirtCellView(), nullptr);
    flower->ReturnToPool();
    EXPECT_EQ(shapePool.Fetch(), flower);
}

TEST_F(GardenBoardMomentsTest, TheWinStepShowsTheScreenAndEndsOnlyOnCollect) {
    auto& m = Started();
    std::function<void()> collect;
    bool dismissed = false;
    m.gardenServices.showCansEarnedScreen = [&](std::function<void()> c, Engine::Component*) {
        collect = std::move(c);
    };
    m.gardenServices.dismissCansEarnedScreen = [&] { dismissed = true; };
    KVTRoyalGardenEarnedAnimationSequence step;
    EXPECT_FALSE(step.canBeSkipped());
    EXPECT_FALSE(step.canBeAutoSkipped());
    EXPECT_EQ(step.GetDuration(), std::numeric_limits<float>::max());
    int completions = 0;
    step.StartSequence([&] { ++completions; });
    step.SkipSequence();
    step.CancelSequence(true, true);
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(collect);
    collect();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(completions, 1);
    // Without an event the step completes at once.
    manager->activeEvents.clear();
    step.StartSequence([&] { ++completions; });
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
