// The device-local leaderboards: ranks and the unviewed flag, trimming by
// age and rank, the stored keys, loading without duplicates, a stored entry
// missing a field read with its default, and the debug texts.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "ui/menus/leaderboards/KVTLocalLeaderboard.h"

namespace {

using namespace KVT::UI;
using KVT::Common::KVTGameWonResult;
using KVT::System::DateTime;
using Scope = KVTLocalLeaderboard::TimeScope;

// Results differ in the score alone; the 60 and 10 come back as [Time] and [Moves] in the entry
// text that the loading test compares.
KVTGameWonResult Won(int score) {
    return KVTGameWonResult(false, score, 60, 10, 0, 0, false, false, false);
}

// Time is faked through the manager's `now`, so a test ages entries by moving `clock`. Board id 1
// is registered before each test, and its three scopes are filled by the same win.
struct Boards : ::testing::Test {
    DateTime clock{2026, 12, 1, KVT::System::DateTimeKind::Utc};
    KVTLocalLeaderboardsManager manager;
    void SetUp() override {
        // The lambda reads `clock` at each call, so a later change to it is seen without setting
        // `now` again.
        manager.now = [this] { return clock; };
        manager.RegisterLeaderboard(1);
    }
    void Win(int score) {
        const KVTGameWonResult r = Won(score);
        manager.UpdateLeaderboardsForGameWonResult(1, &r);
        // A thousandth of a day is 86.4 seconds, which gives successive wins distinct, rising
        // dates.
        clock = clock.AddDays(0.001);
    }
};

TEST_F(Boards, OnlyAFullBoardReportsARankAndSetsTheUnviewedFlag) {
    for (int i = 0; i < 9; ++i) Win(100 + i);
    const KVTGameWonResult tenth = Won(50);
    // This win makes the tenth entry and still reports nothing; the next one meets ten entries
    // already there and gets its rank.
    EXPECT_TRUE(manager.UpdateLeaderboardsForGameWonResult(1, &tenth).empty());
    EXPECT_FALSE(manager.hasUnviewedEntries);
    const KVTGameWonResult best = Won(500);
    const auto results = manager.UpdateLeaderboardsForGameWonResult(1, &best);
    ASSERT_EQ(results.size(), 3u) << "week, month and all time";
    EXPECT_EQ(results[0].rank, 1);
    EXPECT_EQ(results[0].timeScope, Scope::Week);
    EXPECT_TRUE(manager.hasUnviewedEntries);
    const KVTGameWonResult low = Won(1);
    EXPECT_TRUE(manager.UpdateLeaderboardsForGameWonResult(1, &low).empty())
        << "rank 12 reports nothing";
    EXPECT_TRUE(manager.UpdateLeaderboardsForGameWonResult(1, nullptr).empty());
    EXPECT_TRUE(manager.UpdateLeaderboardsForGameWonResult(2, &best).empty()) << "no such board";
}

TEST_F(Boards, EqualScoresRankTheLaterFirstAndTrimmingKeepsTenAllTime) {
    Win(100);
    Win(100);
    KVTLocalLeaderboard* all = manager.GetLeaderboard(1, Scope::AllTime);
    // Both scores are 100, so the date decides: the second win, 86.4 seconds younger, stands
    // first.
    EXPECT_GT(all->entries[0].date, all->entries[1].date);
    for (int i = 0; i < 10; ++i) Win(200 + i);
    EXPECT_EQ(all->Count(), 12u);
    KVT::Common::KVTDictionaryStorage store;
    // Saving trims the manager's own boards, so `all` sees the cut from 12 to 10 without being
    // fetched again.
    manager.SaveMyData(store);
    EXPECT_EQ(all->Count(), 10u) << "trimmed at save";
    EXPECT_EQ(store.GetInt("AllTimeLeaderboard_1_NumEntries", -1), 10);
    // A key is built from the scope, the board id, the entry's index and the field, so `_1_9.Date`
    // is the date of board 1's tenth entry.
    EXPECT_TRUE(store.HasKey("WeeklyLeaderboard_1_0.Score"));
    EXPECT_TRUE(store.HasKey("MonthlyLeaderboard_1_9.Date"));
    EXPECT_TRUE(store.HasKey("HasUnviewedLocalLeaderboardEntries"));
    EXPECT_EQ(all->operator[](-1), nullptr);
    EXPECT_EQ(all->operator[](10), nullptr);
}

TEST_F(Boards, WeeklyAndMonthlyEntriesExpireAtTheirAge) {
    KVTLocalLeaderboard* week = manager.GetLeaderboard(1, Scope::Week);
    KVTLocalLeaderboard* month = manager.GetLeaderboard(1, Scope::Month);
    // Kept because Win moves the clock on after dating the entry; the ages below count from the
    // entry's own date.
    const DateTime start = clock;
    Win(10);
    clock = start.AddDays(7);
    week->ClearExtraEntries();
    month->ClearExtraEntries();
    EXPECT_EQ(week->Count(), 0u) << "exactly 7 days old";
    EXPECT_EQ(month->Count(), 1u);
    clock = start.AddDays(30);
    month->ClearExtraEntries();
    EXPECT_EQ(month->Count(), 0u);
}

TEST_F(Boards, LoadingTwiceAddsNothingAndAMissingFieldReadsAsItsDefault) {
    for (int i = 0; i < 3; ++i) Win(10 * (i + 1));
    // Set by hand, since three wins leave the flag false and the check after loading would then
    // prove nothing.
    manager.hasUnviewedEntries = true;
    KVT::Common::KVTDictionaryStorage store;
    manager.SaveMyData(store);
    // Damage the middle entry of the all-time board.
    KVT::Common::KVTDictionaryStorage damaged = store;
    // The scores 10, 20 and 30 are stored highest first, so index 1 is the 20.
    damaged.DeleteKey("AllTimeLeaderboard_1_1.Date");

    KVTLocalLeaderboardsManager loaded;
    loaded.RegisterLeaderboard(1);
    loaded.LoadMyData(damaged);
    loaded.LoadMyData(damaged);
    EXPECT_TRUE(loaded.hasUnviewedEntries);
    EXPECT_EQ(loaded.GetLeaderboard(1, Scope::Week)->Count(), 3u) << "no duplicates";
    const KVTLocalLeaderboard* all = loaded.GetLeaderboard(1, Scope::AllTime);
    ASSERT_EQ(all->Count(), 3u) << "every stored index is read";
    EXPECT_EQ(all->entries[0].score, 30);
    EXPECT_EQ(all->entries[1].score, 20);
    EXPECT_EQ(all->entries[1].date, DateTime::MinValue()) << "the missing date";
    EXPECT_EQ(all->entries[2].score, 10);
    // The 30 was the third win, 2 x 86.4 = 172.8 seconds after midnight, printed as 00:02:52 with
    // the fraction dropped.
    EXPECT_EQ(all->entries[0].ToString(),
              "<[Date]: 2026-12-01 00:02:52 | [Score]: 30 | [Time]: 60 | [Moves]: 10>");

    KVTLocalLeaderboardsManager none;  // no board registered: only the flag
    KVT::Common::KVTDictionaryStorage out;
    none.SaveMyData(out);
    EXPECT_TRUE(out.HasKey("HasUnviewedLocalLeaderboardEntries"));
    EXPECT_EQ(none.GetLeaderboard(1, Scope::Week), nullptr);
}

}  // namespace
