// The one-time takeover of the weekly events' archives: past weeks become
// holiday archives (completed weeks full, travel weeks with the legacy
// badge), the running week moves into the active event, a weekly deal in
// progress is replaced, and the tutorial survives only without weekly deals.
#include <gtest/gtest.h>

#include "events/holiday/tests/HolidayFixture.h"
#include "events/weekly/KVTWeeklyEventsManager.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using Status = KVTHolidayEventBadgeStatus;

// Each test gets its own weekly manager with whatever archives it adds. Weeks, and any deal in
// progress, must be set up before Place(), because the tests expect the migration to be finished
// as soon as it returns.
class HolidayMigrationTest : public HolidayFixture {
protected:
    // Adds one archived week that ends seven days after its start. The deal count matters for
    // unfinished weeks, where it becomes the holiday progress; the defaults describe a holiday
    // week without a badge.
    void Week(std::int32_t weeklyId, DateTime start, std::int32_t deals, bool completed,
              KVTWeeklyEventType type = KVTWeeklyEventType::HOLIDAY,
              KVTWeeklyEventBadgeStatus badge = KVTWeeklyEventBadgeStatus::NONE) {
        KVTWeeklyEventsWeekArchive w;
        w.definitionId = weeklyId;
        w.startDate = start;
        w.endDate = start.AddDays(7);
        w.dealsCompleted = deals;
        w.hasBeenCompleted = completed;
        w.eventType = type;
        w.badgeEarnedStatus = badge;
        weekly->archives.weekArchives.push_back(w);
    }
    // Owned by the test, so resetting it before Place() gives the case without a weekly manager.
    std::unique_ptr<KVTWeeklyEventsManager> weekly = std::make_unique<KVTWeeklyEventsManager>();
};

TEST_F(HolidayMigrationTest, PastWeeksBecomeArchivesAndTheRunningWeekMovesIntoTheEvent) {
    // Weekly id 100 maps to holiday id 101. Only 3 deals are recorded, so a progress of 50 further
    // down can come only from the completed flag, not from the count.
    Week(100, DateTime(2023, 12, 24), 3, true, KVTWeeklyEventType::TRAVEL,
         static_cast<KVTWeeklyEventBadgeStatus>(2));
    // Becomes holiday 102. It is not completed, so its 4 deals carry over unchanged as progress 4.
    Week(101, DateTime(2023, 12, 31), 4, false);
    Week(555, DateTime(2023, 12, 17), 2, false);  // no holiday twin: skipped
    // The running week: weekly id + 1 is the active holiday definition.
    Week(20240106, DateTime(2024, 1, 7), 6, false, KVTWeeklyEventType::HOLIDAY,
         static_cast<KVTWeeklyEventBadgeStatus>(1));
    auto& m = Place();
    EXPECT_TRUE(m.hasMigratedFromWeeklyEvents);
    const auto& archives = m.holidayEventArchiveCollection()->GetEventArchivesTyped();
    // Four weeks went in: 555 is skipped and the running week goes to the active event, which
    // leaves 101 and 102.
    ASSERT_EQ(archives.size(), 2u);
    const auto byId = [&archives](std::int32_t id) {
        for (const auto& a : archives)
            if (a->eventDefinitionId() == id) return a;
        // An empty pointer marks a missing archive; the assertion after the lambda stops the test
        // before one is dereferenced.
        return std::shared_ptr<KVTHolidayEventArchive>();
    };
    ASSERT_TRUE(byId(101) && byId(102));
    EXPECT_EQ(byId(101)->eventProgress, 50);  // completed: a new instance's 50 levels
    EXPECT_EQ(byId(101)->rewardsStatusTyped()->badgeStatus, Status::SecondBadge);
    EXPECT_TRUE(byId(101)->rewardsStatusTyped()->useLegacyTravelBadge);
    EXPECT_EQ(byId(102)->eventProgress, 4);
    EXPECT_FALSE(byId(102)->rewardsStatusTyped()->useLegacyTravelBadge);
    EXPECT_EQ(Count("no holiday definition with id 556"), 1);

    const auto active = m.activeEvent();
    // The 6 deals become the progress, and the event also counts as attempted with its start popup
    // seen, so the player is not introduced to it again.
    EXPECT_EQ(active->GetEventProgress(), 6);
    EXPECT_TRUE(active->HasSeenEventStartedPopup());
    EXPECT_TRUE(active->HasEventBeenAttempted());
    EXPECT_EQ(active->rewardsStatusTyped()->badgeStatus, Status::FirstBadge);
    EXPECT_EQ(m.currentDealObjective()->dealNumber, 1006);  // level 7, tutorial over
    EXPECT_FALSE(m.tutorialsAreActive);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "lockoutRemoved"), 1);

    // Once only: a second manager that loads the flag migrates nothing.
    Common::KVTDictionaryStorage store;
    m.SaveMyData(store);
    // Swaps in a week the first migration never saw, so a second run would have new input to work
    // on.
    weekly->archives.weekArchives.clear();
    Week(102, DateTime(2023, 11, 5), 1, false);
    // Place(false) leaves the first update to the test, so the stored flag can be loaded before
    // DoFirstUpdate() decides about migrating.
    auto& again = Place(false);
    again.LoadMyData(store);
    again.DoFirstUpdate();
    EXPECT_EQ(again.holidayEventArchiveCollection()->GetEventArchivesTyped().size(), 2u);
}

TEST_F(HolidayMigrationTest, APlayerWithoutWeeklyDealsKeepsTheTutorial) {
    // A past week exists but holds 0 deals, so it is the deals, not the mere presence of an
    // archive, that end the tutorial.
    Week(101, DateTime(2023, 12, 31), 0, false);
    auto& m = Place();
    EXPECT_TRUE(m.tutorialsAreActive);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "lockoutRemoved"), 0);
    EXPECT_EQ(m.currentDealObjective()->dealNumber, 500);
}

TEST_F(HolidayMigrationTest, AWeeklyDealInProgressIsReplaced) {
    deal = std::make_unique<TestDeal>(Common::KVTDealBase::Type::WeeklyEvent);
    auto& m = Place();
    EXPECT_TRUE(m.HasReplacedWeeklyEventsDealAfterMigration());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "noInterstitial"), calls.end());
    EXPECT_EQ(deal->type, Common::KVTDealBase::Type::HolidayEvent);
    // The replaced mark stays set until it is cleared explicitly; reading it does not reset it.
    m.ClearReplacedWeeklyEventsDealAfterMigration();
    EXPECT_FALSE(m.HasReplacedWeeklyEventsDealAfterMigration());
}

TEST_F(HolidayMigrationTest, NoWeeklyManagerNoMigration) {
    weekly.reset();
    auto& m = Place();
    // The migrated flag is still false here, so the missing weekly manager alone is enough to rule
    // the migration out.
    EXPECT_FALSE(m.NeedsToMigrateDataFromWeeklyEvents());
    EXPECT_FALSE(m.hasMigratedFromWeeklyEvents);
    EXPECT_TRUE(m.tutorialsAreActive);
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
