/*
 * Drives a dynamic event manager through a fake world and checks which event sits in its active
 * slot, which in its finished slot, and what the history and the finished-hash table record. The
 * first tests move the server clock and update once per step, or call the manager directly, to
 * follow an event from start through finish and viewing to removal or reactivation. Storage tests
 * then save, load and reset that state. The merge tests build two stored copies, load one as
 * local, merge the other as cloud and compare the slots by day number. Each test creates its world
 * before its manager.
 */
#include <gtest/gtest.h>

#include "competition/dynamicevents/TBXDynamicEventFinishedHashes.h"
#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "nlohmann/json.hpp"

namespace TBX::DynamicEvent::Testing {
namespace {

using KVT::Common::KVTDictionaryStorage;

// Day d of the test: Wednesday 10 June 2026 plus d days, at the hour.
DateTime Day(int d, int hour = 0) {
    // Negative days work too: Day(-1) is 9 June and Day(1, 2) is 11 June at 02:00. Whole days fall
    // on midnight, where the test events' windows begin and end.
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(d).AddHours(hour);
}

// Gives each test a fresh world with one registered manager. Members are destroyed in reverse
// order, so the world outlives the fixture's own pointer to the manager.
struct ManagerFixture : ::testing::Test {
    DynamicEventWorld world;
    std::shared_ptr<TestManager> manager = std::make_shared<TestManager>();
    KVTDictionaryStorage empty;

    void SetUp() override {
        // Registering comes first, so that the collection's load reaches this manager.
        world.collection.Register(manager);
        world.collection.LoadMyData(empty);  // makes the history
    }
    // Sets the clock before the single update, so a jump of any length is seen by the manager as
    // one frame.
    void At(DateTime now) {
        world.serverTime.now = now;
        world.collection.DoUpdate(KVT::Common::KVTTimeVals::ONE);
    }
    std::shared_ptr<TestInstance> active() const { return manager->activeEventOfKind(); }
    std::shared_ptr<TestInstance> finished() const { return manager->finishedEventOfKind(); }
    // Looks the state up by the hash the event itself reports. Both lookups use at(), which throws
    // when nothing was recorded, so a missing entry fails the test instead of passing as a default
    // state.
    EVENT_STATE StateOf(const TBXDynamicEventInstanceCore& instance) const {
        return manager->finishedEventHashesById()
            .at("daily")
            .at(instance.Cloud_GetEventFinishedHash())
            .eventState;
    }
};

// The event runs from Day(0) to Day(1). Two hours past the end with an untrusted clock it must
// stay active; an hour later, with trust restored, one update finishes it and starts the event of
// day 1.
TEST_F(ManagerFixture, AnEventStartsInItsWindowAndFinishesOnlyOnlineAfterItsEnd) {
    At(Day(0, 13));
    ASSERT_TRUE(active());
    EXPECT_EQ(active()->progressArchive().scheduledStartDate, Day(0));
    EXPECT_EQ(active()->GetExpirationDate(), Day(1));
    // Keeps a pointer to the instance, so that the later checks prove the same object moved from
    // the active to the finished slot.
    const auto first = active();

    // Offline past the end: the event waits.
    world.serverTime.trusted = false;
    At(Day(1, 2));
    EXPECT_EQ(active(), first);
    EXPECT_FALSE(finished());

    world.serverTime.trusted = true;
    At(Day(1, 3));
    EXPECT_EQ(finished(), first);
    EXPECT_EQ(first->willFinishCalls, 1);
    EXPECT_EQ(StateOf(*first), EVENT_STATE::FINISHED);
    // The next window's event started on the same frame.
    ASSERT_TRUE(active());
    EXPECT_EQ(active()->progressArchive().scheduledStartDate, Day(1));
    // The finished event's completed archive is in the history under its end.
    ASSERT_TRUE(manager->GetHistory());
    EXPECT_TRUE(manager->GetHistory()->completedArchives.count(Day(1)));
}

// With finishedState off, the event skips the finished slot: one update past the end leaves that
// slot empty and the hash already at FULLY_REMOVED.
TEST_F(ManagerFixture, AKindWithoutTheFinishedStateWritesTheHashAsRemovedAtOnce) {
    manager->finishedState = false;
    At(Day(0, 13));
    // This pointer keeps the instance alive after the manager lets go of it, since StateOf still
    // needs its hash.
    const auto first = active();
    At(Day(1, 1));
    EXPECT_FALSE(finished());
    EXPECT_EQ(StateOf(*first), EVENT_STATE::FULLY_REMOVED);
}

// Three separate blocks are tried at an hour when the first test does get an event. Each one is
// lifted before the next is set, so every expectation rests on a single cause.
TEST_F(ManagerFixture, NoEventStartsWhileIneligibleOrLocked) {
    world.goals.goalsAvailable = false;
    At(Day(0, 13));
    EXPECT_FALSE(active());
    world.goals.goalsAvailable = true;
    manager->SetEventsViewable(false);
    At(Day(0, 13));
    EXPECT_FALSE(active());
    manager->SetEventsViewable(true);
    manager->schedule().eventDefinition->minimumLeaguesTierRequirement = 1;
    LeaguesTest::FakeLeaguesManager<> leagues;  // tier 0: below the requirement
    At(Day(0, 13));
    EXPECT_FALSE(active());
}

// Starts the event of day 0 and finishes it, leaving no active event.
std::shared_ptr<TestInstance> FinishedDayZero(TestManager& manager) {
    // Calls the manager directly instead of updating the collection. Finishing through an update
    // would also start the next window's event, and the callers need the active slot empty.
    manager.AttemptToActivateNewEvent(Day(0, 13), false);
    auto event = manager.activeEventOfKind();
    manager.FinishEvent(event);
    return event;
}

// Clears a finished result under different conditions, with no other event running. Each case has
// its own world and manager, so no state carries over.
TEST(DynamicEventManager, AFinishedResultStaysUntilSeenThenGoesAfterTheHoursOrAtTheNextStart) {
    struct Case {
        const char* name;
        bool goalsOn;
        // Also sets the clock for the clearing call: Day(2) plus these hours, or plus 100 when
        // negative.
        double hoursAfterViewing;  // negative: never viewed
        bool isFirstRun;
        bool online;
        bool removed;
    };
    // The limit is inclusive: 3.9 hours after viewing the result stays, at 4 it goes. An unseen
    // result stays even at 100 hours while goals are available, so the wait counts from the
    // viewing and not from the finish. Offline, the 4-hour case stays. On the first run a seen
    // result goes at 0 hours.
    const Case cases[] = {
        {"unseen, eligible", true, -1, false, true, false},
        {"unseen, ineligible", false, -1, false, true, true},
        {"seen 3.9h ago", true, 3.9, false, true, false},
        {"seen 4h ago", true, 4, false, true, true},
        {"seen 4h ago, offline", true, 4, false, false, false},
        {"seen just now, app start", true, 0, true, true, true},
    };
    for (const auto& c : cases) {
        DynamicEventWorld world;
        auto manager = std::make_shared<TestManager>();
        world.collection.Register(manager);
        auto result = FinishedDayZero(*manager);
        ASSERT_EQ(manager->finishedEventOfKind(), result) << c.name;
        if (c.hoursAfterViewing >= 0) {
            bool first = false;
            // The first viewing reports true and stamps Day(2). The second, on Day(3), reports
            // false and must leave the stamp alone, or the hours would be counted from the wrong
            // day.
            manager->OnWillViewFinishedEvent(result, Day(2), first);
            EXPECT_TRUE(first);
            manager->OnWillViewFinishedEvent(result, Day(3), first);
            EXPECT_FALSE(first);
            EXPECT_EQ(result->progressArchive().viewedFinishedEvent, Day(2));
        }
        world.goals.goalsAvailable = c.goalsOn;
        const DateTime now = Day(2).AddHours(c.hoursAfterViewing < 0 ? 100 : c.hoursAfterViewing);
        manager->AttemptToClearFinishedEvents(c.isFirstRun, now, c.online);
        EXPECT_EQ(manager->finishedEventOfKind() == nullptr, c.removed) << c.name;
        if (c.removed) {
            // Only one event has finished in this manager, so begin() is its entry. Removal from
            // the slot keeps the entry and changes its state.
            EXPECT_EQ(manager->finishedEventHashesById().at("daily").begin()->second.eventState,
                      EVENT_STATE::FULLY_REMOVED);
        }
    }
}

// Here the event of day 1 is already active, so the first viewing removes the result at once,
// without the wait of hours that applies when no event runs.
TEST_F(ManagerFixture, ViewingAResultWhileAnotherEventRunsRemovesIt) {
    At(Day(0, 13));
    At(Day(1, 1));
    const auto result = finished();
    ASSERT_TRUE(result && active());
    bool first = false;
    manager->OnWillViewFinishedEvent(result, Day(1, 2), first);
    EXPECT_TRUE(first);
    EXPECT_FALSE(finished());
    EXPECT_EQ(StateOf(*result), EVENT_STATE::FULLY_REMOVED);
}

// The order of calls matters: reactivating the active event succeeds and changes nothing, while
// reactivating the finished one pushes the active event out. After that, current is in neither
// slot and is refused.
TEST_F(ManagerFixture, ReactivationTakesOnlyTheFinishedEventOfItsOwnKind) {
    At(Day(0, 13));
    At(Day(1, 1));
    const auto result = finished();
    const auto current = active();
    EXPECT_TRUE(manager->ReactivateEvent(current));
    EXPECT_EQ(active(), current);
    TestManager other(MakeSchedule(), "OTH");
    other.AttemptToActivateNewEvent(Day(0, 13), false);
    EXPECT_FALSE(manager->ReactivateEvent(other.activeEventOfKind()));  // not this manager's
    EXPECT_TRUE(manager->ReactivateEvent(result));
    EXPECT_EQ(active(), result);
    EXPECT_FALSE(finished());
    EXPECT_EQ(StateOf(*result), EVENT_STATE::REACTIVATED);
    EXPECT_FALSE(manager->ReactivateEvent(current));  // neither active nor finished now
}

// Day 0 is finished and day 1 active before saving, so both slots, the history and the hash table
// have content to carry across.
TEST_F(ManagerFixture, StateSurvivesSavingAndLoadingUnderTheKindsPrefix) {
    At(Day(0, 13));
    At(Day(1, 1));
    active()->progressArchive().points = 7;
    manager->suppressesViewingOfEvent = true;
    KVTDictionaryStorage store;
    world.collection.SaveMyData(store);
    // The slot's prefix is itself a key, holding the event's id; the fields append their names to
    // it, as in ACTIVE_START_DATE.
    EXPECT_EQ(store.GetString("TBXEVENT_TST_ACTIVE_", std::nullopt), "daily");
    EXPECT_EQ(store.GetDateTime("TBXEVENT_TST_ACTIVE_START_DATE", DateTime()), Day(1));
    EXPECT_EQ(store.GetString("TBXEVENT_TST_FINISHED_", std::nullopt), "daily");
    EXPECT_TRUE(store.GetBool("TBXEVENT_TST_SUPPRESS_VIEWING_EVENT", false));
    // The flag that was not set leaves no key at all, unlike the viewing flag above.
    EXPECT_FALSE(store.HasKey("TBXEVENT_TST_SUPPRESS_ANY_EVENT_ACCESS"));
    EXPECT_EQ(store.GetInt("TBXEVENT_TST_HISTORY_NumEntries", 0), 1);
    const auto hashes = nlohmann::json::parse(
        *store.GetString("TBXEVENT_TST_CLOUD_FINISHED_HASHES", std::string()));
    // An entry is a state letter, the hash of start and end, and a closing \x1e. Day 0's event is
    // finished, hence F; the running event of day 1 has no entry yet.
    EXPECT_EQ(hashes.at("daily").get<std::string>(),
              "F" + FinishedEventHashes::MakeHash(Day(0), Day(1)) + "\x1e");

    auto reloaded = std::make_shared<TestManager>();
    // LoadMyData on a manager reads keys without the kind's prefix. Calling it directly, without
    // the collection, means the test has to supply the prefix around the call.
    store.AddKeyPrefix("TBXEVENT_TST_");
    reloaded->LoadMyData(store);
    store.RemoveKeyPrefix("TBXEVENT_TST_");
    ASSERT_TRUE(reloaded->activeEventOfKind());
    EXPECT_EQ(reloaded->activeEventOfKind()->progressArchive().points, 7);
    // Loading resumes the active event exactly once; the finished one is restored without being
    // resumed.
    EXPECT_EQ(reloaded->activeEventOfKind()->resumeCalls, 1);
    ASSERT_TRUE(reloaded->finishedEventOfKind());
    EXPECT_EQ(reloaded->finishedEventOfKind()->resumeCalls, 0);
    EXPECT_TRUE(reloaded->suppressesViewingOfEvent);
    EXPECT_EQ(reloaded->finishedEventHashesById(), manager->finishedEventHashesById());
    EXPECT_EQ(reloaded->GetHistory()->completedArchives.size(), 1u);
}

// The id "retired" matches no event definition of the manager, so its slot and its hashes are
// dropped, while the "daily" data in the same store still loads.
TEST(DynamicEventManager, StoredEventsNoKindKnowsAreSkipped) {
    DynamicEventWorld world;
    auto manager = std::make_shared<TestManager>();
    KVTDictionaryStorage store;
    store.SetString("ACTIVE_", "retired");
    store.SetDateTime("ACTIVE_START_DATE", Day(0));
    store.SetString("FINISHED_", "daily");
    store.SetDateTime("FINISHED_END_DATE", Day(1));
    // Each inner pair has a string first, so nlohmann::json builds an object keyed by event id and
    // not an array.
    store.SetString("CLOUD_FINISHED_HASHES", nlohmann::json{{"retired",
                                                             "F1\x1f"
                                                             "2\x1e"},
                                                            {"daily",
                                                             "C1\x1f"
                                                             "2\x1e"}}
                                                 .dump());
    manager->LoadMyData(store);
    EXPECT_FALSE(manager->activeEventOfKind());
    ASSERT_TRUE(manager->finishedEventOfKind());
    EXPECT_EQ(manager->finishedEventOfKind()->GetExpirationDate(), Day(1));
    EXPECT_EQ(manager->finishedEventHashesById().size(), 1u);
    EXPECT_TRUE(manager->finishedEventHashesById().count("daily"));
}

// Both slots, the history, the hashes and the viewing flag are filled first, so each expectation
// shows something being cleared. The history object itself stays and is only emptied.
TEST_F(ManagerFixture, AnAccountResetForgetsEverything) {
    At(Day(0, 13));
    At(Day(1, 1));
    manager->suppressesViewingOfEvent = true;
    world.collection.ResetPlayerAccountData();
    EXPECT_FALSE(active());
    EXPECT_FALSE(finished());
    EXPECT_FALSE(manager->GetHistory()->HasContent());
    EXPECT_TRUE(manager->finishedEventHashesById().empty());
    EXPECT_TRUE(manager->AreEventsViewable());
}

// --- Cloud merge ---------------------------------------------------------------------------

struct StoredEvent {
    int day;  // the window of day d: d 00:00 to d + 1 00:00
    int points = 0;
};

// Writes one slot in the layout the manager loads. Day 1 under ACTIVE_ gives ACTIVE_ = "daily", a
// start of Day(1) and an end of Day(2). Without an event no key is written, which leaves the slot
// empty.
void Store(KVTDictionaryStorage& store, const char* prefix, std::optional<StoredEvent> event) {
    if (!event) return;
    const std::string p = prefix;
    store.SetString(p, "daily");
    store.SetDateTime(p + "START_DATE", Day(event->day));
    store.SetDateTime(p + "END_DATE", Day(event->day + 1));
    store.SetInt(p + "POINTS", event->points);
}

// Builds one entry of the hash table: F for finished, R for reactivated, C for fully removed.
// Entries can be joined with +, because each ends in its own \x1e.
std::string Hash(char state, int day) {
    return std::string(1, state) + FinishedEventHashes::MakeHash(Day(day), Day(day + 1)) + "\x1e";
}

// Builds the stored state of one side, with keys lacking the kind's prefix because the tests hand
// it straight to the manager. Empty hashes or a negative historyDay leave those keys out.
KVTDictionaryStorage Copy(std::optional<StoredEvent> active, std::optional<StoredEvent> finished,
                          const std::string& hashes, int historyDay = -1) {
    KVTDictionaryStorage store;
    Store(store, "ACTIVE_", active);
    Store(store, "FINISHED_", finished);
    if (!hashes.empty())
        store.SetString("CLOUD_FINISHED_HASHES", nlohmann::json{{"daily", hashes}}.dump());
    if (historyDay >= 0) {
        store.SetInt("HISTORY_NumEntries", 1);
        store.SetBool("HISTORY_Entry_0", true);
        store.SetDateTime("HISTORY_Entry_0_DATE_COMPLETED", Day(historyDay));
    }
    return store;
}

// Turns a slot back into the day number that Store was given. An empty slot gives nullopt, so one
// comparison catches both a wrong event and an unexpected or missing one.
std::optional<int> DayOf(const std::shared_ptr<TestInstance>& event) {
    if (!event) return std::nullopt;
    return static_cast<int>((event->progressArchive().scheduledStartDate - Day(0)).TotalDays());
}

// Each case loads a local copy, merges a cloud copy and compares both slots and the size of the
// history. Days stand for events: the same day on both sides means the same event.
TEST(DynamicEventManagerMerge, SlotsFollowTheRulesOfBothHashTables) {
    using E = std::optional<StoredEvent>;
    struct Case {
        const char* name;
        E localActive, localFinished;
        std::string localHashes;
        E cloudActive, cloudFinished;
        std::string cloudHashes;
        // Days of the events expected in the two slots after the merge; {} means the slot must be
        // empty.
        std::optional<int> active, finished;
        bool localHistoryGainsDiscarded;
    };
    // With local day 0, cloud day 1 and no hashes, the later window wins and day 0 goes to the
    // history. With local day 1 active, a cloud F for day 1 removes it, but a local R for that day
    // keeps it against a cloud F or C. A refused event from the finished slot, unlike one from the
    // active slot, adds nothing to the history.
    const Case cases[] = {
        {"same event merges", StoredEvent{1, 3}, {}, "", StoredEvent{1, 5}, {}, "", 1, {}, false},
        // A discarded event of the active slot goes to the history, from either side.
        {"cloud's other event seen finished here is discarded",
         StoredEvent{1},
         {},
         Hash('F', 0),
         StoredEvent{0},
         {},
         "",
         1,
         {},
         true},
        {"cloud's newer event replaces the local one",
         StoredEvent{0},
         {},
         "",
         StoredEvent{1},
         {},
         "",
         1,
         {},
         true},
        {"local newer event stays", StoredEvent{1}, {}, "", StoredEvent{0}, {}, "", 1, {}, true},
        {"local event finished in the cloud goes",
         StoredEvent{1},
         {},
         "",
         {},
         {},
         Hash('F', 1),
         {},
         {},
         true},
        {"reactivated here, only finished in the cloud: stays",
         StoredEvent{1},
         {},
         Hash('R', 1),
         {},
         {},
         Hash('F', 1),
         1,
         {},
         false},
        // The active slot drops only what the other side saw finish.
        {"reactivated here, removed in the cloud: stays active",
         StoredEvent{1},
         {},
         Hash('R', 1),
         {},
         {},
         Hash('C', 1),
         1,
         {},
         false},
        {"cloud event unknown here is adopted", {}, {}, "", StoredEvent{2}, {}, "", 2, {}, false},
        {"cloud event finished here is refused",
         {},
         {},
         Hash('F', 2),
         StoredEvent{2},
         {},
         "",
         {},
         {},
         true},
        {"cloud's finished event removed here is refused",
         {},
         {},
         Hash('C', 0),
         {},
         StoredEvent{0},
         "",
         {},
         {},
         false},
        {"cloud's finished event is adopted", {}, {}, "", {}, StoredEvent{0}, "", {}, 0, false},
        {"the same event in both slots keeps the active one",
         StoredEvent{0},
         {},
         "",
         {},
         StoredEvent{0},
         "",
         0,
         {},
         false},
        {"local finished event reactivated in the cloud goes from the finished slot",
         {},
         StoredEvent{0},
         "",
         {},
         {},
         Hash('R', 0),
         {},
         {},
         false},
    };
    for (const auto& c : cases) {
        DynamicEventWorld world;
        auto manager = std::make_shared<TestManager>();
        // The history dates 20 here and 21 for the cloud lie after every window in the cases, the
        // last of which ends on Day(3). A discarded event therefore cannot land on either date and
        // shows up as an extra entry.
        auto local = Copy(c.localActive, c.localFinished, c.localHashes, 20);
        manager->LoadMyData(local);
        auto cloud = Copy(c.cloudActive, c.cloudFinished, c.cloudHashes, 21);
        KVTDictionaryStorage previous;
        manager->MergeNewDataFromCloud(cloud, previous);
        EXPECT_EQ(DayOf(manager->activeEventOfKind()), c.active) << c.name;
        EXPECT_EQ(DayOf(manager->finishedEventOfKind()), c.finished) << c.name;
        const auto& history = manager->GetHistory()->completedArchives;
        EXPECT_TRUE(history.count(Day(20)) && history.count(Day(21))) << c.name;
        // Two entries are the union of both histories; a third is the discarded event.
        EXPECT_EQ(history.size(), c.localHistoryGainsDiscarded ? 3u : 2u) << c.name;
    }
}

// Both sides hold the event of day 1, so it is merged and not replaced: 3 points here and 5 in the
// cloud give 5, not 8.
TEST(DynamicEventManagerMerge, MergesTheSameEventsProgressFlagsAndHashes) {
    DynamicEventWorld world;
    auto manager = std::make_shared<TestManager>();
    // The tables overlap only on day 0, where C beats F. Day -1 is known only here and day -2 only
    // in the cloud, so the union has three entries.
    auto local = Copy(StoredEvent{1, 3}, {}, Hash('F', 0) + Hash('F', -1));
    manager->LoadMyData(local);
    auto cloud = Copy(StoredEvent{1, 5}, {}, Hash('C', 0) + Hash('R', -2));
    cloud.SetBool("SUPPRESS_VIEWING_EVENT", true);
    KVTDictionaryStorage previous;
    manager->MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(manager->activeEventOfKind()->progressArchive().points, 5);
    EXPECT_TRUE(manager->suppressesViewingOfEvent);
    const auto& hashes = manager->finishedEventHashesById().at("daily");
    EXPECT_EQ(hashes.size(), 3u);
    EXPECT_EQ(hashes.at(FinishedEventHashes::MakeHash(Day(0), Day(1))).eventState,
              EVENT_STATE::FULLY_REMOVED);
    EXPECT_EQ(hashes.at(FinishedEventHashes::MakeHash(Day(-2), Day(-1))).eventState,
              EVENT_STATE::REACTIVATED);
}

// previous is the common base that shows which side changed the flag. With a base of true, a local
// false wins while the cloud still says true, but a cloud false wins over a local true.
TEST(DynamicEventManagerMerge, FlagsMergeThreeWays) {
    struct Case {
        bool previous, cloud, local, merged;
    };
    // Changed in the cloud wins, then changed here, then a set local value
    // over a cloud default.
    const Case cases[] = {{false, true, false, true},
                          {false, false, true, true},
                          {true, true, false, false},
                          {true, false, true, false},
                          {false, false, false, false}};
    for (const auto& c : cases) {
        DynamicEventWorld world;
        TestManager manager;
        manager.suppressesViewingOfEvent = c.local;
        KVTDictionaryStorage cloud, previous;
        cloud.SetBool("SUPPRESS_VIEWING_EVENT", c.cloud);
        previous.SetBool("SUPPRESS_VIEWING_EVENT", c.previous);
        manager.MergeNewDataFromCloud(cloud, previous);
        // A failure prints the three inputs as digits, so 010 is the case where only the cloud is
        // set.
        EXPECT_EQ(manager.suppressesViewingOfEvent, c.merged) << c.previous << c.cloud << c.local;
    }
}

}  // namespace
}  // namespace TBX::DynamicEvent::Testing
