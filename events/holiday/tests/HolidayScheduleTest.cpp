// The holiday schedule: definitions by the date of the week's Sunday with
// the week-index fallback, weeks coming and going on a clock that never moves
// back, the start instant, New Year, a short definition list, the remote map
// group and the remote hours.
#include <gtest/gtest.h>

#include <climits>

#include "events/holiday/KVTHolidayMapRemoteGroup.h"
#include "events/holiday/tests/HolidayFixture.h"

namespace KVT::Events::Holiday::Testing {
namespace {

// Checks the schedule by moving a test clock and running frames, then reading which event is
// active, upcoming or expired. Tests that need a manager get it from Place, and they set the
// clock, the definitions and the remote map values first, because the manager takes these up as it
// starts. After that, a clock change takes effect at the next Frame. The rule for the map group is
// also tested directly, through LoadHolidayMapRemoteGroup and its two callbacks, without a
// manager. Expected dates are Sundays at midnight, and a dated definition carries its date as its
// id, so 20240107 is the week of 7 January 2024.
class HolidayScheduleTest : public HolidayFixture {};

TEST_F(HolidayScheduleTest, DatedDefinitionsWinAndOtherWeeksFallBackToTheirIndex) {
    auto& m = Place();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->GetEventStartTime(), DateTime(2024, 1, 7));
    EXPECT_EQ(m.activeEvent()->GetEventEndTime(), DateTime(2024, 1, 14));
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20240107);
    ASSERT_TRUE(m.upcomingEvent());
    EXPECT_EQ(m.upcomingEvent()->GetEventStartTime(), DateTime(2024, 1, 14));
    // 14 January 2024 is in week 2 of the first-full-week calendar.
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 102);
    // Another weekday: the preceding Sunday's date still chooses.
    EXPECT_EQ(m.GetEventDefinitionByStartDate(DateTime(2024, 1, 9, 6, 0, 0))->definitionId(),
              20240107);
    // The 16th is a Tuesday, so the lookup goes back to Sunday the 14th. No definition is dated
    // 20240114, so week index 2 decides and gives 102.
    EXPECT_EQ(m.GetEventDefinitionByStartDate(DateTime(2024, 1, 16, 6, 0, 0))->definitionId(), 102);
}

TEST_F(HolidayScheduleTest, WeeksComeAndGoAndAClockSetBackChangesNothing) {
    auto& m = Place();
    clock.Set(DateTime(2024, 1, 14, 0, 0, 0));
    Frame();
    // At the instant between two weeks neither runs: the old one has not
    // expired yet and the new one has not begun.
    ASSERT_TRUE(m.activeEvent());
    // Both ends of a week are exclusive: midnight on the 14th is no longer inside the old week,
    // yet the old event stays in the active slot until time has passed its end.
    EXPECT_FALSE(m.activeEvent()->IsEventInProgress());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20240107);
    // One second past the boundary, a single frame does the whole handover: the old week expires
    // and is archived, the upcoming week becomes active, and the week of the 21st is lined up.
    clock.Set(DateTime(2024, 1, 14, 0, 0, 1));
    Frame();
    ASSERT_TRUE(m.expiredEvent());
    EXPECT_EQ(m.holidayEventArchiveCollection()->GetEventArchivesTyped().size(), 1u);
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 102);
    EXPECT_EQ(m.upcomingEvent()->GetEventStartTime(), DateTime(2024, 1, 21));

    // The clock goes back twelve days, to before the first week. The manager works from the latest
    // time it has seen, so the running week neither ends nor restarts and the old one does not
    // return.
    clock.Set(DateTime(2024, 1, 2));
    Frame();
    EXPECT_EQ(m.latestDateTimeEver(), DateTime(2024, 1, 14, 0, 0, 1));
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 102);
}

TEST_F(HolidayScheduleTest, TheFirstCheckAfterTheStartInstantCreatesTheWeek) {
    // The manager starts exactly on the week's first instant. The start is exclusive, so there is
    // no active event yet, but the following week is already upcoming.
    clock.Set(DateTime(2024, 1, 7, 0, 0, 0));
    auto& m = Place();
    EXPECT_FALSE(m.activeEvent());
    ASSERT_TRUE(m.upcomingEvent());
    EXPECT_EQ(m.upcomingEvent()->GetEventStartTime(), DateTime(2024, 1, 14));
    // Two seconds later the same week is created by an ordinary frame, so a manager placed on the
    // boundary does not lose the week.
    clock.Set(DateTime(2024, 1, 7, 0, 0, 2));
    Frame();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20240107);
}

TEST_F(HolidayScheduleTest, AShortDefinitionListLogsAndSchedulesNothing) {
    // The list has to be replaced before Place, since the manager schedules from it as it starts.
    definitions = std::make_shared<KVTHolidayEventDefinitionCollectionSO>();
    definitions->eventDefinitions.push_back(MakeDefinition(101));
    auto& m = Place();
    ASSERT_TRUE(m.activeEvent());  // week 1: the list's first entry
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 101);
    EXPECT_FALSE(m.upcomingEvent());
    // Week indexes count from 1, so a list of one entry serves week 1 and has nothing for week 2.
    // The check is for at least one message, so a repeated attempt that logs again still passes.
    EXPECT_GE(Count("Holiday event definitions hold 1 entries and none for 20240114; week index 2 "
                    "has none either."),
              1);
}

TEST_F(HolidayScheduleTest, RemoteMapGroupIsTakenWholeOrNotAtAll) {
    // A case lists only the keys it changes. The transparent std::less<> lets the map be searched
    // with a string_view without building a string.
    struct Case {
        const char* name;
        std::map<std::string, std::int32_t, std::less<>> values;
        bool accepted;
    };
    // Unlisted keys keep the defaults below. Decoration 1 moved to 4 meets badge 3, and decoration
    // 5 moved to 10 meets badge 5 as well as the last level. With distance 1 the excluded range 1
    // to 10 covers all ten levels, so no blocker is left to clash. Distance -1 turns blockers off,
    // so a start of 99 is not looked at, while 0 and -2 are refused.
    const std::vector<Case> cases{
        {"defaults", {}, true},
        {"a decoration repeated",
         {{"saga_map_number_of_nodes", 8},
          {"saga_map_badge_1_level", 1},
          {"saga_map_badge_2_level", 2},
          {"saga_map_badge_3_level", 4},
          {"saga_map_badge_4_level", 6},
          {"saga_map_badge_5_level", 8},
          {"saga_map_decoration_1_level", 3},
          {"saga_map_decoration_2_level", 5},
          {"saga_map_decoration_3_level", 7},
          {"saga_map_decoration_4_level", 7}},
         false},
        {"above the weekly maximum", {{"saga_map_number_of_nodes", 11}}, false},
        {"badge not ascending", {{"saga_map_badge_2_level", 3}}, false},
        {"decoration on a badge", {{"saga_map_decoration_1_level", 4}}, false},
        {"decoration on level 1", {{"saga_map_decoration_1_level", 1}}, false},
        {"decoration on the last level", {{"saga_map_decoration_5_level", 10}}, false},
        {"blocker distance 1",
         {{"saga_map_blocker_level_distance", 1},
          {"saga_map_blocker_exclude_start_level", 1},
          {"saga_map_blocker_exclude_end_level", 10}},
         true},
        {"blocker distance 0", {{"saga_map_blocker_level_distance", 0}}, false},
        {"blocker distance -2", {{"saga_map_blocker_level_distance", -2}}, false},
        {"no blocker, exclusions unchecked",
         {{"saga_map_blocker_level_distance", -1}, {"saga_map_blocker_exclude_start_level", 99}},
         true},
        {"end before start",
         {{"saga_map_blocker_level_distance", 4},
          {"saga_map_blocker_exclude_start_level", 6},
          {"saga_map_blocker_exclude_end_level", 5}},
         false},
    };
    KVTHolidayMapGroup defaults;
    defaults.numberOfNodes = 10;
    defaults.badgeLevels = {1, 2, 4, 6, 10};
    defaults.decorationLevels = {3, 5, 7, 8, 9};
    for (const auto& c : cases) {
        // Stands in for the remote settings: a missing key returns the default it was asked with,
        // so an empty case reads back exactly the default group and is accepted.
        const auto read = [&c](std::string_view key, std::int32_t d) {
            const auto it = c.values.find(key);
            return it == c.values.end() ? d : it->second;
        };
        // The manager's own rule of where blockers stand.
        const auto blockers = [](std::int32_t n, std::int32_t d, std::int32_t s, std::int32_t e) {
            return HolidayMapBlockedLevels(n, d, s, e,
                                           SagaMap::KVTBlockerExclusionMode::SkipPosition);
        };
        // Reports pile up in the shared log, so they are cleared to make the count below belong to
        // this case alone.
        log.crash->reports.clear();
        const auto g = LoadHolidayMapRemoteGroup(read, defaults, 10, blockers);
        EXPECT_EQ(!g.usedDefaults, c.accepted) << c.name;
        // Every refusal is one non-fatal report; the defaults stand.
        EXPECT_EQ(log.crash->reports.size(), c.accepted ? 0u : 1u) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(g.decorationLevels, defaults.decorationLevels) << c.name;
        }
    }
    // A blocker standing on a badge or a decoration rejects the group.
    const auto read = [](std::string_view key, std::int32_t d) {
        // Distance 2 switches blockers on, and both exclusion keys read 1, which gives the valid
        // range 1 to 1. Other keys keep their defaults, so the blocker's position is what decides.
        return key == "saga_map_blocker_level_distance"
                   ? 2
                   : (key.find("exclude") != std::string_view::npos ? 1 : d);
    };
    // In the defaults, 4 is a badge and 5 a decoration. The callback ignores its arguments and
    // puts the one blocker straight on that level.
    for (std::int32_t level : {4, 5}) {
        const auto blockers = [level](std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
            return std::vector<std::int32_t>{level};
        };
        EXPECT_TRUE(LoadHolidayMapRemoteGroup(read, defaults, 10, blockers).usedDefaults);
    }
}

TEST_F(HolidayScheduleTest, TheManagerTakesTheGroupAtTheStartAndClampsItsHours) {
    remote.ints["saga_map_number_of_nodes"] = 40;  // above the data's weekly 10
    auto& m = Place();
    EXPECT_EQ(m.activeEvent()->GetNumberOfLevelsInEvent(), 10);  // 50 clamped to the weekly 10
    // The refused group leaves the manager's own badge levels in place. Only the level count is
    // lowered to 10; the badge levels are not cut to match.
    EXPECT_EQ(m.activeEvent()->badgeLevels(), (std::vector<std::int32_t>{3, 13, 25, 40, 50}));

    struct Hours {
        std::int32_t remoteValue, expected;
    };
    for (const Hours h :
         {Hours{0, 1}, Hours{-5, 1}, Hours{12, 12}, Hours{100, 100}, Hours{1000000, 1000000}}) {
        // Changed after Place and still effective: the hours are read again at each call, unlike
        // the map group. Values below 1 become 1, and there is no upper cap, so even 1000000
        // hours, about 114 years, is kept.
        remote.ints["sagamap_blocker_duration_hours"] = h.remoteValue;
        EXPECT_EQ(m.GetNextUnblockTime(), m.latestDateTimeEver().AddHours(h.expected))
            << h.remoteValue;
    }
    // A wait the clock cannot hold ends at its latest date.
    remote.ints["sagamap_blocker_duration_hours"] = INT_MAX;
    // INT_MAX hours is roughly 245,000 years, far beyond the last year a DateTime can hold, so the
    // result stops at MaxValue instead of overflowing.
    EXPECT_EQ(m.GetNextUnblockTime(), System::DateTime::MaxValue());
    remote.ints["ending_soon_popup_timer"] = 0;
    EXPECT_EQ(m.GetEndingSoonPopupHoursLeft(), 1);
    remote.ints["ending_soon_popup_timer"] = 100;
    EXPECT_EQ(m.GetEndingSoonPopupHoursLeft(), 100);
}

TEST_F(HolidayScheduleTest, ARemoteBadgeTheMapNeverBlocksIsAccepted) {
    // Ten levels, a blocker every 3 skipping out of 4..10: the map's blocker
    // never stands on a level of the map, so a badge on 7 is clear of it.
    const std::pair<const char*, std::int32_t> values[] = {
        {"saga_map_number_of_nodes", 10},
        {"saga_map_badge_1_level", 1},
        {"saga_map_badge_2_level", 2},
        {"saga_map_badge_3_level", 4},
        {"saga_map_badge_4_level", 7},
        {"saga_map_badge_5_level", 10},
        {"saga_map_decoration_1_level", 3},
        {"saga_map_decoration_2_level", 5},
        {"saga_map_decoration_3_level", 6},
        {"saga_map_decoration_4_level", 8},
        {"saga_map_decoration_5_level", 9},
        {"saga_map_blocker_level_distance", 3},
        {"saga_map_blocker_exclude_start_level", 4},
        {"saga_map_blocker_exclude_end_level", 10},
    };
    for (const auto& [key, value] : values) remote.ints[key] = value;
    auto& m = Place();
    // A refused group would show the manager's default badges and leave a crash report, so these
    // two checks together prove that the remote group was taken.
    EXPECT_EQ(m.activeEvent()->badgeLevels(), (std::vector<std::int32_t>{1, 2, 4, 7, 10}));
    EXPECT_TRUE(log.crash->reports.empty());
}

TEST_F(HolidayScheduleTest, ChallengeLevelsOffAtTheFirstUpdateLeaveTheDefaults) {
    remote.bools["saga_map_enable_challenge_levels"] = true;
    auto& m = Place(false);
    // Place(false) leaves the first update to the test, so the default challenge levels can be set
    // before the event is created from them.
    m.challengeLevelIndexes = {7};
    m.DoFirstUpdate();
    EXPECT_EQ(m.activeEvent()->challengeLevels(), (std::vector<std::int32_t>{7}));
    Common::KVTDictionaryStorage store;
    m.SaveMyData(store);
    // The event was saved with challenge levels on. The switch goes off before the second manager
    // loads it, and the first update after loading must apply the new value to the restored event.
    remote.bools["saga_map_enable_challenge_levels"] = false;
    auto& again = Place(false);
    again.challengeLevelIndexes = {7};
    again.LoadMyData(store);
    again.DoFirstUpdate();
    EXPECT_TRUE(again.activeEvent()->challengeLevels().empty());
    // The switch empties the event's list only. The manager's configured list stays, yet
    // IsChallengeLevel still answers no for a level in it.
    EXPECT_EQ(again.challengeLevelIndexes, (std::vector<std::int32_t>{7}));
    EXPECT_FALSE(again.IsChallengeLevel(7));
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing

namespace KVT::Events::Holiday::Testing {
namespace {

TEST_F(HolidayScheduleTest, TheManagerIsTheKindsInstanceWhileItLives) {
    EXPECT_FALSE(Common::KVTIHolidayEventsManager::IsFeatureAvailable());
    auto& m = Place();
    ASSERT_TRUE(Common::KVTIHolidayEventsManager::IsFeatureAvailable());
    EXPECT_EQ(Common::KVTIHolidayEventsManager::instance(), &m);
    EXPECT_TRUE(KVTHolidayEventsManager::IsFeatureAvailable());
    EXPECT_EQ(Common::KVTIHolidayEventsManager::instance()->GetCurrentWeekIndex(), 1);
    // Destroying the manager must also clear the static instance, or later callers would reach a
    // dead object. From here m dangles, so only the static check follows.
    manager.reset();
    EXPECT_FALSE(Common::KVTIHolidayEventsManager::IsFeatureAvailable());
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
