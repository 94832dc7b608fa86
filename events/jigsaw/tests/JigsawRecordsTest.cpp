// The stored records: a puzzle's counts and its refusal of bad stored
// pieces, the rewards status with the single-puzzle migration, archive
// ranking, matching and cloud merge, and the cut pool.
#include <gtest/gtest.h>

#include "events/jigsaw/KVTJigsawEventArchive.h"
#include "events/jigsaw/KVTJigsawEventsData.h"
#include "events/jigsaw/KVTJigsawIntList.h"
#include "events/jigsaw/tests/JigsawFixture.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

using Common::KVTDictionaryStorage;

// Builds jigsaw records in memory, passes them through their load, save, compare and merge methods
// and checks the results against worked values. The storage keys are written out as literals, so
// the tests pin the stored format itself and a renamed key fails here. Puzzle makes a record by
// setting its pieces directly, while Archive fills a store and loads from it, so its inputs take
// the same path as saved data. Each test makes its own stores and records, so no state passes
// between them.
KVTJigsawPuzzleData Puzzle(std::int32_t rows, std::int32_t cols, std::set<std::int32_t> placed,
                           std::vector<std::int32_t> pending) {
    // The layout needs one entry per cell; zeros will do, since the counting tests look only at
    // placed and pending pieces.
    KVTJigsawPuzzleData p(rows, cols, std::vector<std::int32_t>(rows * cols, 0));
    p.SetCompletedPuzzlePieces(placed);
    p.SetPendingPuzzlePieces(pending);
    return p;
}

TEST(JigsawPuzzleRecord, CountsCompletionAndProgress) {
    // A piece is available while it is neither placed nor pending: the half-filled 4x4 has 16 - 8
    // - 2 = 6. Progress counts placed pieces only, 8 / 16 = 0.5. A grid with no cells must not
    // count as completed, although none of its cells is open.
    struct Case {
        const char* name;
        KVTJigsawPuzzleData puzzle;
        std::int32_t available;
        bool completed;
        float progress;
    } cases[] = {
        {"no rows", Puzzle(0, 3, {}, {}), 0, false, 0.0f},
        {"fresh 3x3", Puzzle(3, 3, {}, {4}), 8, false, 0.0f},
        {"half of 4x4", Puzzle(4, 4, {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9}), 6, false, 0.5f},
        {"all placed", Puzzle(3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}), 0, true, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.puzzle.GetNumberPiecesAvailableToAward(), c.available);
        EXPECT_EQ(c.puzzle.IsPuzzleCompleted(), c.completed);
        EXPECT_FLOAT_EQ(c.puzzle.GetPuzzleProgress(), c.progress);
    }
    KVTJigsawPuzzleData empty;
    EXPECT_FALSE(empty.IsPuzzleCompleted());  // no sets at all
    EXPECT_EQ(empty.GetPuzzleProgress(), 0.0f);
}

TEST(JigsawPuzzleRecord, SavesAndLoadsItsKeys) {
    // The pending pieces are out of order on purpose: they must come back as 8, 0, whereas the
    // placed ones are a set and have no order to keep.
    KVTJigsawPuzzleData p = Puzzle(3, 3, {1, 4}, {8, 0});
    p.eventPuzzleLayout = {0, 1, 2, 3, 4, 5, 6, 7, 24};
    p.SetRewardCollectedStatus(true);
    KVTDictionaryStorage store;
    p.SaveMyData(store);
    // Every number is followed by a space, the last one too; the trailing space is part of the
    // stored text.
    EXPECT_EQ(store.GetString("PuzzleEventPieces", std::string()), "0 1 2 3 4 5 6 7 24 ");
    EXPECT_EQ(store.GetString("PendingAwardedPieces", std::string()), "8 0 ");
    KVTJigsawPuzzleData back;
    // The target starts without a grid, so the load must restore rows and columns as well; without
    // them pieces 4 and 8 would lie off the grid.
    back.LoadMyData(store);
    EXPECT_EQ(back.eventPuzzleLayout, p.eventPuzzleLayout);
    EXPECT_EQ(*back.completedPieceList, (std::set<std::int32_t>{1, 4}));
    EXPECT_EQ(*back.pendingAwardedPieces, (std::vector<std::int32_t>{8, 0}));
    EXPECT_TRUE(back.rewardCollected);
}

TEST(JigsawPuzzleRecord, RefusesBadStoredPiecesOneByOne) {
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    KVTDictionaryStorage store;
    store.SetInt("PuzzleEventRows", 3);
    store.SetInt("PuzzleEventCols", 3);
    store.SetString("PuzzleEventPieces", "0 1 2 3 x 5 6 7 30 ");  // 8 readable, one off the atlas
    store.SetString("completedPieceListKey", "1 1 9 -2 4 ");      // repeat, off the grid
    store.SetString("PendingAwardedPieces", "4 7 7 12 2 ");       // placed, repeat, off the grid
    KVTJigsawPuzzleData p;
    p.LoadMyData(store);
    // The unreadable x leaves no gap, so 5 moves from index 5 to index 4. The 30 is not kept, and
    // zeros bring the layout up to nine entries.
    EXPECT_EQ(p.eventPuzzleLayout, (std::vector<std::int32_t>{0, 1, 2, 3, 5, 6, 7, 0, 0}));
    EXPECT_EQ(*p.completedPieceList, (std::set<std::int32_t>{1, 4}));
    // Piece 4 is refused because the completed list already holds it, so pending pieces have to be
    // checked against the loaded completed ones. The first 7 stays, and the order of the survivors
    // is kept.
    EXPECT_EQ(*p.pendingAwardedPieces, (std::vector<std::int32_t>{7, 2}));
    // The three strings hold eight bad entries; a lower bound leaves the exact number of messages
    // free.
    EXPECT_GE(log.errors.size(), 7u);

    // 100000 x 100000 is 10,000,000,000 cells, beyond a 32-bit count, so the size has to be
    // refused before anything is allocated from it. The record is left with no pieces.
    KVTDictionaryStorage huge;
    huge.SetInt("PuzzleEventRows", 100000);
    huge.SetInt("PuzzleEventCols", 100000);
    KVTJigsawPuzzleData q;
    q.LoadMyData(huge);
    EXPECT_EQ(q.GetNumberOfPieces(), 0);
}

TEST(JigsawIntList, LoadsWhatParses) {
    // A token counts only if all of it parses: 12x is skipped, not read as 12, and a number too
    // large for 32 bits is skipped, not clamped. Extra spaces are not counted as skipped.
    struct Case {
        const char* text;
        std::vector<std::int32_t> values;
        std::int32_t skipped;
    } cases[] = {{"", {}, 0},
                 {"3 7 12 ", {3, 7, 12}, 0},
                 {"  3   7", {3, 7}, 0},
                 {"3 seven 12x 4 ", {3, 4}, 2},
                 {"99999999999 -1 ", {-1}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at -1 so that a case expecting 0 also proves that Read writes the count.
        std::int32_t skipped = -1;
        EXPECT_EQ(IntList::Read(c.text, &skipped), c.values);
        EXPECT_EQ(skipped, c.skipped);
    }
}

TEST(JigsawRewardsStatus, ReadsTheSinglePuzzleFormat) {
    // The presence of the old completed key marks the old format, whatever its value: false still
    // asks for migration. Completion gives status 1 only where no status is stored, so a stored 2
    // is not lowered.
    struct Case {
        const char* name;
        std::optional<bool> puzzleCompleted;
        std::optional<std::int32_t> status;
        std::int32_t expectStatus;
        bool expectMigration;
    } cases[] = {
        {"completed, no status", true, std::nullopt, 1, true},
        {"not completed", false, std::nullopt, 0, true},
        {"completed with a later status", true, 2, 2, true},
        {"current format", std::nullopt, 3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KVTDictionaryStorage store;
        // Tests whether the case has a value, not whether it is true, so a false is stored too.
        if (c.puzzleCompleted) store.SetBool("PuzzleCompleted", *c.puzzleCompleted);
        if (c.status) store.SetInt("PuzzleStatus", *c.status);
        KVTJigsawEventRewardsStatus s;
        s.LoadMyData(store);
        EXPECT_EQ(s.status(), c.expectStatus);
        EXPECT_EQ(s.isPendingMigration, c.expectMigration);
        KVTDictionaryStorage out;
        s.SaveMyData(out);
        // If the old key were saved again, the next load would take the record for the old format
        // and migrate it once more.
        EXPECT_FALSE(out.HasKey("PuzzleCompleted"));
    }
}

TEST(JigsawArchive, MigratesTheSinglePuzzleTotal) {
    KVTDictionaryStorage store;
    store.SetBool("Rewards_PuzzleCompleted", true);
    store.SetInt("Rewards_totalPuzzlePiecesCollected", 0);
    store.SetInt("EventProgress", 12);
    KVTJigsawEventArchive a;
    a.LoadMyData(store);
    ASSERT_NE(a.rewardsStatusTyped(), nullptr);
    EXPECT_EQ(a.rewardsStatusTyped()->status(), 1);
    // The old format's total of 0 is replaced by the archive's own progress of 12. The rewards
    // status cannot do this alone, because the progress is stored beside it; the archive's load
    // finishes the step and clears the flag.
    EXPECT_EQ(a.GetTotalNumPiecesCollected(), 12);
    EXPECT_FALSE(a.rewardsStatusTyped()->isPendingMigration);
}

// Writes no old completed key, so loading triggers no migration and the given total stands, even
// when it is 0.
std::shared_ptr<KVTJigsawEventArchive> Archive(std::int32_t id, DateTime start, std::int32_t status,
                                               std::int32_t total, std::int32_t progress,
                                               bool newlyEarned = false, bool completed = false) {
    KVTDictionaryStorage store;
    store.SetInt("EventDefinition", id);
    store.SetDateTime("StartTime", start);
    store.SetDateTime("EndTime", start.AddDays(7));
    store.SetBool("EventCompleted", completed);
    store.SetInt("Rewards_PuzzleStatus", status);
    store.SetInt("Rewards_totalPuzzlePiecesCollected", total);
    store.SetBool("Rewards_NewlyEarnedBadge", newlyEarned);
    store.SetInt("EventProgress", progress);
    auto a = std::make_shared<KVTJigsawEventArchive>();
    a->LoadMyData(store);
    return a;
}

TEST(JigsawArchiveCollection, RanksAndMatchesArchives) {
    KVTJigsawEventArchiveCollection c("PuzzleEvents");
    const DateTime june(2026, 6, 7, 0, 0, 0);
    // Status decides first, then the total, then the progress. Here status 2 wins although its
    // total (10 against 40) and progress (0 against 9) are both lower.
    EXPECT_GT(c.CompareArchiveProgress(*Archive(1, june, 2, 10, 0), *Archive(1, june, 1, 40, 9)),
              0);
    EXPECT_LT(c.CompareArchiveProgress(*Archive(1, june, 1, 10, 9), *Archive(1, june, 1, 40, 0)),
              0);
    EXPECT_GT(c.CompareArchiveProgress(*Archive(1, june, 1, 10, 9), *Archive(1, june, 1, 10, 3)),
              0);
    // June and February of 2026 match under one id, but June 2025 does not: the year of the start
    // counts, not its exact date.
    EXPECT_TRUE(c.IsSameEventArchive(*Archive(1, june, 0, 0, 0),
                                     *Archive(1, DateTime(2026, 2, 1, 0, 0, 0), 0, 0, 0)));
    EXPECT_FALSE(c.IsSameEventArchive(*Archive(1, june, 0, 0, 0),
                                      *Archive(1, DateTime(2025, 6, 7, 0, 0, 0), 0, 0, 0)));
    EXPECT_FALSE(c.IsSameEventArchive(*Archive(1, june, 0, 0, 0), *Archive(2, june, 0, 0, 0)));
}

TEST(JigsawArchiveCollection, MergesCloudArchivesIntoLocalOnes) {
    const DateTime june(2026, 6, 7, 0, 0, 0), may(2026, 5, 3, 0, 0, 0);
    KVTJigsawEventArchiveCollection local("PuzzleEvents");
    // Cloud total not greater and its badge seen: the local mark goes.
    local.AddOrUpdateEventArchive(Archive(20260607, june, 1, 20, 5, true));
    // Cloud total greater: the mark stays as step 2 left it (the cloud's).
    local.AddOrUpdateEventArchive(Archive(20260503, may, 1, 5, 2, false));
    KVTJigsawEventArchiveCollection cloud("PuzzleEvents");
    cloud.AddOrUpdateEventArchive(Archive(20260607, june, 2, 10, 3, false, true));
    cloud.AddOrUpdateEventArchive(Archive(20260503, may, 1, 30, 9, true));
    cloud.AddOrUpdateEventArchive(Archive(20260412, DateTime(2026, 4, 12, 0, 0, 0), 3, 50, 16));
    KVTDictionaryStorage cloudStore, previous;
    cloud.SaveMyData(cloudStore);
    local.MergeNewDataFromCloud(cloudStore, previous);

    const auto& list = local.GetEventArchivesTyped();
    ASSERT_EQ(list.size(), 3u);
    // Fields merge one by one, not as whole archives: the status 2 comes from the cloud, while the
    // local total of 20 stays over the cloud's 10.
    EXPECT_EQ(list[0]->rewardsStatusTyped()->status(), 2);
    EXPECT_EQ(list[0]->GetTotalNumPiecesCollected(), 20);
    EXPECT_FALSE(list[0]->rewardsStatusTyped()->newlyEarnedBadge);
    EXPECT_TRUE(list[0]->eventCompleted());
    EXPECT_EQ(list[1]->eventProgress, 9);
    EXPECT_EQ(list[1]->GetTotalNumPiecesCollected(), 30);
    EXPECT_TRUE(list[1]->rewardsStatusTyped()->newlyEarnedBadge);
    EXPECT_EQ(list[2]->eventDefinitionId(), 20260412);  // matched none: appended
    // 20 + 30 + 50 after the merge.
    EXPECT_EQ(local.GetNumPiecesCollected(), 100);
    // The statuses add up as numbers of completed puzzles: 2 + 1 + 3.
    EXPECT_EQ(local.GetNumPuzzlesCompleted(), 6);
}

TEST(JigsawEventsData, DrawsCutsOfTheAskedSizeOnly) {
    KVTJigsawEventsData data;
    // Two cuts of size 5, told apart below by their first piece, and one of size 4.
    data.puzzleShapes = {Cut(5, 0), Cut(4), Cut(5, 7)};
    Common::KVTRandom random(5);
    std::int32_t first = 0, second = 0;
    for (int i = 0; i < 400; ++i) {
        auto s = data.GetPuzzleShapeForSize(5, 5, random);
        ASSERT_TRUE(s);
        (s->pieceArray[0] == 0 ? first : second)++;
    }
    // An even choice gives each about 200 of the 400 draws; 150 leaves room for chance but fails
    // if one cut is strongly favoured.
    EXPECT_GT(first, 150);
    EXPECT_GT(second, 150);
    // With no cut of that size the result is null, not the nearest size, so callers must check it.
    EXPECT_FALSE(data.GetPuzzleShapeForSize(10, 10, random));
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
