// The instance's piece bookkeeping through its public operations: awards
// across puzzles, transfers into the holding area, placement with the
// engagement rule, collection, crediting at expiry and storage.
#include <gtest/gtest.h>

#include "events/jigsaw/tests/JigsawFixture.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

// Runs single event instances through award, transfer, placement, collection, expiry and storage,
// without waiting for the clock to start them. A piece moves from a puzzle's pending list into one
// of six holding slots and from there into the placed set, and the tests check the counts at each
// stage. Some tests fill the placed set directly to reach a late state quickly and then call the
// update step themselves. Event() also makes sure a manager exists, as the tests use its
// suppression state and its instance creation.
class JigsawInstance : public JigsawFixture {
protected:
    // An event of the given sides without pieces yet, its manager placed.
    std::shared_ptr<KVTJigsawEventInstance> Event(std::vector<std::int32_t> sides) {
        // Placed once per test, so later calls keep the same manager and its suppression state.
        if (!manager) Place();
        auto e = std::make_shared<KVTJigsawEventInstance>(definitions->eventDefinitions[1]);
        std::vector<KVTJigsawPuzzleData> puzzles;
        for (auto s : sides) puzzles.emplace_back(s, s, Cut(s).pieceArray);
        e->HandleEventStarted(std::move(puzzles), 0);
        e->SetEventStartTime(DateTime(2026, 6, 7, 0, 0, 0));
        e->SetEventEndTime(DateTime(2026, 6, 14, 0, 0, 0));
        return e;
    }
};

TEST_F(JigsawInstance, FirstPieceOfAPuzzleIsNeverABorderPiece) {
    for (int seed = 0; seed < 40; ++seed) {
        Common::KVTUtil::GetSharedRandom().Reseed(seed);
        auto e = Event({3, 4});
        // A 3 x 3 grid has a single inner cell, index 4, so the result is the same for each seed.
        EXPECT_EQ(e->AwardNewPiece(0), 4);
        const std::int32_t p = e->AwardNewPiece(1);
        // The inner cells of a 4 x 4 grid are columns 1 and 2 of rows 1 and 2, for example 1 * 4 +
        // 1 = 5.
        EXPECT_TRUE(p == 5 || p == 6 || p == 9 || p == 10) << p;
    }
}

TEST_F(JigsawInstance, AwardsOverflowIntoLaterPuzzles) {
    auto e = Event({3, 3, 4});
    std::int32_t fired = 0;
    e->Configure({}, {}, [&] { ++fired; });
    e->AwardNewPieces(7);
    // Puzzle 0 has 9 - 7 = 2 pieces left, so the other 3 go to puzzle 1. The result has one list
    // per puzzle, even where it is empty.
    const auto lists = e->AwardNewPieces(5);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].size(), 2u);
    EXPECT_EQ(lists[1].size(), 3u);
    EXPECT_TRUE(lists[2].empty());
    // The callback runs once per piece, not once per award: 7 + 5.
    EXPECT_EQ(fired, 12);
    EXPECT_EQ(e->GetNumPiecesAwardedForPuzzleIndex(0), 9);
    // Every piece of every puzzle is awarded once, and then nothing is.
    e->AwardNewPieces(1000);
    // 9 + 9 + 16 pieces exist, and the rest of the 1000 is dropped.
    EXPECT_EQ(e->GetTotalNumPiecesAwarded(), 34);
    fired = 0;
    const auto none = e->AwardNewPieces(3);
    ASSERT_EQ(none.size(), 3u);
    for (const auto& l : none) EXPECT_TRUE(l.empty());
    EXPECT_EQ(fired, 0);
    for (const auto& p : e->puzzleData) {
        // A set drops repeats, so a size equal to the piece count proves that no piece was awarded
        // twice.
        std::set<std::int32_t> distinct(p.pendingAwardedPieces->begin(),
                                        p.pendingAwardedPieces->end());
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(p.GetNumberOfPieces()));
    }
}

TEST_F(JigsawInstance, TransfersTakeAtMostTheFreeSlotsAndAlwaysComplete) {
    struct Case {
        const char* name;
        std::int32_t pending, occupied;
        std::int32_t moved;
        bool animated;
    } cases[] = {
        {"8 pending, empty area", 8, 0, 6, false},
        {"8 pending, animated", 8, 0, 6, true},
        {"5 pending, 2 slots taken", 5, 2, 4, true},
        {"2 pending, 5 slots taken", 2, 5, 1, false},
        {"none pending", 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = Event({4});
        // Awards the occupied share as well, which is then moved by hand into the slots, leaving
        // exactly c.pending in the list.
        e->AwardNewPieces(c.pending + c.occupied);
        // Occupied slots hold the first pieces awarded.
        auto& pending = e->puzzleData[0].pending();
        for (std::int32_t s = 0; s < c.occupied; ++s) {
            e->AddHoldingAreaPiece(s, pending.front());
            pending.erase(pending.begin());
        }
        // A copy, because the transfer shortens the pending list that the order check below needs.
        const std::vector<std::int32_t> before = pending;
        std::vector<std::int32_t> flownSlots;
        std::int32_t ready = 0, completions = 0;
        e->Configure(
            [&](std::int32_t, std::int32_t slot, std::int32_t atStart, std::function<void()> done) {
                // Each flight is told the pending count from before the transfer, not one that
                // shrinks piece by piece.
                EXPECT_EQ(atStart, c.pending);
                flownSlots.push_back(slot);
                done();
            },
            [&] { ++ready; }, {});
        const auto moved = e->TransferPiecesToHoldingArea(c.animated, [&] { ++completions; });
        // The smaller of the pending count and the free slots: with 5 pending and 2 slots taken, 6
        // - 2 = 4 move.
        EXPECT_EQ(static_cast<std::int32_t>(moved.size()), c.moved);
        // Completion is reported once per transfer, animated or not, and not at all when nothing
        // moved.
        EXPECT_EQ(completions, c.moved > 0 ? 1 : 0);
        EXPECT_EQ(e->holdingAreaPieceCount, c.occupied + c.moved);
        EXPECT_EQ(e->puzzleData[0].NumPending(), c.pending - c.moved);
        // Taken from the end of the pending list.
        for (std::size_t i = 0; i < moved.size(); ++i)
            EXPECT_EQ(moved[i], before[before.size() - 1 - i]);
        EXPECT_EQ(ready, c.animated && c.moved > 0 ? 1 : 0);
        EXPECT_EQ(static_cast<std::int32_t>(flownSlots.size()), c.animated ? c.moved : 0);
    }
}

TEST_F(JigsawInstance, HoldingSlotsRefuseWrongStates) {
    auto e = Event({3});
    // Valid slots are 0 to 5, so 6 is refused while 5 is accepted.
    EXPECT_FALSE(e->AddHoldingAreaPiece(6, 1));
    EXPECT_TRUE(e->AddHoldingAreaPiece(5, 1));
    EXPECT_FALSE(e->AddHoldingAreaPiece(5, 2));
    // An empty slot and a slot outside the range both answer -1, so a caller cannot tell them
    // apart.
    EXPECT_EQ(e->RemoveHoldingAreaPiece(4), -1);
    EXPECT_EQ(e->RemoveHoldingAreaPiece(-1), -1);
    EXPECT_EQ(e->RemoveHoldingAreaPiece(5), 1);
    EXPECT_EQ(e->holdingAreaPieceCount, 0);
    EXPECT_FALSE(e->PlacePieceByPuzzleIndex(1));  // no longer held
}

TEST_F(JigsawInstance, PlacementEngagementClearsTheFlagFromTheThirdPiece) {
    for (bool tracked : {true, false}) {
        SCOPED_TRACE(tracked ? "engagement tracked" : "not tracked");
        auto& h = hub.emplace();
        h.reducedPopups = tracked;
        auto e = Event({3});
        auto* s = manager->suppression();
        std::vector<std::pair<bool, std::int32_t>> seen;
        for (std::int32_t piece = 0; piece < 3; ++piece) {
            // Set again before each piece, so that what is read after the placement is the effect
            // of that piece alone.
            s->SetDoNotShowEventPromptsChecked(true);
            s->IncrementEventIgnoredCounter();
            // Slot 0 can be used each time because placing a piece frees its slot.
            e->AddHoldingAreaPiece(0, piece);
            EXPECT_TRUE(e->PlacePieceByHoldingAreaIndex(0));
            seen.emplace_back(s->doNotShowEventPromptsChecked(), s->eventIgnoredCounter());
        }
        if (tracked) {
            EXPECT_TRUE(seen[0].first && seen[1].first);
            EXPECT_GT(seen[1].second, 0);
            EXPECT_FALSE(seen[2].first);
            EXPECT_EQ(seen[2].second, 0);
        } else {
            // Without tracking the ignored counter goes back to 0 from the very first piece.
            for (const auto& [flag, counter] : seen) EXPECT_EQ(counter, 0);
        }
        hub.reset();
    }
}

TEST_F(JigsawInstance, CollectingMovesOnButStaysOnTheLastPuzzle) {
    hub.emplace();
    auto e = Event({3, 3});
    for (std::int32_t round = 0; round < 2; ++round) {
        // Fetched anew in each round, because collecting the first reward moves the current index
        // to puzzle 1.
        auto* p = e->GetCurrentPuzzleData();
        for (std::int32_t i = 0; i < 9; ++i) p->placed().insert(i);
        e->UpdateEventProgress();
        e->HandleRewardCollected();
        EXPECT_EQ(e->rewardsStatus()->status(), round + 1);
        EXPECT_TRUE(e->rewardsStatus()->newlyEarnedBadge);
    }
    // There is no puzzle after index 1, so the second collection completes the event and leaves
    // the index valid.
    EXPECT_EQ(e->currentPuzzleIndex, 1);
    EXPECT_TRUE(e->IsEventCompleted());
    EXPECT_EQ(e->rewardsStatus()->totalPuzzlePiecesCompleted, 18);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "reward earned"), 2);
}

TEST_F(JigsawInstance, ExpiryCreditsOnlyPuzzlesTheCountReaches) {
    auto e = Event({3, 4});
    auto& first = e->puzzleData[0];
    for (std::int32_t i = 0; i < 9; ++i) first.placed().insert(i);
    e->UpdateEventProgress();
    e->HandleRewardCollected();
    e->AwardNewPieces(8);
    e->UpdatePuzzleCompletionState(true);
    EXPECT_EQ(e->rewardsStatus()->status(), 1);
    // 9 placed plus 8 awarded but unplaced pieces. The second puzzle has just 8 of its 16, so it
    // adds to the piece count but not to the status.
    EXPECT_EQ(e->rewardsStatus()->totalPuzzlePiecesCompleted, 17);
    // All 16 awarded credits the second puzzle as well.
    e->AwardNewPieces(8);
    e->UpdatePuzzleCompletionState(true);
    EXPECT_EQ(e->rewardsStatus()->status(), 2);
}

TEST_F(JigsawInstance, StoresAndReadsTheSinglePuzzleFormat) {
    auto e = Event({3, 4});
    e->AwardNewPieces(5);
    e->TransferPiecesToHoldingArea(false, {});
    e->PlacePieceByHoldingAreaIndex(0);
    // Differs from both the manager's 2 per deal and the fallback of 1, so reading back 3 proves
    // the value was stored.
    e->numPiecesToAward = 3;
    Common::KVTDictionaryStorage store;
    e->SaveMyData(store);
    EXPECT_EQ(store.GetInt("NumPuzzlesInEvent", 0), 2);
    EXPECT_TRUE(store.HasKey("PuzzleEventPuzzle1.PuzzleEventRows"));
    auto back = manager->CreateEventInstance(
        [this](std::int32_t id) { return manager->GetEventDefinitionByIdTyped(id); });
    back->LoadMyData(store);
    EXPECT_TRUE(back->IsValid());
    // Compares the held pieces themselves: 5 were moved in and one was placed, which leaves 4.
    EXPECT_EQ(back->GetPiecesInHoldingArea(), e->GetPiecesInHoldingArea());
    EXPECT_EQ(back->GetTotalCompletedPieces(), 1);
    EXPECT_EQ(back->numPiecesToAward, 3);

    // This form has no puzzle count and no prefix on its keys, and must load as one puzzle. Piece
    // 4 is placed and piece 0 pending, which makes 2 awarded.
    Common::KVTDictionaryStorage old;
    old.SetInt("EventDefinition", 20260607);
    old.SetDateTime("StartTime", DateTime(2026, 6, 7, 0, 0, 0));
    old.SetDateTime("EndTime", DateTime(2026, 6, 14, 0, 0, 0));
    old.SetInt("PuzzleEventRows", 3);
    old.SetInt("PuzzleEventCols", 3);
    old.SetString("PuzzleEventPieces", "0 1 2 3 4 5 6 7 8 ");
    old.SetString("completedPieceListKey", "4 ");
    old.SetString("PendingAwardedPieces", "0 ");
    auto single = manager->CreateEventInstance(
        [this](std::int32_t id) { return manager->GetEventDefinitionByIdTyped(id); });
    single->LoadMyData(old);
    ASSERT_EQ(single->numPuzzles(), 1);
    EXPECT_EQ(single->GetNumPiecesAwardedForCurrentPuzzle(), 2);
    EXPECT_EQ(single->numPiecesToAward, 1);  // no "PiecesToAward": one per deal

    // Definition and times alone are not enough: with no puzzle data the loaded event must be
    // invalid.
    Common::KVTDictionaryStorage bare;
    bare.SetInt("EventDefinition", 20260607);
    bare.SetDateTime("StartTime", DateTime(2026, 6, 7, 0, 0, 0));
    bare.SetDateTime("EndTime", DateTime(2026, 6, 14, 0, 0, 0));
    auto none = manager->CreateEventInstance(
        [this](std::int32_t id) { return manager->GetEventDefinitionByIdTyped(id); });
    none->LoadMyData(bare);
    EXPECT_FALSE(none->IsValid());
}

TEST_F(JigsawInstance, RefusesBadHoldingSlotsAndPuzzleCounts) {
    auto e = Event({3});
    // Piece 4 is placed and piece 1 pending, so neither may also be in a holding slot.
    e->puzzleData[0].placed().insert(4);
    e->puzzleData[0].pending() = {1};
    Common::KVTDictionaryStorage store;
    e->SaveMyData(store);
    // Placed, pending, off the grid, held twice, an extra seventh slot.
    store.SetString("HoldingAreaPieces", "4 1 20 2 2 -1 3 ");
    // Far more than is stored. Loading must end with the one puzzle that has data.
    store.SetInt("NumPuzzlesInEvent", 2000000000);
    auto back = manager->CreateEventInstance(
        [this](std::int32_t id) { return manager->GetEventDefinitionByIdTyped(id); });
    back->LoadMyData(store);
    EXPECT_EQ(back->numPuzzles(), 1);
    // The first 2 stays in its own slot 3, as refused entries leave empty slots and nothing moves
    // up. Pieces 4, 1, 20 and the second 2 account for the four refusals, while -1 is simply an
    // empty slot.
    EXPECT_EQ(back->holdingAreaPieces, (std::vector<std::int32_t>{-1, -1, -1, 2, -1, -1}));
    EXPECT_EQ(back->holdingAreaPieceCount, 1);
    EXPECT_GE(Logged("refused held piece"), 4);
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
