// The smart scheduler (built, not created by the game): day plans, day 0,
// timeslot spacing, tag history with its boosts and decay, and the stored
// history.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "services/notifications/KVTSmartNotificationScheduler.h"
#include "services/notifications/tests/NotificationFixture.h"

namespace {

using KVT::Common::KVTNotification;
using KVT::Common::KVTSmartNotificationScheduler;
using KVT::Common::KVTSmartNotificationSystemConfiguration;
using KVT::Common::KVTSmartNotificationTag;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using Boost = KVT::Common::KVTSmartNotificationHistoryArchive::PriorityBoostType;

// Reads the configuration from the source tree, so the tests depend on the values in that file. If
// it cannot be parsed, the check fails the test and an empty configuration is returned, which
// avoids an exception from the missing value.
KVTSmartNotificationSystemConfiguration SampleConfiguration() {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                     "/assets/notifications/SmartNotificationConfiguration.json");
    std::stringstream text;
    text << in.rdbuf();
    auto configuration = KVTSmartNotificationSystemConfiguration::FromJson(text.str());
    EXPECT_TRUE(configuration.has_value());
    return configuration.value_or(KVTSmartNotificationSystemConfiguration{});
}

DateTime Local(int y, int mo, int d, int h, int mi = 0) {
    return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local);
}

// Shared by the scheduler tests: it pins zone and clock, and onDevice collects what the scheduler
// hands to its callback.
struct SmartScheduler : ::testing::Test {
    KVT::Testing::PinnedZone zone{"Europe/Berlin"};
    DateTime utcNow;
    std::vector<KVTNotification> onDevice;

    void SetLocalNow(DateTime local) {
        utcNow = local.ToUniversalTime();
        KVT::Common::KVTDateTime::SetUtcSourceForTests([this] { return utcNow; });
    }
    // The clock source points into this object, so it has to be removed before the object goes
    // away.
    void TearDown() override { KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr); }
    std::unique_ptr<KVTSmartNotificationScheduler> Make(KVTSmartNotificationSystemConfiguration c) {
        return std::make_unique<KVTSmartNotificationScheduler>(
            std::move(c), [this](const KVTNotification& n) { onDevice.push_back(n); }, 1234);
    }
    // Offers six notifications with the same date. In the sample configuration 7 ignores the
    // restrictions and 50 has no item, so those two keep ownDate; 1, 2, 22 and 101 have to compete
    // for the planned slots.
    static std::vector<KVTNotification> Offers(DateTime ownDate) {
        std::vector<KVTNotification> list;
        for (int code : {1, 2, 22, 101, 7, 50})
            list.push_back(KVT::Testing::NotificationFixture::At(code, ownDate));
        return list;
    }
};

TEST_F(SmartScheduler, TheSampleConfigurationReadsAndBrokenTextDoesNot) {
    const auto c = SampleConfiguration();
    EXPECT_EQ(c.timeSchedule.timeslots.size(), 4u);
    EXPECT_EQ(c.GetItemForRequestCode(22)->tag, KVTSmartNotificationTag::Streak);
    // An unknown request code gives a null pointer, so callers have to check before they use the
    // item.
    EXPECT_EQ(c.GetItemForRequestCode(50), nullptr);
    // The text is valid JSON, but a number stands where an object is needed, and that gives no
    // configuration either.
    EXPECT_FALSE(KVTSmartNotificationSystemConfiguration::FromJson("{\"timeSchedule\":1}"));
}

TEST_F(SmartScheduler, RestrictionFreeNotificationsKeepTheirOwnDates) {
    SetLocalNow(Local(2027, 6, 9, 23, 30));  // past both day-0 limits: no day 0
    auto scheduler = Make(SampleConfiguration());
    const auto own = Local(2027, 6, 11, 8);
    std::vector<KVTNotification> scheduled;
    scheduler->ScheduleNotificationsFromAvailable(Offers(own), scheduled);
    // An assertion that stops the test, since the next lines read the first two elements.
    ASSERT_GE(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].requestCode, 7);   // item with Ignore
    EXPECT_EQ(scheduled[1].requestCode, 50);  // no item
    EXPECT_EQ(scheduled[0].fireDate, own);
    // The planned ones follow the two free ones and get new dates. With no day 0 they may start on
    // 10 June at the earliest.
    for (std::size_t i = 2; i < scheduled.size(); ++i)
        EXPECT_GE(scheduled[i].fireDate.Date(), Local(2027, 6, 10, 0)) << i;
    // Each entry added to the list must also have gone to the device callback.
    EXPECT_EQ(onDevice.size(), scheduled.size());
}

TEST_F(SmartScheduler, DayZeroFollowsTheTimeLimits) {
    struct Case {
        DateTime now;
        std::size_t onDayZero;
    };
    // The later the start, the less fits into the same day: two notifications at 09:00, one at
    // 10:30 and none at 23:30.
    for (const auto& c : {Case{Local(2027, 6, 9, 9), 2}, Case{Local(2027, 6, 9, 10, 30), 1},
                          Case{Local(2027, 6, 9, 23, 30), 0}}) {
        SetLocalNow(c.now);
        auto scheduler = Make(SampleConfiguration());
        std::vector<KVTNotification> scheduled;
        scheduler->ScheduleNotificationsFromAvailable(Offers(c.now), scheduled);
        // Codes 7 and 50 are left out of the count because they keep the offered date, which is
        // today, and would add two to each case.
        std::size_t dayZero = 0;
        for (const auto& n : scheduled)
            if (n.requestCode != 7 && n.requestCode != 50 && n.fireDate.Date() == c.now.Date())
                ++dayZero;
        EXPECT_EQ(dayZero, c.onDayZero) << c.now.Hour();
    }
}

TEST_F(SmartScheduler, ADayZeroSlotPastMidnightIsOnTheNextDate) {
    SetLocalNow(Local(2027, 6, 9, 22, 30));
    auto c = SampleConfiguration();
    // With this limit 22:30 is still early enough for one notification on day 0.
    c.timeSchedule.dayZeroSingleTimeLimit = {23, 0};
    // Without later days, the single result can only be the one from day 0.
    c.timeSchedule.days.clear();
    auto scheduler = Make(c);
    std::vector<KVTNotification> scheduled;
    scheduler->ScheduleNotificationsFromAvailable(
        {KVT::Testing::NotificationFixture::At(1, Local(2027, 6, 9, 8))}, scheduled);
    ASSERT_EQ(scheduled.size(), 1u);
    // 22:30 plus two hours is 00:30 in the night slot of the 10th: not a
    // time that has already passed.
    EXPECT_EQ(scheduled[0].fireDate.Date(), Local(2027, 6, 10, 0));
    EXPECT_LE(scheduled[0].fireDate, Local(2027, 6, 10, 6));
}

TEST_F(SmartScheduler, SlotsUnderTwoHoursApartAreNeverUsedTheSameDay) {
    struct Case {
        int secondStartMinutes;
        std::size_t onDayOne;
    };
    // The first slot is at 09:00. 119 minutes later is 10:59, too close, so one notification fits;
    // 120 minutes later is 11:00, which is just far enough for two.
    for (const auto& c : {Case{9 * 60 + 119, 1}, Case{9 * 60 + 120, 2}}) {
        // Starting at 23:30 rules out day 0, so each planned notification counted below belongs to
        // day one.
        SetLocalNow(Local(2027, 6, 9, 23, 30));
        auto config = SampleConfiguration();
        // Start and end are equal in both slots, which fixes the times to the minute and makes the
        // gap exact.
        config.timeSchedule.timeslots = {{1, {9, 0}, {9, 0}, 1.0f, 1.0f},
                                         {2,
                                          {c.secondStartMinutes / 60, c.secondStartMinutes % 60},
                                          {c.secondStartMinutes / 60, c.secondStartMinutes % 60},
                                          1.0f,
                                          1.0f}};
        // One day that asks for two notifications, so a count of 1 can only come from the spacing
        // rule.
        config.timeSchedule.days = {{2}};
        auto scheduler = Make(config);
        std::vector<KVTNotification> scheduled;
        scheduler->ScheduleNotificationsFromAvailable(Offers(Local(2027, 6, 10, 8)), scheduled);
        std::size_t dayOne = 0;
        for (const auto& n : scheduled)
            if (n.requestCode != 7 && n.requestCode != 50) ++dayOne;
        EXPECT_EQ(dayOne, c.onDayOne) << c.secondStartMinutes;
    }
}

TEST_F(SmartScheduler, OnDayOneTheSlotOfTheStartTimeWinsOverWeights) {
    SetLocalNow(Local(2027, 6, 9, 12, 30));
    auto scheduler = Make(SampleConfiguration());
    // Replaces the boot time with a fixed one, because the priority on day one depends on it.
    scheduler->gameBootDateTime = [] { return Local(2027, 6, 9, 12, 30); };
    const auto& slots = scheduler->configuration().timeSchedule.timeslots;
    // An empty map means no boosts from history, so the values below come from the configuration
    // and the boot time alone.
    const std::map<int, float> none;
    const auto day1 = Local(2027, 6, 10, 0);  // a Thursday
    EXPECT_FLOAT_EQ(scheduler->GetPriorityOfTimeslot(slots[2], none, day1, 1), 1.0f);
    EXPECT_FLOAT_EQ(scheduler->GetPriorityOfTimeslot(slots[3], none, day1, 1), 2.0f);
    // Same slot and same date as in the first check, but as day 2: the boot time no longer counts
    // and the slot's weight of 1.5 applies.
    EXPECT_FLOAT_EQ(scheduler->GetPriorityOfTimeslot(slots[2], none, day1, 2), 1.5f);
    EXPECT_FLOAT_EQ(scheduler->GetPriorityOfTimeslot(slots[1], none, Local(2027, 6, 12, 0), 3),
                    2.0f);  // Saturday
}

TEST_F(SmartScheduler, TagBoostsOncePerDayCappedAndDecayAfterQuietDays) {
    SetLocalNow(Local(2027, 6, 1, 10));
    auto scheduler = Make(SampleConfiguration());
    // Looks the tag up again on each call, as its entry may not exist yet. The -1 cannot be
    // mistaken for a real result in the checks below.
    const auto modifier = [&] {
        for (const auto& t : scheduler->archive().historyData.tagHistory)
            if (t.tag == KVTSmartNotificationTag::Goals) return t.priorityModifer;
        return -1.0f;
    };
    scheduler->IncrementHistoryForTag(KVTSmartNotificationTag::Goals);
    // A second boost on the same day must change nothing, so the modifier stays at 1.
    scheduler->IncrementHistoryForTag(KVTSmartNotificationTag::Goals);
    EXPECT_FLOAT_EQ(modifier(), 1.0f);
    // Eleven more days at a step of 1 would lead to 12, but the cap holds the modifier at 8. The
    // last boost falls on 12 June, and the quiet days are counted from there.
    for (int day = 2; day <= 12; ++day) {
        SetLocalNow(Local(2027, 6, day, 10));
        scheduler->IncrementHistoryForTag(KVTSmartNotificationTag::Goals);
    }
    EXPECT_FLOAT_EQ(modifier(), 8.0f);
    SetLocalNow(Local(2027, 6, 14, 10));
    scheduler->OnAppResume();  // two quiet days: not yet
    EXPECT_FLOAT_EQ(modifier(), 8.0f);
    SetLocalNow(Local(2027, 6, 15, 10));
    scheduler->OnAppResume();
    // Three days after the last boost one step is taken off, 8 to 7. Resuming again on the same
    // day must not take off another.
    scheduler->OnAppResume();  // one step per dayDecay days
    EXPECT_FLOAT_EQ(modifier(), 7.0f);
    // An opened notification boosts its item's tag by modNotify.
    scheduler->IncrementHistoryForNotificationData(
        {{"parameter_notification_id", std::int64_t{22}}});
    // An id that is not a number is ignored without an error.
    scheduler->IncrementHistoryForNotificationData(
        {{"parameter_notification_id", std::string("x")}});
    // Code 22 belongs to Streak, whose entry was added after Goals and is therefore the last one.
    // The value 2 comes from the one valid id.
    EXPECT_FLOAT_EQ(scheduler->archive().historyData.tagHistory.back().priorityModifer, 2.0f);
}

TEST_F(SmartScheduler, TheHistoryIsStoredWithItsMemberNamesAndBrokenTextStartsEmpty) {
    SetLocalNow(Local(2027, 6, 1, 10));
    auto scheduler = Make(SampleConfiguration());
    scheduler->IncrementHistoryForTag(KVTSmartNotificationTag::Goals);
    scheduler->IncrementHistoryForTimeslot(Boost::OpenNotification, Local(2027, 6, 1, 10));
    // Playing from 10:00 to 13:00 touches three timeslots, and each gets an entry of its own in
    // the time history.
    scheduler->RecordPlayTime(Local(2027, 6, 1, 10), Local(2027, 6, 1, 13));
    KVT::Common::KVTDictionaryStorage store;
    scheduler->SaveMyData(store);
    const auto text = store.GetString("SmartNotification_SMART_DATA", std::string()).value();
    // The stored keys are the member names exactly as spelled, so renaming a member would change
    // the stored format and old histories would no longer match.
    EXPECT_NE(text.find("\"priorityModifer\":1.0"), std::string::npos);
    EXPECT_NE(text.find("\"modOpenNotificationCounter\":1"), std::string::npos);
    // The first scheduler is gone before the second is made, so whatever the second knows must
    // come from the store.
    scheduler.reset();
    auto reloaded = Make(SampleConfiguration());
    reloaded->LoadMyData(store);
    ASSERT_EQ(reloaded->archive().historyData.timeHistory.size(), 3u);  // slots 2, 3 and 4
    const auto mods = reloaded->MakeTimeslotPriorityModData();
    // Slot 2 leads in both opened notifications and play time, and the two boosts together make 5.
    EXPECT_FLOAT_EQ(mods.at(2), 5.0f);  // an open leader and a play leader
    // Valid JSON, but the tag entry lacks its members. The whole text is refused, and the Goals
    // entry loaded a moment ago is dropped as well.
    store.SetString("SmartNotification_SMART_DATA", std::string_view("{\"tagHistory\":[{}]}"));
    reloaded->LoadMyData(store);
    EXPECT_TRUE(reloaded->archive().historyData.tagHistory.empty());
}

}  // namespace
