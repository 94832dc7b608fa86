// The framework store: unset markers, averages, recent values, saturation,
// refused stored values, resets and the cloud merge.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/statistics/KVTStatistics.h"

namespace {

using namespace KVT::Stats;
using KVT::Common::KVTDictionaryStorage;

// Builds one record of each kind under the keys used throughout these tests. The list owns its
// records, so each store needs a fresh call; a second store built this way has the same keys and
// can load what the first one saved.
KVTStatistics::RecordList Records() {
    KVTStatistics::RecordList list;
    list.push_back(std::make_unique<CumulativeRecord>("c"));
    list.push_back(std::make_unique<MaximumRecord>("max"));
    list.push_back(std::make_unique<MinimumRecord>("min"));
    list.push_back(std::make_unique<AverageRecord>("avg"));
    list.push_back(std::make_unique<IntRecord>("delta", KVT::Common::MergeStrategy::Delta));
    list.push_back(std::make_unique<IntRecord>("sel", KVT::Common::MergeStrategy::Selection));
    list.push_back(std::make_unique<RecentValuesRecord>("recent", 3));
    return list;
}

TEST(KVTStatistics, UnsetMarkersReadZeroAndSurviveReload) {
    KVTStatistics stats(Records());
    KVTDictionaryStorage store;
    stats.SaveMyData(store);
    // An unset maximum is stored as the lowest int and an unset minimum as the highest. The
    // fallback 0 differs from both, so a missing key would fail the check.
    EXPECT_EQ(store.GetInt("KVTStat.max", 0), kIntMin);
    EXPECT_EQ(store.GetInt("KVTStat.min", 0), kIntMax);
    // The fallback 7 proves that a 0 was really written.
    EXPECT_EQ(store.GetInt("KVTStat.c", 7), 0);
    // Averages and recent values have no marker: without data they write no key at all.
    EXPECT_FALSE(store.HasKey("KVTStat.avgSum"));
    EXPECT_FALSE(store.HasKey("KVTStat.recentNUM_VALUES_SAVED"));
    KVTStatistics reloaded(Records());
    reloaded.LoadMyData(store);
    EXPECT_FALSE(reloaded.GetMaximumRecord("max")->HasValidData());
    EXPECT_EQ(reloaded.GetMaximumRecord("max")->value(), 0);
    EXPECT_FALSE(reloaded.GetMinimumRecord("min")->HasValidData());
    // A stored 0 is not a marker, so an untouched cumulative record comes back as holding data,
    // unlike the maximum and minimum.
    EXPECT_TRUE(reloaded.GetCumulativeRecord("c")->HasValidData());
    // A cumulative update by 0 marks data.
    EXPECT_EQ(stats.UpdateCumulativeRecord(0, {"c", "missing", "max"}),
              (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_TRUE(stats.GetCumulativeRecord("c")->HasValidData());
}

TEST(KVTStatistics, LookupsByKind) {
    KVTStatistics stats(Records());
    // This key is not in Records(), so the store must supply the record itself.
    EXPECT_NE(stats.GetCumulativeRecord("LifetimeRVWatched"), nullptr);
    // The typed lookups answer null for a record of another kind, just as for an unknown key,
    // while GetSingleIntRecord also accepts a maximum.
    EXPECT_EQ(stats.GetCumulativeRecord("max"), nullptr);
    EXPECT_NE(stats.GetSingleIntRecord("max"), nullptr);
    EXPECT_EQ(stats.GetIntRecord("c"), nullptr);
    EXPECT_EQ(stats.GetRecord("nope"), nullptr);
    // The first value sets both unset records. Next, 4 is below the maximum 5 and is refused
    // there, but it lowers the minimum from 5.
    EXPECT_EQ(stats.UpdateMinMaxRecord(5, {"max", "min"}), (std::vector<bool>{true, true}));
    EXPECT_EQ(stats.UpdateMinMaxRecord(4, {"max", "min"}), (std::vector<bool>{false, true}));
    stats.CopyRecord("max", "nope");  // logs, changes nothing
    // Copying works across kinds: the cumulative record takes over the maximum's 5.
    stats.CopyRecord("max", "c");
    EXPECT_EQ(stats.GetCumulativeRecord("c")->value(), 5);
}

TEST(KVTStatistics, AveragesRoundHalfToEven) {
    struct Case {
        std::vector<int> values;
        float average;
        int rounded;
    };
    // The halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The average
    // 5/3 rounds normally to 2, and an empty record must give 0 rather than divide by its count.
    for (const Case& c : {Case{{2, 3}, 2.5f, 2}, Case{{3, 4}, 3.5f, 4}, Case{{-2, -3}, -2.5f, -2},
                          Case{{1, 2, 2}, 5.0f / 3, 2}, Case{{}, 0.0f, 0}}) {
        AverageRecord r("a");
        for (int v : c.values) r.Update(v);
        EXPECT_FLOAT_EQ(r.value(), c.average);
        EXPECT_EQ(r.intValue(), c.rounded);
    }
}

TEST(KVTStatistics, RecentValuesKeepTheNewest) {
    RecentValuesRecord r("r", 3);
    // Five updates go into a window of three, so 1 and 2 drop out and 3 + 4 + 5 = 12 remains, with
    // an average of 4.
    for (int v : {1, 2, 3, 4, 5}) r.Update(v);
    EXPECT_EQ(r.value(), 12);
    EXPECT_FLOAT_EQ(r.averageValue(), 4.0f);
    EXPECT_EQ(r.GetValues(), (std::vector<std::int32_t>{3, 4, 5}));
    // The round trip has to keep the order as well as the values, since the oldest entry is the
    // first to be dropped.
    KVTDictionaryStorage store;
    r.SaveMyData(store);
    RecentValuesRecord back("r", 3);
    back.LoadMyData(store);
    EXPECT_EQ(back.GetValues(), r.GetValues());
}

TEST(KVTStatistics, TotalsSaturateBeforeTheMarkers) {
    CumulativeRecord c("c");
    // The sum would pass the int range. It stops at kIntMax - 1 because kIntMax itself marks an
    // unset minimum.
    c.Update(kIntMax - 5);
    c.Update(100);
    EXPECT_EQ(c.value(), kIntMax - 1);  // not the marker, not wrapped
    // The first call brings the total from kIntMax - 1 to -2; the second would go below the range
    // and stops one above kIntMin, the marker of an unset maximum.
    c.Update(kIntMin);
    c.Update(kIntMin);
    EXPECT_EQ(c.value(), kIntMin + 1);
    AverageRecord a("a");
    // The average's sum is 64 bits wide and has no marker to avoid, so adding 10 to the largest
    // value less 1 ends at the very limit.
    a.Combine(std::numeric_limits<std::int64_t>::max() - 1, 1);
    a.Update(10);
    EXPECT_EQ(a.GetSum(), std::numeric_limits<std::int64_t>::max());
    // A wrapped sum would have made the average negative.
    EXPECT_GT(a.value(), 0.0f);
}

TEST(KVTStatistics, MalformedStoredValuesAreRefusedOneByOne) {
    KVTDictionaryStorage store;
    store.SetLong("KVTStat.avgSum", 10);
    // A negative count spoils the whole average, even though the stored sum is fine.
    store.SetInt("KVTStat.avgCount", -4);
    // An absurd list length must leave the list empty rather than make the load ask for about a
    // billion entries.
    store.SetInt("KVTStat.recentNUM_VALUES_SAVED", 1 << 30);
    store.SetString("KVTStat.c", "text");  // another kind: the default 0
    store.SetInt("KVTStat.max", 9);
    KVTStatistics stats(Records());
    stats.LoadMyData(store);
    EXPECT_FALSE(stats.GetAverageRecord("avg")->HasValidData());
    EXPECT_TRUE(stats.GetRecentValuesRecord("recent")->GetValues().empty());
    EXPECT_EQ(stats.GetCumulativeRecord("c")->value(), 0);
    // The good value still loads: one bad entry does not discard its neighbours.
    EXPECT_EQ(stats.GetMaximumRecord("max")->value(), 9);
}

// GoogleTest builds a new fixture for each test, so the records and both stores start out fresh.
// The previous store holds the baseline that is subtracted from the cloud's totals.
struct MergeFixture : ::testing::Test {
    KVTStatistics local{Records()};
    KVTDictionaryStorage cloud, previous;
};

TEST_F(MergeFixture, RecordsMergeByKind) {
    local.GetCumulativeRecord("c")->Update(10);
    local.GetMaximumRecord("max")->Update(4);
    local.GetAverageRecord("avg")->Update(2);
    local.GetIntRecord("delta")->Update(10);
    local.GetIntRecord("sel")->Update(1);
    cloud.SetInt("KVTStat.c", 7);
    previous.SetInt("KVTStat.c", 5);
    cloud.SetInt("KVTStat.max", 9);
    cloud.SetInt("KVTStat.min", 3);
    cloud.SetLong("KVTStat.avgSum", 14);
    cloud.SetInt("KVTStat.avgCount", 3);
    previous.SetLong("KVTStat.avgSum", 4);
    previous.SetInt("KVTStat.avgCount", 1);
    cloud.SetInt("KVTStat.delta", 8);
    previous.SetInt("KVTStat.delta", 5);
    cloud.SetInt("KVTStat.sel", 6);
    previous.SetInt("KVTStat.sel", 2);
    local.MergeNewDataFromCloud(cloud, &previous);
    // Totals gain what the cloud added since the baseline: 10 + 7 - 5 = 12.
    EXPECT_EQ(local.GetCumulativeRecord("c")->value(), 12);
    EXPECT_EQ(local.GetMaximumRecord("max")->value(), 9);
    // The local minimum was never set, so its marker must not compete with the cloud's 3.
    EXPECT_EQ(local.GetMinimumRecord("min")->value(), 3);
    // Sum and count are merged separately by the same rule: 2 + 14 - 4 = 12 and 1 + 3 - 1 = 3.
    EXPECT_EQ(local.GetAverageRecord("avg")->GetSum(), 12);
    EXPECT_EQ(local.GetAverageRecord("avg")->GetCount(), 3);
    // The delta strategy adds the difference, 10 + 8 - 5 = 13, while the selection strategy below
    // takes the cloud's 6 whole instead of reaching 1 + 6 - 2 = 5.
    EXPECT_EQ(local.GetIntRecord("delta")->value(), 13);
    EXPECT_EQ(local.GetIntRecord("sel")->value(), 6);
}

TEST_F(MergeFixture, FreeTransferTakesTheLargerTotal) {
    struct FreeTransfer : KVTStatistics {
        using KVTStatistics::KVTStatistics;
        bool IsPerformingFreeTransferMerge() const override { return true; }
    } stats(Records());
    stats.GetCumulativeRecord("c")->Update(10);
    cloud.SetInt("KVTStat.c", 7);
    previous.SetInt("KVTStat.c", 5);
    stats.MergeNewDataFromCloud(cloud, &previous);
    // The ordinary rule would give 10 + 7 - 5 = 12; in this mode the larger of 10 and 7 is kept.
    EXPECT_EQ(stats.GetCumulativeRecord("c")->value(), 10);
    // The cloud save says so through the statistics' hook.
    KVTStatistics told(Records());
    told.GetCumulativeRecord("c")->Update(10);
    // The same answer given through the callback instead of an override must lead to the same
    // result.
    told.isPerformingFreeTransferMerge = [] { return true; };
    told.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(told.GetCumulativeRecord("c")->value(), 10);
}

TEST_F(MergeFixture, ResetCountersDecideWhatMerges) {
    // This device reset after the cloud copy: nothing merges.
    local.ResetAllRecords();
    // Two resets put the local counter at 2, ahead of the cloud's 1, so the cloud's 50 dates from
    // before the latest reset and must not return.
    local.ResetAllRecords();  // local counter 2
    local.GetCumulativeRecord("c")->Update(1);
    cloud.SetInt("latestResetRequestCounter", 1);
    cloud.SetInt("KVTStat.c", 50);
    previous.SetInt("latestResetRequestCounter", 1);
    local.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(local.GetCumulativeRecord("c")->value(), 1);
    EXPECT_EQ(local.GetLatestResetRequestCounter(), 2);

    // Another device reset: take the cloud's records.
    KVTStatistics other(Records());
    KVTDictionaryStorage otherStore;
    // This store has already handled reset 2, and the cloud reports reset 3.
    otherStore.SetInt("latestResetRequestCounter", 2);
    otherStore.SetInt("lastResetRequestHandled", 2);
    other.LoadMyData(otherStore);
    other.GetCumulativeRecord("c")->Update(40);
    KVTDictionaryStorage newer;
    newer.SetInt("latestResetRequestCounter", 3);
    newer.SetInt("KVTStat.c", 4);
    other.MergeNewDataFromCloud(newer, &previous);
    // The local 40 is dropped, not added to: the cloud's 4 replaces it, and both counters move up
    // to 3.
    EXPECT_EQ(other.GetCumulativeRecord("c")->value(), 4);
    EXPECT_EQ(other.GetLastResetRequestHandled(), 3);
    EXPECT_EQ(other.GetLatestResetRequestCounter(), 3);
}

TEST_F(MergeFixture, LocalLeaderboardsFollowTheMergeAndTheExport) {
    std::vector<std::string> calls;
    // Each call returns a new set of hooks that write to the same list, so the order of the calls
    // can be checked. The list is captured by reference and must outlive the stores that hold the
    // hooks.
    const auto hooks = [&calls] {
        KVTStatistics::LocalLeaderboards h;
        h.clearAllEntries = [&calls] { calls.push_back("clear"); };
        h.mergeNewDataFromCloud = [&calls](KVT::Common::KVTIStorageReader&,
                                           KVT::Common::KVTIStorageReader* prev) {
            calls.push_back(prev ? "merge with previous" : "merge");
        };
        h.saveFreeToGallionCloudData = [&calls](KVT::Common::KVTIStorageWriter&) {
            calls.push_back("export");
        };
        return h;
    };
    local.SetLocalLeaderboards(hooks());
    // Neither side was reset, so nothing is cleared, and the baseline is handed through to the
    // hook.
    local.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(calls, (std::vector<std::string>{"merge with previous"}));
    // Another device reset: the boards are emptied, then merged.
    calls.clear();
    cloud.SetInt("latestResetRequestCounter", 1);
    // The cloud's counter 1 is ahead of the local 0, which calls for clearing first; the other
    // order would wipe the entries just merged. The null baseline shows up as a plain "merge".
    local.MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "merge"}));
    calls.clear();
    KVTDictionaryStorage exported;
    local.SaveFreeToGallionCloudData(exported);
    EXPECT_EQ(calls, (std::vector<std::string>{"export"}));

    struct Avoiding : KVTStatistics {
        using KVTStatistics::KVTStatistics;
        bool ShouldAvoidLocalLeaderboardMergeSync(KVT::Common::KVTIStorageReader&) override {
            return true;
        }
    };
    Avoiding avoiding(Records());
    avoiding.SetLocalLeaderboards(hooks());
    calls.clear();
    // The cloud still carries reset 1, which is new to this store, so clearing goes ahead although
    // the override blocks the merge.
    avoiding.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear"}));  // emptied, never merged
}

TEST_F(MergeFixture, ServerHostedMergesAddUpTheGameCounters) {
    local.UpdateGameStartedStatistics({}, false);  // 1 started here
    // Despite its name, this key holds the number behind GetNumGamesEverStarted.
    cloud.SetInt("NumGamesEverPlayed", 7);
    previous.SetInt("NumGamesEverPlayed", 5);
    local.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(local.GetNumGamesEverStarted(), 1);  // no server-hosted merge
    // The hook is asked at merge time, so setting it on an existing store is enough. The first
    // merge left the local count alone, so both merges start from the same numbers.
    local.isServerHostedCloudMerging = [] { return true; };
    local.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(local.GetNumGamesEverStarted(), 3);  // 1 + 7 - 5
}

TEST(KVTStatistics, AccountResetClearsCountersAndPrecision) {
    KVTStatistics stats(Records());
    stats.UpdateGameStartedStatistics({}, false);
    stats.ResetAllRecords();
    // ResetAllRecords raises the reset counter; the account reset has to bring it back to 0 along
    // with the game counters.
    stats.ResetPlayerAccountData();
    EXPECT_EQ(stats.GetNumGamesEverStarted(), 0);
    EXPECT_EQ(stats.GetLatestResetRequestCounter(), 0);
    // The two calls sit on either side of the threshold at 5000 games.
    EXPECT_EQ(KVTStatistics::GetWinPercentagePrecisionForGames(4999), 2);
    EXPECT_EQ(KVTStatistics::GetWinPercentagePrecisionForGames(5000), 4);
}

TEST(KVTStatistics, LinkedRecordsReceiveEveryUpdate) {
    CumulativeRecord total("t");
    IntRecord mirror("m");
    MaximumRecord best("b");
    total.AddLinkedIntRecord(mirror);
    total.AddLinkedIntRecord(best);
    total.Update(3);
    total.Update(5);
    EXPECT_EQ(total.value(), 8);
    // A plain IntRecord takes on the last value passed to it, so it ends at 5 and not at 3 + 5.
    EXPECT_EQ(mirror.value(), 5);  // the argument, not the total
    EXPECT_EQ(best.value(), 5);
}

// The social manager's achievement reports, as a fake of its shape.
struct FakeSocial {
    // Null stands for a social manager that does not exist yet; the test sets and clears it.
    static inline FakeSocial* current = nullptr;
    static FakeSocial* instance() { return current; }
    std::vector<std::string> calls;
    void SetAchievementsCompleted(std::int32_t value, const std::vector<std::string>& defs) {
        // The first definition is enough to identify a report, so defs must not be empty here.
        calls.push_back("completed " + std::to_string(value) + " " + defs.front());
    }
    void SetAchievementsProgress(std::int32_t value, const std::vector<std::string>& defs) {
        calls.push_back("progress " + std::to_string(value) + " " + defs.front());
    }
};

TEST(KVTStatistics, AchievementsReportRecordsWithDataWhileTheSocialManagerExists) {
    KVTStatistics stats(Records());
    const std::vector<std::string> defs = {"ach"};
    stats.GetCumulativeRecord("c")->Update(7);
    // With no manager the report is dropped, not kept for later: the expected list holds nothing
    // from this call.
    stats.SetIntStatisticAchievementCompleted<FakeSocial>("c", defs);  // no manager
    FakeSocial social;
    FakeSocial::current = &social;
    stats.SetIntStatisticAchievementCompleted<FakeSocial>("c", defs);
    stats.SetIntStatisticAchievementProgress<FakeSocial>("c", defs);
    stats.SetIntStatisticAchievementProgress<FakeSocial>("max", defs);  // never set: no data
    stats.SetIntStatisticAchievementProgress<FakeSocial>("avg", defs);  // not a single int
    stats.SetIntStatisticAchievementProgress<FakeSocial>("nothing", defs);
    // The pointer refers to a local object and would dangle after the test.
    FakeSocial::current = nullptr;
    EXPECT_EQ(social.calls, (std::vector<std::string>{"completed 7 ach", "progress 7 ach"}));
}

TEST(KVTStatistics, NonEventWinsLeaveOutTheEventsThatExist) {
    struct Won : KVTStatistics {
        using KVTStatistics::KVTStatistics;
        std::int32_t GetNumGamesEverWon() const override { return 10; }
    };
    Won stats(Records());
    EXPECT_EQ(stats.GetNonEventGamesEverWon(), 10);
    // The second function is empty and has to be skipped, since calling an empty std::function
    // throws. The result is 10 - 3 = 7, and with both set 10 - 3 - 2 = 5.
    stats.SetEventDealsCompleted({[] { return 3; }, {}});
    EXPECT_EQ(stats.GetNonEventGamesEverWon(), 7);
    stats.SetEventDealsCompleted({[] { return 3; }, [] { return 2; }});
    EXPECT_EQ(stats.GetNonEventGamesEverWon(), 5);
}

}  // namespace
