// The puzzle manager through a test subclass: the day rule and bonus piece,
// the first puzzle, the piece order, completion and the restore link.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTUtil.h"
#include "meta/puzzles/tests/PuzzleTestSupport.h"

namespace {

using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using KVT::Testing::PuzzleScene;

DateTime At(int day, int hour) {
    return DateTime(2024, 3, day, hour, 0, 0, DateTimeKind::Utc);
}

TEST(PuzzleManager, ANewPlayersFirstPuzzleStartsFourPiecesShortAndFillsAPieceAndABonusADay) {
    PuzzleScene s({{4, 4}, {5, 5}});
    s.manager.DoFirstUpdate();
    const auto first = s.manager.currPuzzleProgress();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetNumPiecesCompleted(), 12);
    EXPECT_EQ(s.manager.GetNumPiecesEarned(), 0);
    EXPECT_FALSE(s.manager.lastPieceAwardedDateTime);
    // Both pictures are locked until their puzzle is completed.
    EXPECT_FALSE(s.BackgroundActive(0));
    EXPECT_FALSE(s.BackgroundActive(1));
    EXPECT_EQ(s.manager.GetCustomizationIDForInProgressPuzzle(), 200);
    EXPECT_EQ(s.manager.GetCustomizationIDForNextPuzzle(), 201);

    const auto award = s.manager.AwardNewPieceIfPossible();
    EXPECT_TRUE(award.pieceAdded);
    EXPECT_TRUE(award.bonusPieceAdded);
    EXPECT_NE(award.pieceAddedIndex, award.bonusPieceIndex);
    EXPECT_EQ(first->GetNumPiecesCompleted(), 14);
    EXPECT_EQ(s.manager.GetNumPiecesEarned(), 2);

    // A second win the same day earns nothing; the first after midnight does.
    s.SetNow(At(5, 23));
    EXPECT_FALSE(s.manager.CanAwardNewPieceNow());
    EXPECT_FALSE(s.manager.AwardNewPieceIfPossible().pieceAdded);
    s.SetNow(At(6, 0));
    const auto completing = s.manager.AwardNewPieceIfPossible();
    EXPECT_TRUE(completing.pieceAdded && completing.bonusPieceAdded);
    EXPECT_EQ(completing.puzzleProgress, first);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_EQ(s.manager.GetNumPuzzlesCompleted(), 1);
    EXPECT_TRUE(s.BackgroundActive(0));
    EXPECT_FALSE(s.BackgroundActive(1));
    // The next puzzle starts empty: the pieces given at the start are the first puzzle's.
    ASSERT_TRUE(s.manager.currPuzzleProgress());
    EXPECT_EQ(s.manager.currPuzzleProgress()->puzzleDescriptor->uniqueId, 101);
    EXPECT_EQ(s.manager.currPuzzleProgress()->GetNumPiecesCompleted(), 0);

    // A clock set back to an earlier day also allows a piece.
    s.SetNow(At(2, 9));
    EXPECT_TRUE(s.manager.CanAwardNewPieceNow());
}

TEST(PuzzleManager, TheInstallDayEarnsAPieceOnlyWhenTheDayOneRuleAllowsIt) {
    for (const bool dayOne : {true, false}) {
        PuzzleScene s({{4, 4}});
        s.manager.canObtainPuzzleDayOne = dayOne;
        s.game.puzzleFeatures = true;
        s.manager.DoFirstUpdate();
        s.game.freshInstall = At(5, 8);
        EXPECT_EQ(s.manager.AwardNewPieceIfPossible().pieceAdded, dayOne) << dayOne;
        EXPECT_EQ(s.manager.IsInstallDayWithoutPiece(), !dayOne);
        s.SetNow(At(6, 8));
        EXPECT_TRUE(s.manager.AwardNewPieceIfPossible().pieceAdded) << dayOne;
    }
}

// Plays a puzzle of the shape from no pieces to complete and returns the order.
std::vector<int> PlacementOrder(int rows, int cols, int seed) {
    KVT::Common::KVTRandom random(seed);
    auto shape = std::make_shared<KVT::Common::KVTPuzzleShape>();
    shape->numPuzzlePieceRows = rows;
    shape->numPuzzlePieceCols = cols;
    auto d = std::make_shared<KVT::Common::KVTPuzzleDescriptor>();
    d->puzzleShape = shape;
    KVT::Common::KVTPuzzleProgress progress;
    progress.InitWithPuzzleDescriptor(d, false);
    std::vector<int> order;
    while (!progress.IsCompleted()) order.push_back(progress.AwardNewPiece(random));
    return order;
}

TEST(PuzzleProgress, APuzzleOpensAndClosesWithInnerPiecesAndPlacesEachPieceOnce) {
    KVT::Common::KVTPuzzleShape five{5, 5, {}};
    std::set<int> secondPlaces;
    for (int seed = 1; seed <= 40; ++seed) {
        const auto order = PlacementOrder(5, 5, seed);
        ASSERT_EQ(std::set<int>(order.begin(), order.end()).size(), 25u);
        for (const std::size_t at :
             {std::size_t{0}, std::size_t{1}, order.size() - 2, order.size() - 1})
            EXPECT_TRUE(five.IsInnerPiece(order[at])) << "seed " << seed << " place " << at;
        secondPlaces.insert(order[2]);
    }
    // In between every remaining piece may come: edges and inner pieces alike.
    EXPECT_GT(secondPlaces.size(), 8u);
    // Without inner pieces the edges are chosen.
    const auto small = PlacementOrder(2, 2, 3);
    EXPECT_EQ(std::set<int>(small.begin(), small.end()), (std::set<int>{0, 1, 2, 3}));
}

TEST(PuzzleManager, CompletingTheLastPuzzleLeavesNoneInProgressAndAwardsNoMore) {
    PuzzleScene s({{2, 2}});
    s.manager.DoFirstUpdate();
    KVT::Testing::RecordingNotificationManager& n = s.notifications;
    s.manager.DoSetPuzzlePieceNotificationsEnabled(true);
    const int refreshes = n.refreshes;
    // A 2 x 2 first puzzle starts with no piece placed (4 left of 4).
    const auto result = s.manager.AwardInProgressPuzzle(false);
    EXPECT_FALSE(result);  // nothing placed yet
    s.manager.AwardNewPieceIfPossible();
    const auto completed = s.manager.AwardInProgressPuzzle(false);
    ASSERT_TRUE(completed);
    EXPECT_TRUE(completed->puzzleProgress->IsCompleted());
    EXPECT_FALSE(s.manager.currPuzzleProgress());
    EXPECT_FALSE(s.manager.HasIncompletePuzzles());
    EXPECT_FALSE(s.manager.CanAwardNewPieceNow());
    EXPECT_EQ(s.manager.AwardNewPiece(), 0);
    EXPECT_GT(n.refreshes, refreshes);  // the reminders go away
    EXPECT_TRUE(s.manager.GetLocalNotificationsToSchedule().empty());
    EXPECT_TRUE(s.BackgroundActive(0));
}

TEST(PuzzleManager, ARestoreLinkCompletesPuzzlesUpToItsNumberWhenItsHashMatches) {
    const auto hash = [](const std::string& n) {
        return KVT::Common::KVTUtil::CalcMD5(n + "salt1234567890");
    };
    struct Case {
        std::string puzzles;
        std::string hash;
        int completed;
        const char* log;
    };
    const Case cases[] = {
        {"2", hash("2"), 2, ""},
        {"3", hash("3"), 3, ""},  // every puzzle: none left in progress
        {"2", hash("3"), 0, "Puzzle restore hash code does not match."},
        {"4", hash("4"), 0, "out of range"},
        {"0", hash("0"), 0, "out of range"},
        {"x", hash("x"), 0, "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puzzles + " " + c.log);
        PuzzleScene s({{4, 4}, {2, 2}, {3, 3}});
        s.manager.DoFirstUpdate();
        s.manager.AwardNewPieceIfPossible();
        const auto awarded = s.manager.lastPieceAwardedDateTime;
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        s.manager.AttemptPuzzleRestoreFromUrl(c.puzzles, c.hash);
        EXPECT_EQ(s.manager.GetNumPuzzlesCompleted(), c.completed);
        if (*c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
        // Today's piece is not used up by a restore.
        EXPECT_EQ(s.manager.lastPieceAwardedDateTime, awarded);
        EXPECT_EQ(s.manager.currPuzzleProgress() == nullptr, c.completed == 3);
    }
    // Without a configured salt no link is accepted.
    PuzzleScene s({{4, 4}, {2, 2}});
    s.manager.DoFirstUpdate();
    KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration::FromText(""));
    s.manager.AttemptPuzzleRestoreFromUrl("1", KVT::Common::KVTUtil::CalcMD5("1"));
    EXPECT_EQ(s.manager.GetNumPuzzlesCompleted(), 0);
}

TEST(PuzzleManager, SavedProgressLoadsBackAndBadPiecesAreDroppedOneByOne) {
    KVT::Common::KVTDictionaryStorage store;
    {
        PuzzleScene s({{4, 4}, {3, 3}});
        s.manager.DoFirstUpdate();
        s.manager.AwardNewPieceIfPossible();
        s.manager.SetPuzzlePieceVisualsEnabled(false);
        s.manager.SaveMyData(store);
    }
    EXPECT_TRUE(store.GetBool("hasPuzzleInProgress", false));
    EXPECT_EQ(store.GetInt("currPuzzleProgresspuzzleDescriptorIdKey", -1), 100);
    const auto pieces = store.GetString("currPuzzleProgresscompletedPieceListKey", "");
    ASSERT_TRUE(pieces);
    {
        PuzzleScene s({{4, 4}, {3, 3}});
        s.manager.LoadMyData(store);
        ASSERT_TRUE(s.manager.currPuzzleProgress());
        EXPECT_EQ(s.manager.currPuzzleProgress()->GetNumPiecesCompleted(), 14);
        EXPECT_EQ(KVT::Common::KVTUtil::SerializeIntArrayToString(
                      s.manager.currPuzzleProgress()->completedPieceList),
                  *pieces);
        EXPECT_EQ(s.manager.GetNumPiecesEarned(), 2);
        EXPECT_FALSE(s.manager.ShouldShowPuzzlePieceVisuals());
        EXPECT_TRUE(s.manager.lastPieceAwardedDateTime);
    }
    // Damaged entries: pieces outside the grid or repeated, an unknown puzzle
    // id (the first puzzle), a count of completed puzzles beyond the list.
    store.SetString("currPuzzleProgresscompletedPieceListKey", "3 3 16 -1 x 5 ");
    store.SetInt("currPuzzleProgresspuzzleDescriptorIdKey", 999);
    store.SetInt("numPuzzlesCompleted", 7);
    store.SetBool("hasSeenEndOfPuzzleContentPopup", true);
    PuzzleScene s({{4, 4}, {3, 3}});
    s.manager.LoadMyData(store);
    ASSERT_TRUE(s.manager.currPuzzleProgress());
    EXPECT_EQ(s.manager.currPuzzleProgress()->puzzleDescriptor->uniqueId, 100);
    EXPECT_EQ(s.manager.currPuzzleProgress()->completedPieceList, (std::vector<int>{3, 0, 5}));
    EXPECT_EQ(s.manager.GetNumPuzzlesCompleted(), 2);
    EXPECT_FALSE(s.manager.HasIncompletePuzzles());
    // The end-of-content mark is kept only while no puzzle is left.
    EXPECT_TRUE(s.manager.hasSeenEndOfContentPopup);
}

}  // namespace
