// The holiday cloud merge, restore links and reports: a cloud copy ahead
// takes the local deal over, one behind changes only the flags; restore
// links build whole past weeks or nothing; the player data and the
// rewarded-video parameters.
#include <gtest/gtest.h>

#include "events/holiday/tests/HolidayFixture.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using Status = KVTHolidayEventBadgeStatus;

// Checks how a holiday manager takes in state from outside (a saved copy merged into a running
// week, restore parameters, an account reset) and which values it hands out for reports. Each test
// places its manager through the base fixture, which also records the calls and links it triggers.
// The merge tests need two managers in turn: CloudCopy saves the first into a store and destroys
// it, then the test places a second and merges the store into that one.
class HolidayCloudTest : public HolidayFixture {
protected:
    // The manager's save with the active event at `progress`, flags set.
    Common::KVTDictionaryStorage CloudCopy(std::int32_t progress) {
        // This reference dies with the reset below, so the store has to be filled first. Without
        // the reset, the next Place() would construct its manager while this one still lived.
        auto& cloud = Place();
        cloud.activeEvent()->SetEventProgress(progress);
        cloud.activeEvent()->MarkEventAttempted();
        cloud.activeEvent()->MarkEventEndingSoonPopupSeen();
        Common::KVTDictionaryStorage store;
        cloud.SaveMyData(store);
        manager.reset();
        return store;
    }
};

TEST_F(HolidayCloudTest, ACloudCopyAheadTakesOverTheDealInProgress) {
    auto store = CloudCopy(6);
    auto& m = Place();
    // With the tutorials off, objectives come from the normal list, so progress 6 plays deal 1000
    // + 6 = 1006 below.
    m.tutorialsAreActive = false;
    m.activeEvent()->SetEventProgress(5);
    m.DealNextHolidayEventGame();
    m.MergeNewDataFromCloud(store, store);
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 6);
    EXPECT_EQ(m.activeEvent()->rewardsStatusTyped()->badgeStatus, Status::FirstBadge);
    EXPECT_EQ(m.currentDealObjective()->dealNumber, 1006);
    EXPECT_EQ(calls.back(), "clear");
    EXPECT_EQ(links, (std::vector<std::string>{"HolidayEventMerge"}));
    // Only the cloud copy had this flag set, so it must have come over with the merge.
    EXPECT_TRUE(m.activeEvent()->HasSeenEventEndingSoonPopup());
}

TEST_F(HolidayCloudTest, ACloudCopyBehindChangesOnlyTheFlags) {
    auto store = CloudCopy(2);
    auto& m = Place();
    m.activeEvent()->SetEventProgress(5);
    m.MergeNewDataFromCloud(store, store);
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 5);
    EXPECT_TRUE(m.activeEvent()->HasEventBeenAttempted());
    EXPECT_TRUE(m.activeEvent()->HasSeenEventEndingSoonPopup());
    EXPECT_TRUE(links.empty());
}

TEST_F(HolidayCloudTest, RestoreLinksBuildWholePastWeeksOrNothing) {
    clock.Set(DateTime(2024, 1, 8, 12, 0, 0));  // a day after the start
    auto& m = Place();
    struct Case {
        std::string value;
        bool restored;
        std::size_t archives;
    };
    // All cases share one manager, so the rejected values, which expect no archives, must run
    // before "3", whose archives the checks below read.
    for (const auto& c : {Case{"abc", false, 0}, Case{"", false, 0}, Case{"0", false, 0},
                          Case{"-2", false, 0}, Case{"3", true, 3}}) {
        EXPECT_EQ(m.HandleMultiRestoreParameters({{"holiday", c.value}}), c.restored) << c.value;
        EXPECT_EQ(m.holidayEventArchiveCollection()->GetEventArchivesTyped().size(), c.archives);
    }
    EXPECT_FALSE(m.HandleMultiRestoreParameters({{"travel", "3"}}));
    const auto& archives = m.holidayEventArchiveCollection()->GetEventArchivesTyped();
    std::vector<DateTime> starts;
    for (const auto& a : archives) {
        starts.push_back(a->startTime());
        EXPECT_EQ(a->eventProgress, 50);  // a new instance: every one of its 50 levels
        EXPECT_EQ(a->rewardsStatusTyped()->badgeStatus, Status::FifthBadge);
    }
    // Sorted so that the check doesn't depend on the collection's own order.
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<DateTime>{DateTime(2023, 12, 17), DateTime(2023, 12, 24),
                                             DateTime(2023, 12, 31)}));
    // No week before 1 January 2022.
    clock.Set(DateTime(2024, 1, 9));
    // Place() destroys the manager that m and archives refer to, so neither may be used from here
    // on.
    EXPECT_TRUE(Place().HandleMultiRestoreParameters({{"holiday", "1000"}}));
    // The Sundays from 2 January 2022 to 31 December 2023 number 105, however many weeks the link
    // asks for.
    EXPECT_LE(manager->holidayEventArchiveCollection()->GetEventArchivesTyped().size(), 105u);
}

TEST_F(HolidayCloudTest, PlayerDataAndVideoParameters) {
    auto& m = Place();
    m.DealNextHolidayEventGame();
    Common::KVTPlayerData data;
    data["parameter_current_event_type"] = std::string("Other");
    data["parameter_deal_objective_type"] = std::string("Old");
    m.PopulatePlayerData(data);
    EXPECT_EQ(std::get<std::string>(data["parameter_current_event_type"]), "Other");
    // The stale "Old" is overwritten, while "Other" above is kept. The first tutorial objective,
    // deal 500, uses goal 1, hence HolidayGoal1.
    EXPECT_EQ(std::get<std::string>(data["parameter_deal_objective_type"]), "HolidayGoal1");
    EXPECT_EQ(std::get<bool>(data["parameter_is_objective_event_tutorial_deal"]), true);
    EXPECT_EQ(std::get<std::string>(data["parameter_current_event_week"]), "Week 1");
    EXPECT_EQ(std::get<std::string>(data["setting_holiday_event_popup"]), "On");
    m.holidayServices.hasUserSettings = [] { return true; };
    m.holidayServices.eventsEnabled = [] { return false; };
    m.PopulatePlayerData(data);
    EXPECT_EQ(std::get<std::string>(data["setting_holiday_event_popup"]), "Null");

    const auto video = m.GetHolidayEventsRVTreasureData();
    // The definition's key, HOLIDAY_ plus its id 20240107, followed by the year.
    EXPECT_EQ(video.at("parameter_current_event"), "HOLIDAY_20240107-2024");
    EXPECT_EQ(video.at("parameter_current_event_type"), "HolidayEvent");
    EXPECT_EQ(video.at("parameter_objective_event_deal_number"), "1");
}

TEST_F(HolidayCloudTest, AccountResetForgetsArchivesAndProgress) {
    auto& m = Place();
    m.activeEvent()->SetEventProgress(4);
    // An assertion, because without restored archives the empty collection below would prove
    // nothing.
    ASSERT_TRUE(m.HandleMultiRestoreParameters({{"holiday", "2"}}));
    m.ResetPlayerAccountData();
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 0);
    EXPECT_TRUE(m.holidayEventArchiveCollection()->GetEventArchivesTyped().empty());
    EXPECT_EQ(m.GetNumDealsCompleted(), 0);
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
