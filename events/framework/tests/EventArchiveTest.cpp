// Archives and a kind's archive collection: recording and replacing by
// rank, the year and date queries, the viewable years, and the stored keys
// with bad stored input left out.
#include <gtest/gtest.h>

#include "events/framework/tests/EventFrameworkFixture.h"

namespace KVT::Events::Testing {
namespace {

class EventArchiveTest : public EventFrameworkFixture {
protected:
    // Makes an archive by copying a live instance's data, always from the first definition.
    // Progress 2 gives a completed archive and 0 an uncompleted one.
    std::shared_ptr<TestArchive> Archive(int id, DateTime start, DateTime end, bool completed) {
        TestInstance e(definitions->eventDefinitions[0], 2);
        e.SetEventStartTime(start);
        e.SetEventEndTime(end);
        e.SetEventProgress(completed ? 2 : 0);
        auto a = archives.CreatEventArchive();
        a->SetData(e);
        if (id != 11) {
            // Same times, another definition: a different event.
            Common::KVTDictionaryStorage s;
            // The definition id is changed by way of storage: the archive is saved, one key is
            // overwritten and the same archive loads everything again, so its times and completion
            // stay as they were.
            a->SaveMyData(s);
            s.SetInt("EventDefinition", id);
            a->LoadMyData(s);
        }
        return a;
    }
    // The name given here becomes the front part of each stored key, as in KindNumArchives.
    TestArchives archives{"Kind"};
    DateTime jan = DateTime(2026, 1, 5, 0, 0, 0);
};

TEST_F(EventArchiveTest, RecordingAddsNewEventsAndReplacesOnlyByABetterRecord) {
    EXPECT_TRUE(archives.AddOrUpdateEventArchive(Archive(11, jan, jan.AddDays(7), false)));
    EXPECT_TRUE(archives.AddOrUpdateEventArchive(Archive(12, jan, jan.AddDays(7), false)));
    // Equal rank: dropped.
    EXPECT_FALSE(archives.AddOrUpdateEventArchive(Archive(11, jan, jan.AddDays(7), false)));
    // Completed beats uncompleted, at the same place.
    auto done = Archive(11, jan, jan.AddDays(7), true);
    EXPECT_TRUE(archives.AddOrUpdateEventArchive(done));
    ASSERT_EQ(archives.GetEventArchives().size(), 2u);
    // The better record takes over place 0 as the very object passed in; it is not appended, and
    // the size stays at 2.
    EXPECT_EQ(archives.GetEventArchives()[0], done);
    // Never the other way round.
    EXPECT_FALSE(archives.AddOrUpdateEventArchive(Archive(11, jan, jan.AddDays(7), false)));
    EXPECT_TRUE(archives.GetEventArchives()[0]->eventCompleted());
    // One tick apart is another event.
    EXPECT_TRUE(
        archives.AddOrUpdateEventArchive(Archive(11, jan, jan.AddDays(7).AddTicks(1), false)));
    // Three archives are held by now, and only the one at place 0 is completed.
    EXPECT_EQ(archives.GetTotalNumCompletedEvents(), 1);
}

TEST_F(EventArchiveTest, YearAndDateQueriesUseTheStartYearAndIncludeBothEnds) {
    const DateTime dec = DateTime(2025, 12, 28, 0, 0, 0), endJan = DateTime(2026, 1, 3, 0, 0, 0);
    archives.AddOrUpdateEventArchive(Archive(11, dec, endJan, false));
    // The event runs from 28 December 2025 to 3 January 2026 and belongs to 2025 alone. Of the
    // date asked for, only the year matters, as June lies far outside the event.
    EXPECT_EQ(archives.GetEventArchivesForYear(DateTime(2025, 6, 1)).size(), 1u);
    EXPECT_TRUE(archives.GetEventArchivesForYear(DateTime(2026, 6, 1)).empty());
    for (DateTime d : {dec, endJan, dec.AddDays(2)})
        EXPECT_EQ(archives.GetEventArchivesForDate(d).size(), 1u) << d.Ticks();
    // The end itself still matched above; a single tick later no longer does.
    EXPECT_TRUE(archives.GetEventArchivesForDate(endJan.AddTicks(1)).empty());
}

TEST_F(EventArchiveTest, TheOldestViewableYearIsTheEarliestArchivesYearButNeverAfterNow) {
    clock.Set(DateTime(2026, 6, 10, 12, 0, 0));
    EXPECT_EQ(archives.GetOldestViewableYear(clock.Now()), DateTime(2026, 1, 1));
    // There are no archives yet, and the year asked for lies after the clock's June 2026, so the
    // clock's own time comes back, not the first of a January.
    EXPECT_EQ(archives.GetOldestViewableYear(DateTime(2027, 3, 1)), clock.Now());
    archives.AddOrUpdateEventArchive(
        Archive(11, DateTime(2026, 3, 2), DateTime(2026, 3, 9), false));
    // The older archive is added second, so the oldest year has to be found by start time and not
    // by place in the list.
    archives.AddOrUpdateEventArchive(
        Archive(12, DateTime(2024, 5, 6), DateTime(2024, 5, 13), false));
    EXPECT_EQ(archives.GetOldestViewableYear(clock.Now()), DateTime(2024, 1, 1));
    // The newest year follows the date passed in, even though the latest archive starts in 2026.
    EXPECT_EQ(archives.GetNewestViewableYear(DateTime(2030, 1, 1)), DateTime(2030, 1, 1));
}

TEST_F(EventArchiveTest, SavedArchivesComeBackInOrderUnderTheKindPrefix) {
    for (int id : {11, 12, 13})
        archives.AddOrUpdateEventArchive(Archive(id, jan, jan.AddDays(7), id == 12));
    // The reward is earned after the archive was recorded, and saving still picks it up, because
    // the collection hands out the archive it holds and not a copy.
    static_cast<TestRewardsStatus*>(archives.GetEventArchives()[0]->rewardsStatus())->Earn(3);
    Common::KVTDictionaryStorage store;
    archives.SaveMyData(store);
    EXPECT_EQ(store.GetInt("KindNumArchives", -1), 3);
    // Keys join the kind, the place in the list and the field, so place 2 is the third archive,
    // with id 13. The reward state adds a part of its own, Rewards_, before its field.
    EXPECT_EQ(store.GetInt("KindArchive_2EventDefinition", -1), 13);
    EXPECT_EQ(store.GetDateTime("KindArchive_0StartTime", DateTime()), jan);
    EXPECT_EQ(store.GetInt("KindArchive_0Rewards_Value", -1), 3);
    TestArchives loaded("Kind");
    loaded.LoadMyData(store);
    ASSERT_EQ(loaded.GetEventArchives().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loaded.GetEventArchives()[i]->eventDefinitionId(), 11 + i);
    EXPECT_TRUE(loaded.GetEventArchives()[1]->eventCompleted());
    // The count is 1 and not the 3 that was earned with, as only one archive has a reward.
    EXPECT_EQ(loaded.GetNumRewardsEarned(), 1);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(EventArchiveTest, StoredCountsBeyondTheEntriesAndArchivesWithoutTimesAreLeftOut) {
    Common::KVTDictionaryStorage store;
    archives.AddOrUpdateEventArchive(Archive(11, jan, jan.AddDays(7), false));
    archives.AddOrUpdateEventArchive(Archive(12, jan, jan.AddDays(7), false));
    archives.SaveMyData(store);
    // The count now claims far more entries than the two that exist, so loading has to go by what
    // is stored.
    store.SetInt("KindNumArchives", 2'000'000'000);
    // A default DateTime stands for a time that was never set, which makes entry 0 unusable while
    // its other keys remain.
    store.SetDateTime("KindArchive_0EndTime", DateTime());
    TestArchives loaded("Kind");
    loaded.LoadMyData(store);
    ASSERT_EQ(loaded.GetEventArchives().size(), 1u);
    // Entry 1 survives and moves up to place 0, so a place in the loaded list need not match the
    // stored index.
    EXPECT_EQ(loaded.GetEventArchives()[0]->eventDefinitionId(), 12);
    EXPECT_TRUE(log.Contains("entry 0 is left out"));
    // The 2 in the message still includes entry 0, which is left out for its missing time and not
    // for the count.
    EXPECT_TRUE(log.Contains("2000000000 entries listed, 2 stored"));
}

}  // namespace
}  // namespace KVT::Events::Testing
