/*
 * Checks what a dynamic event remembers between sessions: the progress of a running event, the
 * archive of a completed one, and the history that files completed archives by date. The storage
 * tests save to a key store, load into a fresh object and compare; the merge tests change the
 * object they are called on and take the argument as the cloud side. A first test covers the
 * definition's widget templates, results banner and league tier lock.
 */
#include <gtest/gtest.h>

#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace TBX::DynamicEvent::Testing {
namespace {

using KVT::Common::KVTDictionaryStorage;

DateTime May(int day) {
    return DateTime(2026, 5, day, 0, 0, 0);
}

// The points differ between archives so that a check after a merge can tell which object survived;
// engaged is passed as false where the merge has to change it.
std::shared_ptr<TestCompletedArchive> Completed(int day, int points, bool engaged = true) {
    auto archive = std::make_shared<TestCompletedArchive>(May(day));
    archive->points = points;
    archive->engagedWithEvent = engaged;
    return archive;
}

TEST(DynamicEventDefinition, WidgetTemplatesBannerAndTierLock) {
    TestDefinition definition;
    // A listed place can still answer nullopt, as MENU does, just like HUB, which isn't listed.
    definition.prefabLocationPairs = {{"PLAYFIELD", "Test/PlayfieldWidget"}, {"MENU", ""}};
    EXPECT_EQ(definition.GetPrefabForLocationStringIfAny("PLAYFIELD"), "Test/PlayfieldWidget");
    EXPECT_EQ(definition.GetPrefabForLocationStringIfAny("MENU"), std::nullopt);
    EXPECT_EQ(definition.GetPrefabForLocationStringIfAny("HUB"), std::nullopt);
    EXPECT_EQ(definition.GetResultsBannerIfSupported(), std::nullopt);
    definition.resultsBannerControllerAsset = "Test/Banner";
    EXPECT_EQ(definition.GetResultsBannerIfSupported(), "Test/Banner");

    // Without leagues nothing is locked.
    EXPECT_FALSE(definition.IsEventLockedForAppUser());
    struct Case {
        bool available;
        int tier;
        bool locked;
    };
    for (const Case c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        // The definition gets no reference to this fake: its existence alone lets the lock check
        // find leagues. With leagues available, tier 0 is locked and tier 1 is not; with leagues
        // unavailable, tier 0 isn't locked either.
        LeaguesTest::FakeLeaguesManager<> leagues;
        leagues.available = c.available;
        leagues.tier = c.tier;
        EXPECT_EQ(definition.IsEventLockedForAppUser(), c.locked) << c.tier;
    }
}

TEST(DynamicEventArchives, ProgressArchiveStoresOnlySetDatesAndMergesByItsRules) {
    TestProgressArchive archive;
    archive.scheduledStartDate = May(1);
    archive.scheduledEndDate = May(2);
    KVTDictionaryStorage store;
    archive.SaveMyData(store);
    EXPECT_TRUE(store.HasKey("START_DATE"));
    EXPECT_FALSE(store.HasKey("VIEWED_FINISHED_EVENT"));
    // The flag was not set on the archive, yet its key is written: leaving out unset values
    // applies to the dates here, not to this bool.
    EXPECT_TRUE(store.HasKey("HAS_VIEWED_EVENT_HUB"));
    TestProgressArchive loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.scheduledEndDate, May(2));
    EXPECT_EQ(loaded.viewedFinishedEvent, DateTime());

    TestProgressArchive local, cloud;
    local.viewedFinishedEvent = May(3);
    cloud.scheduledStartDate = May(4);
    cloud.viewedFinishedEvent = May(5);
    cloud.hasViewedEventHub = true;
    local.MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(local.scheduledStartDate, May(4));
    // The local date stays although the cloud's is later, 3 May against 5 May; the cloud fills in
    // a date the local side lacks, as with the start date above.
    EXPECT_EQ(local.viewedFinishedEvent, May(3));
    EXPECT_TRUE(local.hasViewedEventHub);
    TestProgressArchive unseen;
    unseen.MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(unseen.viewedFinishedEvent, May(5));
}

TEST(DynamicEventArchives, CompletedArchiveWithoutTheEngagedKeyLoadsAsEngaged) {
    KVTDictionaryStorage store;
    // Storage with a completion date but no engaged key loads as engaged, so such an entry isn't
    // taken for an event the player ignored.
    store.SetDateTime("DATE_COMPLETED", May(7));
    TestCompletedArchive archive;
    archive.LoadMyData(store);
    EXPECT_TRUE(archive.engagedWithEvent);
    EXPECT_EQ(archive.dateCompleted(), May(7));
    TestCompletedArchive other(May(7));
    other.engagedWithEvent = false;
    other.MergeNewDataFromCloud(archive);
    EXPECT_TRUE(other.engagedWithEvent);
}

TEST(DynamicEventArchives, HistoryRoundTripsAndStopsAtTheFirstGap) {
    TestHistory history(nullptr);
    // Put in the order 3, 1, 2 to show that entries are numbered by date: Entry_0 is 1 May,
    // whatever was added first.
    for (int day : {3, 1, 2}) history.Put(Completed(day, day * 10));
    KVTDictionaryStorage store;
    history.SaveMyData(store);
    EXPECT_EQ(store.GetInt("NumEntries", 0), 3);
    EXPECT_EQ(store.GetDateTime("Entry_0_DATE_COMPLETED", DateTime()), May(1));
    EXPECT_TRUE(store.GetBool("Entry_2", false));

    TestHistory loaded(nullptr);
    loaded.LoadMyData(store);
    ASSERT_EQ(loaded.completedArchives.size(), 3u);
    EXPECT_EQ(static_cast<TestCompletedArchive&>(*loaded.completedArchives.at(May(2))).points, 20);

    TestHistory refusing(nullptr);
    refusing.makesArchives = false;
    refusing.LoadMyData(store);
    EXPECT_FALSE(refusing.HasContent());

    // NumEntries still says 3 and entry 2 is intact, but loading ends at the missing marker, so 1
    // May is kept and 3 May is not reached.
    store.DeleteKey("Entry_1");
    TestHistory gap(nullptr);
    gap.LoadMyData(store);
    ASSERT_EQ(gap.completedArchives.size(), 1u);
    EXPECT_TRUE(gap.completedArchives.count(May(1)));
}

TEST(DynamicEventArchives, HistoryMergeMergesEqualDatesAndAdoptsTheMissingOnes) {
    TestHistory local(nullptr), cloud(nullptr);
    local.Put(Completed(1, 1));
    local.Put(Completed(3, 3, false));
    cloud.Put(Completed(2, 2));
    cloud.Put(Completed(3, 30, true));
    cloud.Put(Completed(4, 4));
    local.MergeNewDataFromCloud(cloud);
    std::vector<DateTime> dates;
    for (const auto& [date, archive] : local.completedArchives) dates.push_back(date);
    EXPECT_EQ(dates, (std::vector<DateTime>{May(1), May(2), May(3), May(4)}));
    // 3 May merged into the local archive (engaged from the cloud, local points kept).
    auto& third = static_cast<TestCompletedArchive&>(*local.completedArchives.at(May(3)));
    EXPECT_TRUE(third.engagedWithEvent);
    EXPECT_EQ(third.points, 3);
    // Pointer equality: the archive of 4 May is shared with the cloud history, not copied, so a
    // later change through either one shows in both.
    EXPECT_EQ(local.completedArchives.at(May(4)), cloud.completedArchives.at(May(4)));
}

}  // namespace
}  // namespace TBX::DynamicEvent::Testing
