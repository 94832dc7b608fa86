// The cells' views on the real templates: the small flowers' seeded size and
// turn, the rest poses that follow the board data across rebuilds, the
// decorations' mirroring by grid half, the shared watering-can effect pool
// and the tap hint.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/ClipAnimationComponent.h"
#include "events/royalgarden/KVTRoyalGardenDecorationCellView.h"
#include "events/royalgarden/KVTRoyalGardenFlowerCellView.h"
#include "events/royalgarden/KVTRoyalGardenTapHint.h"
#include "events/royalgarden/KVTRoyalGardenUseWateringCanEffect.h"
#include "events/royalgarden/tests/GardenScreenFixture.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using Flower = KVTRoyalGardenFlowerCellView;
using Decoration = KVTRoyalGardenDecorationCellView;
using Effect = KVTRoyalGardenUseWateringCanEffect;

// Gives the cell tests two kinds of view to look at: those of the opened board, found by cell, and
// flower views built apart from the board, whose template the test controls.
class GardenCellViewsTest : public GardenScreenFixture {
protected:
    // The cast gives null when the cell's view is not a flower view. The tests use the result
    // without a check, so pass a cell that a piece covers.
    Flower* FlowerAt(KVTVector2Int p) { return dynamic_cast<Flower*>(Board().cellViewAt(p)); }
    // A flower view made outside any board from a template with two small
    // flowers of base scale 0.5 and the given ranges.
    Flower& MakeFlower(Engine::Vector2 scaleRange, Engine::Vector2 turnRange) {
        auto t = std::make_shared<KVTRoyalGardenCellTemplate>();
        t->smallFlowers = {{"", {}, 0.5f, 0}, {"", {}, 0.5f, 0}};
        t->flowerRandomScaleRange = scaleRange;
        t->flowerRandomRotationRange = turnRange;
        auto& v = world.CreateObject("flower").Add<Flower>(t, nullptr);
        v.Init();
        return v;
    }
    // Adds two entries per small flower, the scale and then the angles. With two flowers the
    // scales are at 0 and 2 and the angles at 1 and 3, and the tests index the list by that order.
    static std::vector<Engine::Vector3> Poses(const Flower& v) {
        std::vector<Engine::Vector3> list;
        for (const Engine::Object* f : v.smallFlowerContainers) {
            list.push_back(f->GetTransform().LocalScale());
            list.push_back(f->GetTransform().LocalEulerAngles());
        }
        return list;
    }
    static float FlowerScale(const Flower* v) {
        return v->flowerLayerContainer->GetTransform().LocalScale().x;
    }
};

TEST_F(GardenCellViewsTest, SmallFlowersTakeASeededSizeAndTurnOnceWhenTheViewIsMade) {
    // The random source is shared, so it is reseeded right before a build. A draw in between would
    // shift the numbers and the two views would differ. The first view's poses are kept as values
    // for the comparison.
    Common::KVTUtil::GetSharedRandom().Reseed(11);
    const auto first = Poses(MakeFlower({0.9f, 1.2f}, {-15.0f, 15.0f}));
    Common::KVTUtil::GetSharedRandom().Reseed(11);
    Flower& again = MakeFlower({0.9f, 1.2f}, {-15.0f, 15.0f});
    EXPECT_EQ(Poses(again), first);  // the same seed, the same garden
    for (const Engine::Object* f : again.smallFlowerContainers) {
        const Engine::Vector3 s = f->GetTransform().LocalScale();
        // The drawn factor multiplies the base scale: 0.5 * 0.9 = 0.45 at least and 0.5 * 1.2 =
        // 0.6 at most, with a little room for float rounding.
        EXPECT_GE(s.x, 0.5f * 0.9f - 1e-5f);
        EXPECT_LE(s.x, 0.5f * 1.2f + 1e-5f);
        EXPECT_FLOAT_EQ(s.y, s.x);
        EXPECT_FLOAT_EQ(s.z, s.x);
        // A turn about the vertical axis only.
        const Engine::Quaternion q = f->GetTransform().LocalRotation();
        // A turn by angle a about y is the quaternion (0, sin(a/2), 0, cos(a/2)), so a tilt would
        // show up in x or z.
        EXPECT_NEAR(q.x, 0.0f, 1e-5f);
        EXPECT_NEAR(q.z, 0.0f, 1e-5f);
        // Undoes the half angle: a turn of 15 degrees has y = sin(7.5 degrees), about 0.1305, and
        // twice its arcsine is 15 degrees again. The absolute value covers turns to the other
        // side.
        const float degrees = 2.0f * std::asin(std::abs(q.y)) * 180.0f / 3.14159265f;
        EXPECT_LE(degrees, 15.0f + 1e-3f);
    }
    EXPECT_NE(first[0].x, first[2].x);  // each small flower draws its own
    // Both ends of a range are included: a range of one value gives it.
    const auto fixed = Poses(MakeFlower({2.0f, 2.0f}, {10.0f, 10.0f}));
    // The base scale 0.5 times the fixed factor 2.0 gives 1.0.
    EXPECT_FLOAT_EQ(fixed[0].x, 1.0f);
    EXPECT_NEAR(fixed[1].y, 10.0f, 1e-3f);
}

TEST_F(GardenCellViewsTest, AFlowerRestsOnItsRevealPoseUntilItsPieceIsCompleteAcrossRebuilds) {
    Open();
    // The first piece has two cells, so one can be revealed while the piece is incomplete. The
    // second piece keeps the garden itself unfinished.
    SetGarden(4, 3, {Piece(1, {{0, 0}, {1, 0}}), Piece(0, {{3, 2}})});
    // Looks the view up again after the rebuild, as the cell need not keep the view it had before.
    const auto poseAfterRebuild = [&](KVTVector2Int p) {
        Board().SyncBoard();
        return FlowerScale(FlowerAt(p));
    };
    Tap({0, 0});
    Frames(1.0f);
    const float reveal = FlowerScale(FlowerAt({0, 0}));
    EXPECT_NEAR(reveal, 0.75f, 1e-3f);  // the reveal clip's last pose
    // The pose set from the board data has to equal the one the clip ended on, or a flower would
    // jump in size at a rebuild.
    EXPECT_FLOAT_EQ(poseAfterRebuild({0, 0}), reveal);
    EXPECT_FALSE(FlowerAt({1, 0})->flowerLayerContainer->IsActiveSelf());
    Tap({1, 0});
    Frames(1.0f);
    // The second tap completes the piece for both cells, so the flower tapped first must also grow
    // from 0.75 to 1.0.
    for (KVTVector2Int p : {KVTVector2Int{0, 0}, {1, 0}}) {
        EXPECT_NEAR(FlowerScale(FlowerAt(p)), 1.0f, 1e-3f);  // piece complete
        EXPECT_NEAR(poseAfterRebuild(p), 1.0f, 1e-3f);
    }
    // The other piece's cell is still bare.
    EXPECT_FALSE(FlowerAt({3, 2})->grassLayerContainer->IsActiveSelf());
}

TEST_F(GardenCellViewsTest, DecorationsInTheRightHalfOfASevenWideGardenAreMirrored) {
    Open();
    std::vector<KVTRoyalGardenMiniGameDecoration> fountains;
    // One decoration per column in row 1. The only flower cell is (0,0), so revealing that one
    // spot completes the garden.
    for (std::int32_t x = 0; x < 7; ++x) fountains.push_back({{x, 1}, 0});
    SetGarden(7, 2, {Piece(0, {{0, 0}})}, fountains);
    // Hidden until the garden is complete.
    EXPECT_FALSE(static_cast<Decoration*>(Board().cellViewAt({3, 1}))
                     ->decorationLayerContainer->IsActiveSelf());
    // This writes to the data without a tap, so the views are brought up to date by the call that
    // follows.
    manager->gardenGameData()->revealedSpots.Set(0, 0, true);
    Board().UpdateAllCells();
    for (std::int32_t x = 0; x < 7; ++x) {
        auto* d = static_cast<Decoration*>(Board().cellViewAt({x, 1}));
        EXPECT_TRUE(d->decorationLayerContainer->IsActiveSelf());
        // Seven columns halve to 3 in whole numbers: columns 0 to 2 stay plain and 3 to 6 are
        // mirrored, the middle one included.
        EXPECT_FLOAT_EQ(d->decorationLayerContainer->GetTransform().LocalScale().x,
                        x < 3 ? 1.0f : -1.0f)
            << x;
    }
    // A view handed back loses its mirror.
    auto* right = static_cast<Decoration*>(Board().cellViewAt({6, 1}));
    right->ReturnToPool();
    EXPECT_FLOAT_EQ(right->decorationLayerContainer->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(GardenCellViewsTest, TwoCansPlaySideBySideAndEachReturnsToTheSharedPool) {
    Open();
    SetGarden(4, 3, {Piece(0, {{0, 0}}), Piece(0, {{3, 2}})});
    // No frame runs between the two taps, so the second can starts while the first is still
    // playing and cannot reuse its effect.
    Tap({1, 1});
    Tap({2, 1});
    // These pointers are kept to follow the same two effects after the board has stopped counting
    // them as active.
    const auto effects = Board().wateringCanEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_NE(effects[0], effects[1]);
    Engine::Object* pool = Effect::poolObject();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Name(), "[Effect Pool]");
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(effects[i]->GetObject().Name(), "[Fetched Effect]");
        EXPECT_TRUE(effects[i]->GetObject().IsActiveSelf());
        // Effects are listed in tap order, so effect 0 belongs to column 1 and effect 1 to column
        // 2. Depth is left out of the comparison.
        const auto cell = Board().dirtViewAt({static_cast<std::int32_t>(i) + 1, 1});
        const Engine::Vector3 at = effects[i]->GetTransform().Position();
        const Engine::Vector3 want = cell->GetTransform().Position();
        EXPECT_NEAR(at.x, want.x, 1e-4f);
        EXPECT_NEAR(at.y, want.y, 1e-4f);
    }
    Frames(1.0f);
    EXPECT_EQ(Board().activeWateringCanEffectCount(), 0u);
    for (Effect* e : effects) {
        EXPECT_TRUE(e->isEffectInPool);
        EXPECT_FALSE(e->GetObject().IsActiveSelf());
        EXPECT_EQ(e->GetObject().Name(), "[Pooled Effect]");
        EXPECT_EQ(e->GetObject().Parent(), pool);
    }
    EXPECT_EQ(Effect::effectPool().Count(), 2);
    // The next can reuses a pooled effect; ending every effect returns it.
    Tap({3, 1});
    ASSERT_EQ(Board().activeWateringCanEffectCount(), 1u);
    Effect* reused = Board().wateringCanEffects().front();
    EXPECT_TRUE(reused == effects[0] || reused == effects[1]);
    Board().EndAllWateringCanEffects();
    Frames(0.1f);
    EXPECT_TRUE(reused->isEffectInPool);
    // Still two: the third can took an effect out and gave the same one back, so the pool did not
    // grow.
    EXPECT_EQ(Effect::effectPool().Count(), 2);
}

TEST_F(GardenCellViewsTest, TheTapHintPlaysOverACellAndHidesWhenCancelled) {
    Open();
    KVTRoyalGardenTapHint* hint = Board().tapHint();
    ASSERT_NE(hint, nullptr);
    auto& player = hint->tapAnimation->Player();
    // Without a cell there is no place to point at, so the hint has to stay hidden.
    hint->PlayTapHintForCell(nullptr);
    EXPECT_FALSE(hint->GetObject().IsActiveSelf());
    const auto* cell = Board().dirtViewAt({1, 1});
    hint->PlayTapHintForCell(cell);
    EXPECT_TRUE(hint->GetObject().IsActiveSelf());
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(hint->GetTransform().Position().x, cell->GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(hint->GetTransform().Position().y, cell->GetTransform().Position().y, 1e-4f);
    // Cancelling must do both: stop the clip and hide the object.
    hint->CancelTapHint();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(hint->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
