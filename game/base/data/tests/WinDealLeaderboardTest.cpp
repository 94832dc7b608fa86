// A winning deal's leaderboard: where a won game is entered, the time rank,
// names and storage.
#include <gtest/gtest.h>

#include <climits>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/data/services/KVTWinDealLeaderboard.h"
#include "game/base/data/services/KVTWinningDealLeaderboardResults.h"

namespace {

using KVT::Common::KVTGameWonResult;
using KVT::Common::KVTWinDealLeaderboard;
using Kind = KVTWinDealLeaderboard::LeaderboardType;

// Sets the score, time and moves of a result and leaves the rest at zero or false.
KVTGameWonResult Won(std::int32_t score, std::int32_t time, std::int32_t moves) {
    return KVTGameWonResult(false, score, time, moves, 0, 0, false, false, false);
}

// Puts each row's number into the field the board ranks by: moves for BestMoves, score otherwise,
// with the other field 0 and the time 100. Rows are appended as given, so callers must list them
// in rank order.
KVTWinDealLeaderboard Board(Kind kind, std::initializer_list<std::pair<const char*, int>> rows) {
    KVTWinDealLeaderboard board(kind);
    for (const auto& [name, value] : rows)
        board.entries.emplace_back(name, kind == Kind::BestMoves ? 0 : value, 100,
                                   kind == Kind::BestMoves ? value : 0);
    return board;
}

std::vector<std::string> Names(const KVTWinDealLeaderboard& b) {
    return b.GetAllUserAliases();
}

TEST(WinDealLeaderboard, ANewResultGoesAheadOfEqualOnesAndAnOwnEntryOnlyMovesUp) {
    {
        auto moves = Board(Kind::BestMoves, {{"A", 30}, {"B", 35}, {"C", 40}});
        // 35 ties with B and goes in ahead of it. The returned rank counts from 1, so 2 is the
        // entry at index 1.
        EXPECT_EQ(moves.UpdateWithResults(Won(0, 1, 35), {"Me"}), 2);
        EXPECT_EQ(Names(moves), (std::vector<std::string>{"A", "Me", "B", "C"}));
    }
    struct Case {
        int moves, rank;
    };
    // Me holds second place with 32. An equal 32 and a worse 36 return -1 and change nothing,
    // while 31 returns rank 2 and replaces the stored moves.
    for (const Case c : {Case{32, -1}, Case{31, 2}, Case{36, -1}}) {
        SCOPED_TRACE(c.moves);
        auto moves = Board(Kind::BestMoves, {{"A", 30}, {"Me", 32}, {"C", 40}});
        EXPECT_EQ(moves.UpdateWithResults(Won(0, 1, c.moves), {"Me", "Old"}), c.rank);
        EXPECT_EQ(Names(moves), (std::vector<std::string>{"A", "Me", "C"}));
        EXPECT_EQ(moves[1]->moves, c.rank == -1 ? 32 : c.moves);
    }
    // From 5th with 800 to 3rd with 950, under the current nickname.
    auto scores =
        Board(Kind::BestScore, {{"A", 1000}, {"B", 960}, {"C", 900}, {"D", 850}, {"Old", 800}});
    // The old entry is found through the second alias, removed and entered again under the first,
    // without its tab. 950 lies between 960 and 900, which makes it third, and the board still has
    // five rows.
    EXPECT_EQ(scores.UpdateWithResults(Won(950, 70, 12), {"New\t", "Old"}), 3);
    EXPECT_EQ(Names(scores), (std::vector<std::string>{"A", "B", "New", "C", "D"}));
    EXPECT_EQ(scores[2]->time, 70);
    EXPECT_EQ(scores.GetPlayerEntryIndex({"New"}), 2);
    // The time of 70 beats the 100 of the other rows, so the time rank is 1 although the score
    // rank is 3.
    EXPECT_EQ(scores.GetTimeRank({"New"}), 1);
    // No aliases or one empty one change nothing.
    EXPECT_EQ(scores.UpdateWithResults(Won(5000, 1, 1), {}), -1);
    EXPECT_EQ(scores.UpdateWithResults(Won(5000, 1, 1), {""}), -1);
    EXPECT_EQ(scores.entries.size(), 5u);
}

TEST(WinDealLeaderboard, EntriesBelowTheSlotsStayButRankNowhere) {
    auto scores = Board(Kind::BestScore, {{"A", 10},
                                          {"B", 9},
                                          {"C", 8},
                                          {"D", 7},
                                          {"E", 6},
                                          {"F", 5},
                                          {"G", 4},
                                          {"H", 3},
                                          {"I", 2},
                                          {"J", 1}});
    // A score of 0 comes eleventh, behind the ten rows. The entry is kept, but the caller is told
    // -1.
    EXPECT_EQ(scores.UpdateWithResults(Won(0, 1, 1), {"Me"}), -1);
    EXPECT_EQ(scores.entries.size(), 11u);
    EXPECT_EQ(scores.GetBestValue(KVTWinDealLeaderboard::SortedValue::Score,
                                  KVTWinDealLeaderboard::SortedDir::Ascending),
              10);
    const KVTWinDealLeaderboard empty(Kind::FirstPlay);
    // An empty board gives back the limit that real values are compared against: INT_MIN for
    // Ascending and INT_MAX for Descending.
    EXPECT_EQ(empty.GetBestValue(KVTWinDealLeaderboard::SortedValue::Score,
                                 KVTWinDealLeaderboard::SortedDir::Ascending),
              INT_MIN);
    EXPECT_EQ(empty.GetBestValue(KVTWinDealLeaderboard::SortedValue::Score,
                                 KVTWinDealLeaderboard::SortedDir::Descending),
              INT_MAX);
    // An index past the end gives null, so callers can ask for a place that nobody holds.
    EXPECT_EQ(empty[0], nullptr);
}

TEST(WinDealLeaderboard, ABoardSurvivesASaveWithItsOrderAndSlots) {
    auto moves = Board(Kind::BestMoves, {{"A", 30}, {"B", 35}});
    moves.numSlots = 25;
    KVT::Common::KVTDictionaryStorage store;
    store.SaveMyDataWithPrefix(moves, "MovesTable");
    // The prefix is followed by the entry's index, counted from 0, and the field name, so this key
    // holds the moves of B.
    EXPECT_EQ(store.GetInt("MovesTable1.Moves", 0), 35);
    EXPECT_EQ(store.GetString("MovesTable0.Name", "").value_or(""), "A");
    // Built as the other kind, so the type and sort direction checked below can only have come
    // from the store.
    KVTWinDealLeaderboard loaded(Kind::BestScore);
    store.LoadMyDataWithPrefix(loaded, "MovesTable");
    EXPECT_EQ(loaded.leaderboardType, Kind::BestMoves);
    EXPECT_EQ(loaded.sortedDir, KVTWinDealLeaderboard::SortedDir::Ascending);
    EXPECT_EQ(loaded.numSlots, 25);
    EXPECT_EQ(Names(loaded), (std::vector<std::string>{"A", "B"}));
}

TEST(WinDealLeaderboard, TheResultsCountRankedBoardsWithoutTheTimeRank) {
    // -1 stands for no rank. The first result has three ranks set but counts 2, because the time
    // rank is left out, and the lone 4 of the second counts for nothing.
    const KVT::Common::KVTWinningDealLeaderboardResults ranked(3, 1, -1, 2), none(-1, 4, -1, -1);
    EXPECT_EQ(ranked.numRankedLeaderboards, 2);
    EXPECT_TRUE(ranked.newBestOnLeaderboards);
    EXPECT_TRUE(ranked.newBestScore);
    EXPECT_FALSE(ranked.newBestMoves);
    EXPECT_EQ(none.bestTimeRank, -1);
    EXPECT_EQ(none.numRankedLeaderboards, 0);
    EXPECT_FALSE(none.newBestOnLeaderboards);
}

}  // namespace
