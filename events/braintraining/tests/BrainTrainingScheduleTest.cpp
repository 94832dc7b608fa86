// The schedule: the default week, the window of an event that has just
// expired, a remote length that makes events touch, refused remote timing,
// re-timing of a queued event, the definition of a week by the remote
// weekday, a clock set back, a short definition list, and event deals.
#include <gtest/gtest.h>

#include "events/braintraining/tests/BrainTrainingFixture.h"

namespace KVT::Events::BrainTraining::Testing {
namespace {

// Expresses every expectation as a start and an end through ExpectWindow. The assertion in it
// leaves only the helper when the event is null; the calling test carries on, so a caller that
// goes on to use the event needs its own check.
class BrainTrainingSchedule : public BrainTrainingFixture {
protected:
    static void ExpectWindow(const std::shared_ptr<KVTBrainTrainingEventInstance>& e,
                             DateTime start, DateTime end) {
        ASSERT_TRUE(e);
        EXPECT_EQ(e->GetEventStartTime(), start);
        EXPECT_EQ(e->GetEventEndTime(), end);
    }
};

TEST_F(BrainTrainingSchedule, DefaultWeekRunsTuesdayToFriday) {
    auto& m = Started();
    // The fixture's clock stands at Wednesday 10 January, 15:00. Three days from Tuesday midnight
    // end at Friday midnight, so Thursday is the last day of play.
    ExpectWindow(m.activeEvent(), DateTime(2024, 1, 9, 0, 0, 0), DateTime(2024, 1, 12, 0, 0, 0));
    ExpectWindow(m.upcomingEvent(), DateTime(2024, 1, 16, 0, 0, 0), DateTime(2024, 1, 19, 0, 0, 0));
    // Definitions by the Sunday before each start: 7 and 14 January.
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), m.GetWeekIndexForDate(DateTime(2024, 1, 7)));
    // The index is that of the Sunday two days before the Tuesday start, which is 2 for 14
    // January.
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), m.GetWeekIndexForDate(DateTime(2024, 1, 14)));
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 2);
    // The started event takes the tiers in force (here the remote defaults).
    EXPECT_EQ(m.activeEvent()->CreateTierPointsConfigString(), "1,5,3;2,10,6;3,15,9;4,20,12;");
}

TEST_F(BrainTrainingSchedule, WindowOfTheEventJustExpiredMovesOnAWeek) {
    auto& m = Started();
    // Saturday lies between two events: the active one moves to the expired slot and into the
    // archive, while the queued one keeps its window.
    Tick(m, DateTime(2024, 1, 13, 9, 0, 0));
    EXPECT_EQ(m.activeEvent(), nullptr);
    ExpectWindow(m.expiredEvent(), DateTime(2024, 1, 9, 0, 0, 0), DateTime(2024, 1, 12, 0, 0, 0));
    ExpectWindow(m.upcomingEvent(), DateTime(2024, 1, 16, 0, 0, 0), DateTime(2024, 1, 19, 0, 0, 0));
    ASSERT_EQ(m.brainTrainingEventArchiveCollection()->GetEventArchivesTyped().size(), 1u);
    // On Tuesday morning the queued event becomes active, and the tick also queues the one for the
    // week after.
    Tick(m, DateTime(2024, 1, 16, 8, 0, 0));
    ExpectWindow(m.activeEvent(), DateTime(2024, 1, 16, 0, 0, 0), DateTime(2024, 1, 19, 0, 0, 0));
    ExpectWindow(m.upcomingEvent(), DateTime(2024, 1, 23, 0, 0, 0), DateTime(2024, 1, 26, 0, 0, 0));
}

TEST_F(BrainTrainingSchedule, QueuedEventNeverStartsAsTheActiveOneEnds) {
    // With 7 days an event ends on the next Tuesday at midnight, exactly when the following one
    // would begin.
    remote.ints["brain_training_event_duration"] = 7;
    auto& m = Started();
    ExpectWindow(m.activeEvent(), DateTime(2024, 1, 9, 0, 0, 0), DateTime(2024, 1, 16, 0, 0, 0));
    // The Tuesday of 16 January coincides with the end of the active event, so the queue passes
    // over it and takes 23 January.
    ExpectWindow(m.upcomingEvent(), DateTime(2024, 1, 23, 0, 0, 0), DateTime(2024, 1, 30, 0, 0, 0));
    Tick(m, DateTime(2024, 1, 16, 10, 0, 0));
    // The week from 16 to 23 January becomes active although it was never the queued one. The
    // event queued for 23 January stays as it was, and now begins when the active one ends.
    ExpectWindow(m.activeEvent(), DateTime(2024, 1, 16, 0, 0, 0), DateTime(2024, 1, 23, 0, 0, 0));
    ExpectWindow(m.upcomingEvent(), DateTime(2024, 1, 23, 0, 0, 0), DateTime(2024, 1, 30, 0, 0, 0));
}

// Weekdays run from 0 for Sunday to 6 and lengths from 1 to 7. A refused value takes the other one
// down with it: in the last case weekday 4 is valid alone, but length 8 sends both back to Tuesday
// and 3 days.
TEST_F(BrainTrainingSchedule, RefusedRemoteTimingSendsBothValuesToTheDefaults) {
    struct Case {
        const char* name;
        std::map<std::string, std::int32_t, std::less<>> ints;
        DayOfWeek day;
        std::int32_t days;
        // Compared literally, including the spacing: the weekday message has no space after its
        // last colon, the length message has one.
        const char* message;
    } cases[] = {
        {"defaults", {}, DayOfWeek::Tuesday, 3, nullptr},
        {"accepted",
         {{"brain_training_event_start_day_of_week", 4}, {"brain_training_event_duration", 7}},
         DayOfWeek::Thursday,
         7,
         nullptr},
        {"weekday 9",
         {{"brain_training_event_start_day_of_week", 9}},
         DayOfWeek::Tuesday,
         3,
         "Expected: 0-6 Actual:9!"},
        {"weekday -1",
         {{"brain_training_event_start_day_of_week", -1}},
         DayOfWeek::Tuesday,
         3,
         "Expected: 0-6 Actual:-1!"},
        {"length 0",
         {{"brain_training_event_duration", 0}},
         DayOfWeek::Tuesday,
         3,
         "Expected: 1-7 Actual: 0!"},
        {"length 8",
         {{"brain_training_event_duration", 8}},
         DayOfWeek::Tuesday,
         3,
         "Expected: 1-7 Actual: 8!"},
        {"weekday 4 and length 8",
         {{"brain_training_event_start_day_of_week", 4}, {"brain_training_event_duration", 8}},
         DayOfWeek::Tuesday,
         3,
         "Expected: 1-7 Actual: 8!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        remote.ints = c.ints;
        log.crash->reports.clear();
        // Place is used instead of Started and the validation is called directly, so the single
        // report expected below comes from this one call.
        auto& m = Place();
        m.ValidateAndUpdateLatestEventTimingRemoteConfigData();
        EXPECT_EQ(m.firebaseStartDayOfWeek(), c.day);
        EXPECT_EQ(m.firebaseDurationInDays(), c.days);
        const auto reports = NonFatals();
        if (c.message) {
            // One report even when two values were sent, and it names the value that was refused.
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find(c.message), std::string::npos) << reports[0];
        } else {
            EXPECT_TRUE(reports.empty());
        }
    }
}

TEST_F(BrainTrainingSchedule, RemoteWeekdayReTimesTheQueuedEvent) {
    struct Case {
        const char* name;
        DateTime now;
        std::int32_t weekday;
        // Tells whether a new event is already queued when the activation handler returns, or only
        // after the following tick.
        bool queuedAtOnce;
        DateTime start, end;
    } cases[] = {
        // Thursday 18 falls inside the queued 16 to 19: emptied, queued a check later.
        {"Thursday", DateTime(2024, 1, 13, 9, 0, 0), 4, false, DateTime(2024, 1, 18, 0, 0, 0),
         DateTime(2024, 1, 21, 0, 0, 0)},
        {"Monday", DateTime(2024, 1, 13, 9, 0, 0), 1, true, DateTime(2024, 1, 15, 0, 0, 0),
         DateTime(2024, 1, 18, 0, 0, 0)},
        // Thursday 11 overlaps the running event: the default timing comes back.
        {"during the event", DateTime(2024, 1, 10, 15, 0, 0), 4, false,
         DateTime(2024, 1, 16, 0, 0, 0), DateTime(2024, 1, 19, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        remote.ints.clear();
        // Each case starts from the same Wednesday inside the running event and then ticks to its
        // own time, so the Saturday cases also go through the expiry of that event.
        clock.Set(DateTime(2024, 1, 10, 15, 0, 0));
        hub.emplace();
        calls.clear();
        auto& m = Started();
        Tick(m, c.now);
        ASSERT_TRUE(m.upcomingEvent());
        remote.ints["brain_training_event_start_day_of_week"] = c.weekday;
        m.HandleEventTimingRemoteConfigManagerValuesActivated();
        // The hub's cards are cleared exactly once in every case, including those where no new
        // event is queued straight away.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "hub cards cleared"), 1);
        EXPECT_EQ(m.upcomingEvent() != nullptr, c.queuedAtOnce);
        // Two seconds are enough for the next check, which fills the queue in the cases where the
        // handler left it empty.
        Tick(m, c.now.AddSeconds(2));
        ExpectWindow(m.upcomingEvent(), c.start, c.end);
        // A null event inside ExpectWindow does not end this test, so the pointer is checked
        // before it is used below.
        if (!m.upcomingEvent()) continue;
        // Values equal to the queued event's leave it alone.
        const bool same =
            c.weekday == static_cast<int>(m.upcomingEvent()->GetEventStartTime().DayOfWeek());
        // Only calls made by the second activation should count. In the Thursday and Monday cases
        // the queued event already starts on the remote weekday and nothing may happen. In the
        // third case the queue is back on Tuesday while the remote value is still 4, so no claim
        // is made.
        calls.clear();
        m.HandleEventTimingRemoteConfigManagerValuesActivated();
        if (same) {
            EXPECT_TRUE(calls.empty());
        }
        // The manager is taken down before the hub it was running with.
        manager.reset();
        hub.reset();
    }
}

TEST_F(BrainTrainingSchedule, RemoteMondayTakesTheOwnWeekForQueuedAndTheLastForActive) {
    remote.ints["brain_training_event_start_day_of_week"] = 1;
    // A Wednesday inside the Monday event of 15 to 18 January, so one event is active and the next
    // is queued in the same first update.
    clock.Set(DateTime(2024, 1, 17, 15, 0, 0));
    auto& m = Started();
    ExpectWindow(m.activeEvent(), DateTime(2024, 1, 15, 0, 0, 0), DateTime(2024, 1, 18, 0, 0, 0));
    // The two events are a week apart, yet their definitions are 1 and 3: the active and the
    // queued slot pick the week by different days, and index 2 is used by neither.
    ExpectWindow(m.upcomingEvent(), DateTime(2024, 1, 22, 0, 0, 0), DateTime(2024, 1, 25, 0, 0, 0));
    // Active: the Saturday before its start, 13 January, of the week before.
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 1);
    // Queued: its own week's Sunday, 21 January.
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 3);
}

TEST_F(BrainTrainingSchedule, ClockSetBackBringsNoEarlierWeek) {
    auto& m = Started();
    const auto active = m.activeEvent();
    // 2 January is itself a Tuesday, so a manager that followed the clock would find an event from
    // 2 to 5 January running. The latest time ever seen stays at 10 January and decides instead,
    // which keeps the active event the very same object.
    Tick(m, DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(m.latestDateTimeEver, DateTime(2024, 1, 10, 15, 0, 0));
    EXPECT_EQ(m.activeEvent(), active);
    ExpectWindow(m.upcomingEvent(), DateTime(2024, 1, 16, 0, 0, 0), DateTime(2024, 1, 19, 0, 0, 0));
}

TEST_F(BrainTrainingSchedule, WeekOverNewYearTakesItsOwnWeekIndex) {
    clock.Set(DateTime(2025, 1, 1, 10, 0, 0));  // a Wednesday; the event began 31 December
    auto& m = Started();
    ExpectWindow(m.activeEvent(), DateTime(2024, 12, 31, 0, 0, 0), DateTime(2025, 1, 3, 0, 0, 0));
    // The Sunday before the start, 29 December, still belongs to the old year, so the index comes
    // from that date and not from the current day in January.
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), m.GetWeekIndexForDate(DateTime(2024, 12, 29)));
    ExpectWindow(m.upcomingEvent(), DateTime(2025, 1, 7, 0, 0, 0), DateTime(2025, 1, 10, 0, 0, 0));
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), m.GetWeekIndexForDate(DateTime(2025, 1, 5)));
}

TEST_F(BrainTrainingSchedule, ShortDefinitionListLogsAndSkipsTheWeek) {
    // Leaves a definition for the first week only. The active event can still be made, but the
    // queued one needs index 2, so the slot stays empty and a line is logged.
    definitions->eventDefinitions.resize(1);
    auto& m = Started();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.upcomingEvent(), nullptr);
    // At least one line, as the missing definition may be looked up more than once.
    EXPECT_GE(Logged("no definition for week index 2"), 1);
}

TEST_F(BrainTrainingSchedule, EventDealsAreTheOrdinaryDealsOfARunningEvent) {
    using T = Common::KVTDealBase::Type;
    // Three things must agree: an event is running, the deal is of an ordinary type, and the event
    // is not completed. A pending badge lifts the last condition, so a completed event still
    // counts until its badge has been shown.
    struct Case {
        const char* name;
        std::optional<T> deal;
        bool completed, pendingBadge, expected;
    } cases[] = {
        {"random", T::Random, false, false, true},
        {"winning", T::Winning, false, false, true},
        {"numbered", T::Numbered, false, false, true},
        {"daily challenge", T::Daily, false, false, false},
        {"no deal", std::nullopt, false, false, false},
        {"completed", T::Random, true, false, false},
        {"completed with the badge pending", T::Random, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& m = Started();
        auto a = m.activeEvent();
        ASSERT_TRUE(a);
        if (c.completed) Complete(m);
        // Set after Complete, because completing the last tier raises this flag itself and would
        // otherwise overwrite the value of the case.
        a->hasPendingBadgeAnimation = c.pendingBadge;
        if (c.deal)
            deal.emplace(*c.deal);
        else
            deal.reset();
        EXPECT_EQ(m.IsPlayingEventDeal(), c.expected);
        // Both calls must give the same answer, or a deal could count as an event deal with no
        // event to credit.
        EXPECT_EQ(m.GetEventForCurrentDeal() != nullptr, c.expected);
    }
}

TEST_F(BrainTrainingSchedule, StoredStateComesBackWithItsKeys) {
    auto& m = Started();
    // Values that differ from those of a fresh event, so that a field that is not stored cannot
    // pass by chance.
    m.activeEvent()->cardGamePoints = 2;
    m.numDealsUntilNextToastShown = 1;
    m.HandleEventFTUEOverlayViewed();
    Common::KVTDictionaryStorage store;
    m.SaveMyData(store);
    // Active events are stored as a count followed by indexed entries, so the first event's fields
    // sit under Active_0.
    EXPECT_EQ(store.GetInt("BrainTrainingEventsNumActive", 0), 1);
    EXPECT_EQ(store.GetInt("BrainTrainingEventsActive_0CardGamePoints", 0), 2);
    EXPECT_EQ(store.GetString("BrainTrainingEventsActive_0eventTierPointsConfig", "").value_or(""),
              "1,5,3;2,10,6;3,15,9;4,20,12;");
    EXPECT_EQ(store.GetInt("BrainTrainingNumDealsUntilNextToast", 0), 1);
    EXPECT_TRUE(store.GetBool("BrainTrainingHasViewedFTUEOverlay", false));
    // Remote tiers changed since: the loaded event keeps the ones it started with.
    remote.ints["brain_training_card_point_tier_1_requirement_memory"] = 50;
    // The stored state is loaded before the first update, so that the update finds the saved event
    // already there instead of scheduling a new one in its place.
    auto& back = Place();
    back.LoadMyData(store);
    back.DoFirstUpdate();
    ASSERT_TRUE(back.activeEvent());
    EXPECT_EQ(back.activeEvent()->cardGamePoints, 2);
    // The event keeps asking for 5 card points from its own stored tiers, while the manager below
    // already holds the new remote value of 50.
    EXPECT_EQ(back.activeEvent()->GetCurrentTierPointsConfig()->cardGamePointsRequired(), 5);
    EXPECT_EQ(back.firebaseTierPointsConfig().front().cardGamePointsRequired(), 50);
    EXPECT_TRUE(back.hasViewedFTUEOverlay());
    EXPECT_EQ(back.numDealsUntilNextToastShown, 1);
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing
