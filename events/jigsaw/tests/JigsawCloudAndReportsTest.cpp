// The kind and the outside: a cloud copy merged piece by piece, the restore
// link of past weeks, the account reset and the analytics figures.
#include <gtest/gtest.h>

#include "events/jigsaw/tests/JigsawFixture.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

// Exercises the manager's merging, restoring, resetting and reporting against a really started
// event. Tests call Started() for a manager whose active event already holds the two pieces
// awarded at the start, build a second instance with Copy or by hand, pass both to the manager and
// then read the local event or the archive collection. The local instance is changed in place, so
// pointers taken before a merge or reset stay valid for the checks after it. Copy needs an active
// event, so Started() has to come first.
class JigsawCloud : public JigsawFixture {
protected:
    // A copy of the active event with `awarded` pieces of which `placed`
    // are placed, on puzzle `index`.
    std::shared_ptr<KVTJigsawEventInstance> Copy(std::int32_t index, std::int32_t placed,
                                                 std::int32_t awarded) {
        auto& m = *manager;
        auto a = m.activeEvent();
        auto e = std::make_shared<KVTJigsawEventInstance>(a->eventDefinition());
        std::vector<KVTJigsawPuzzleData> puzzles;
        // Only the grid and layout of each puzzle are taken over, not its pieces, so the copy
        // starts empty but has the same shape as the local event.
        for (const auto& p : a->puzzleData)
            puzzles.emplace_back(p.eventPuzzleRows, p.eventPuzzleCols, p.eventPuzzleLayout);
        e->HandleEventStarted(std::move(puzzles), 0);
        e->SetEventStartTime(a->GetEventStartTime());
        e->SetEventEndTime(a->GetEventEndTime());
        e->currentPuzzleIndex = index;
        // Puzzles before the current one are filled completely, as an event at index 1 must have
        // finished puzzle 0.
        for (std::int32_t p = 0; p < index; ++p) {
            auto& d = e->puzzleData[static_cast<std::size_t>(p)];
            for (std::int32_t i = 0; i < d.GetNumberOfPieces(); ++i) d.placed().insert(i);
        }
        auto* current = e->GetCurrentPuzzleData();
        for (std::int32_t i = 0; i < placed; ++i) current->placed().insert(i);
        // The remainder becomes pending pieces. What the current puzzle cannot take spills into
        // the next: Copy(0, 6, 14) on the 3 x 3 puzzle leaves 3 pending there and 5 in the 4 x 4
        // one.
        e->AwardNewPieces(awarded - placed);
        return e;
    }
};

TEST_F(JigsawCloud, SameRunningEventKeepsTheRicherCount) {
    auto& m = Started();
    auto local = m.activeEvent();
    auto localCopy = Copy(0, 4, 10);
    // Drops the pieces awarded at the start, so the local side is exactly 4 placed and 6 pending,
    // 10 in all.
    local->ResetAllActiveEventPieces();
    local->SyncCompletedPieces(localCopy->GetCompletedPiecesList());
    local->AwardNewPieces(6);
    auto cloud = Copy(0, 6, 14);
    m.MergeActiveEventFromCloud(local, cloud, true);
    // The cloud's 6 placed and 14 awarded win over 4 and 10. The two sides are not added up: 14 -
    // 6 leaves 8 pending.
    EXPECT_EQ(local->GetTotalCompletedPieces(), 6);
    EXPECT_EQ(local->GetTotalPendingAwardedPieces(), 8);
    EXPECT_EQ(local->holdingAreaPieceCount, 0);
    EXPECT_TRUE(m.hasViewedActiveEventPuzzleMenu);
}

TEST_F(JigsawCloud, TheFurtherPuzzleWinsAndACompletedCopyCompletes) {
    auto& m = Started();
    auto local = m.activeEvent();
    local->AwardNewPieces(5);
    // Puzzle 0 is complete with 9 placed pieces, and puzzle 1 has 2 placed and 2 pending, while
    // the local event is still on puzzle 0.
    auto cloud = Copy(1, 2, 4);
    cloud->puzzleData[0].SetRewardCollectedStatus(true);
    m.MergeActiveEventFromCloud(local, cloud, false);
    EXPECT_EQ(local->currentPuzzleIndex, 1);
    EXPECT_EQ(local->GetNumPiecesCompletedForPuzzleIndex(0), 9);
    EXPECT_EQ(local->GetNumPiecesCompletedForPuzzleIndex(1), 2);

    // All 16 pieces of the last puzzle are placed, so nothing is left to award. With its reward
    // marked collected the merge must finish the local event, and the index stays at 1 because
    // there is no later puzzle.
    auto done = Copy(1, 16, 16);
    done->puzzleData[1].SetRewardCollectedStatus(true);
    m.MergeActiveEventFromCloud(local, done, false);
    EXPECT_TRUE(local->IsEventCompleted());
    EXPECT_EQ(local->currentPuzzleIndex, 1);
    EXPECT_TRUE(local->GetCurrentPuzzleData()->rewardCollected);
    // Different layouts are not merged piece by piece.
    auto other = Copy(0, 3, 3);
    // One puzzle against two makes the layouts differ, so the sync must leave the local count
    // alone.
    other->puzzleData.pop_back();
    const auto before = local->GetTotalCompletedPieces();
    m.SyncPuzzleData(*local, *other);
    EXPECT_EQ(local->GetTotalCompletedPieces(), before);
}

TEST_F(JigsawCloud, AnExpiredCloudEventIsArchivedWithItsPuzzleCredited) {
    auto& m = Started();
    auto old = std::make_shared<KVTJigsawEventInstance>(definitions->eventDefinitions[0]);
    old->HandleEventStarted({KVTJigsawPuzzleData(3, 3, Cut(3).pieceArray)}, 0);
    old->SetEventStartTime(DateTime(2026, 5, 31, 0, 0, 0));
    old->SetEventEndTime(DateTime(2026, 6, 7, 0, 0, 0));
    for (std::int32_t i = 0; i < 5; ++i) old->puzzleData[0].placed().insert(i);
    // With the 5 placed pieces this makes 9 awarded, the whole 3 x 3 puzzle. The event ended on 7
    // June and the clock stands at 10 June, so the puzzle is credited although 4 pieces were never
    // placed.
    old->AwardNewPieces(4);
    m.MergeActiveEventFromCloud(m.activeEvent(), old, false);
    const auto& archives = m.jigsawEventArchiveCollection()->GetEventArchivesTyped();
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_EQ(archives[0]->eventDefinitionId(), 20260531);
    EXPECT_EQ(archives[0]->rewardsStatusTyped()->status(), 1);
    EXPECT_TRUE(archives[0]->rewardsStatusTyped()->newlyEarnedBadge);
    // An invalid copy changes nothing.
    auto invalid = std::make_shared<KVTJigsawEventInstance>(definitions->eventDefinitions[0]);
    // This instance was never started and has no puzzles or times, so the merge must not add a
    // second archive.
    m.MergeActiveEventFromCloud(m.activeEvent(), invalid, false);
    EXPECT_EQ(m.jigsawEventArchiveCollection()->GetEventArchivesTyped().size(), 1u);
}

TEST_F(JigsawCloud, MergeReadsTheCloudStoreAndTellsTheBoardNextFrame) {
    auto& m = Started();
    Common::KVTDictionaryStorage cloud, previous;
    m.activeEvent()->AwardNewPieces(6);
    m.hasViewedPuzzleMenu = true;
    m.SaveMyData(cloud);
    // Place() destroys the old manager and builds a new one, so m and its event are not used from
    // here on. What was saved lives on in the cloud store.
    auto& fresh = Place();
    fresh.DoFirstUpdate();
    std::function<void()> later;
    // Holds the callback back instead of running it, so the test can look at the board both before
    // and after the next frame.
    fresh.jigsawServices.nextFrame = [&](std::function<void()> f) { later = std::move(f); };
    // The board, showing another puzzle, returns to the current one when told.
    fresh.ShowPuzzleUI("EventHub");
    auto* board = fresh.jigsawController.Get();
    ASSERT_NE(board, nullptr);
    board->currentPuzzleIndexShowing = 1;
    fresh.MergeNewDataFromCloud(cloud, previous);
    EXPECT_TRUE(fresh.hasViewedPuzzleMenu);
    // The 2 starting pieces and the 6 awarded before saving give 8. The new manager's own starting
    // pieces are not added on top.
    EXPECT_EQ(fresh.activeEvent()->GetTotalNumPiecesAwarded(), 8);
    EXPECT_EQ(board->currentPuzzleIndexShowing, 1);
    later();
    EXPECT_EQ(board->currentPuzzleIndexShowing, 0);
}

TEST_F(JigsawCloud, RestoreLinkRefusesBadCountsAndRestoresPastWeeks) {
    // Has to be set before Started(), which hands the definitions to the manager. The list reaches
    // back to 10 May, so there are more past weeks than the first restore asks for.
    definitions->eventDefinitions = {Week(20260510), Week(20260517), Week(20260524, 3, true),
                                     Week(20260531), Week(20260607)};
    auto& m = Started();
    struct Case {
        const char* value;
        bool used;
        const char* message;
    } cases[] = {{"0", false, "out of range. Restore weeks = 0."},
                 {"-4", false, "out of range"},
                 {"99999999999", false, "is not an integer"},
                 {"x2", false, "is not an integer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(m.HandleMultiRestoreParameters({{"jigsaw", c.value}}), c.used);
        EXPECT_TRUE(log.Contains(c.message));
    }
    EXPECT_FALSE(m.HandleMultiRestoreParameters({{"weekly", "3"}}));
    EXPECT_TRUE(m.jigsawEventArchiveCollection()->GetEventArchivesTyped().empty());
    // Base: the refresh after 10 June - 14 days, i.e. Sunday 31 May; then
    // 24 May (badge-collection-only, included) and 17 May.
    EXPECT_TRUE(m.HandleMultiRestoreParameters({{"jigsaw", "3"}}));
    const auto& archives = m.jigsawEventArchiveCollection()->GetEventArchivesTyped();
    // Newest first. Each restored week counts as fully completed: two puzzles earned, and 9 + 16 =
    // 25 pieces.
    ASSERT_EQ(archives.size(), 3u);
    EXPECT_EQ(archives[0]->eventDefinitionId(), 20260531);
    EXPECT_EQ(archives[2]->eventDefinitionId(), 20260517);
    EXPECT_EQ(archives[0]->rewardsStatusTyped()->status(), 2);
    EXPECT_EQ(archives[0]->GetTotalNumPiecesCollected(), 25);
    // Many weeks stop before the first definition's date.
    EXPECT_TRUE(m.HandleMultiRestoreParameters({{"jigsaw", "2000000000"}}));
    // Just the week of 10 May is new. The three weeks restored before are not archived twice, and
    // the running week of 7 June is left out.
    EXPECT_EQ(m.jigsawEventArchiveCollection()->GetEventArchivesTyped().size(), 4u);
}

TEST_F(JigsawCloud, AccountResetForgetsProgress) {
    auto& m = Started();
    m.HandleEventPuzzleViewed();
    auto a = m.activeEvent();
    // Together with the 2 starting pieces, 5 go to the holding area and one is placed, so the
    // reset finds placed, held and archived progress to clear.
    a->AwardNewPieces(3);
    a->TransferPiecesToHoldingArea(false, {});
    a->PlacePieceByHoldingAreaIndex(0);
    m.HandleMultiRestoreParameters({{"jigsaw", "1"}});
    m.ResetPlayerAccountData();
    EXPECT_FALSE(m.hasViewedPuzzleMenu);
    EXPECT_TRUE(m.jigsawEventArchiveCollection()->GetEventArchivesTyped().empty());
    // The checks read the pointer taken before the reset, so the same instance must have been
    // cleared.
    EXPECT_EQ(a->GetTotalCompletedPieces(), 0);
    EXPECT_EQ(a->holdingAreaPieceCount, 0);
    EXPECT_EQ(a->GetNumPiecesNotPlaced(), 2);  // a fresh award of the pieces per deal
    EXPECT_FALSE(a->HasEventBeenAttempted());
}

TEST_F(JigsawCloud, AnalyticsFigures) {
    auto& m = Started();
    auto a = m.activeEvent();
    auto params = m.CreateJigsawAnalyticsParams();
    EXPECT_EQ(params["parameter_puzzle_id"], "20260607");
    // Counts the whole event: 9 pieces of the 3 x 3 puzzle plus 16 of the 4 x 4 one.
    EXPECT_EQ(params["parameter_puzzle_pieces_required"], "25");
    EXPECT_EQ(params["parameter_puzzle_pieces_earned_in_event"], "2");
    EXPECT_EQ(params["parameter_puzzle_pieces_placed"], "1");  // reported as 1 with none placed
    a->TransferPiecesToHoldingArea(false, {});
    a->PlacePieceByHoldingAreaIndex(0);
    a->PlacePieceByHoldingAreaIndex(1);
    params = m.CreateJigsawAnalyticsParams();
    EXPECT_EQ(params["parameter_puzzle_pieces_placed"], "2");

    struct Case {
        bool eventsOn, doNotShow;
        const char* popup;
    } cases[] = {
        {true, false, "On"}, {true, true, "Off"}, {false, false, "Null"}, {false, true, "Null"}};
    for (const auto& c : cases) {
        // The manager's service reads this member at each call, so the change takes effect without
        // placing the manager again. With events off the popup setting is "Null" whatever the
        // player's choice.
        eventsEnabled = c.eventsOn;
        m.suppression()->SetDoNotShowEventPromptsChecked(c.doNotShow);
        Common::KVTPlayerData data{{"stat_total_jigsaw_puzzle_pieces_placed", 99}};
        m.PopulatePlayerData(data);
        EXPECT_EQ(std::get<std::string>(data["setting_jigsaw_event_popup"]), c.popup);
        // A total already in the player data is kept, not overwritten by this event's count.
        EXPECT_EQ(std::get<std::int32_t>(data["stat_total_jigsaw_puzzle_pieces_placed"]), 99);
        EXPECT_EQ(std::get<std::int32_t>(data["stat_jigsaw_event_currency_used"]), 2);
        EXPECT_EQ(std::get<std::int32_t>(data["stat_jigsaw_event_currency_earned"]), 2);
    }
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
