// Persistence, the cloud merge, the checked remote configuration and the
// restore link of the weekly events.
#include "events/framework/tests/EventTestKind.h"
#include "events/weekly/tests/WeeklyFixture.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/crypto/KVTCrypto.h"

namespace KVT::Events::WeeklyTesting {
namespace {

class WeeklyStorage : public WeeklyFixture {};

// Loading moves the stored time to the coming Sunday and drops its hours but keeps its minutes:
// the 18th at 10:30 becomes the 16th at 00:30. The first update then compares that with the
// schedule and settles on midnight.
TEST_F(WeeklyStorage, AStoredRefreshTimeIsRealignedToTheSchedule) {
    // Coming Sunday is 16 January; the latest reading is Wednesday the 12th.
    struct Case {
        DateTime stored, loaded, afterFirstUpdate;
    } cases[] = {
        {DateTime(2022, 1, 18, 10, 30, 0), DateTime(2022, 1, 16, 0, 30, 0), DateTime(2022, 1, 16)},
        {DateTime(2022, 1, 16, 5, 0, 0), DateTime(2022, 1, 16), DateTime(2022, 1, 16)},
    };
    for (const auto& c : cases) {
        TestWeeklyEventsManager m;
        m.weeklyEventsData = data;
        Common::KVTDictionaryStorage store;
        store.SetLong("WeeklyEventRefresh", c.stored.Ticks());
        // The three deals show whether the first update kept the event or began a new one, since a
        // new event clears them.
        store.SetInt("WeeklyEventDealsCompleted", 3);
        m.LoadMyData(store);
        EXPECT_EQ(m.nextEventRefreshTime, c.loaded);
        m.DoFirstUpdate();
        EXPECT_EQ(m.nextEventRefreshTime, c.afterFirstUpdate);
        // 00:30 is later than the coming Sunday 00:00: a new event began.
        EXPECT_EQ(m.dealsCompleted, c.loaded == c.afterFirstUpdate ? 3 : 0);
    }
}

TEST_F(WeeklyStorage, LevelListsAndCountsLoadWithTheirRules) {
    // An empty text gives a list holding one 0, not an empty list. A part that is no number
    // becomes 0 in its place, so the later parts keep their positions.
    EXPECT_EQ(KVTWeeklyEventsManager::FormatListOfLevelsFromString("", ','), std::vector<int>{0});
    EXPECT_EQ(KVTWeeklyEventsManager::FormatListOfLevelsFromString("3,x,9", ','),
              (std::vector<int>{3, 0, 9}));
    Common::KVTDictionaryStorage store;
    // Twelve deals in an event of ten are cut to ten on loading, so the stored count cannot exceed
    // the event's length.
    store.SetInt("WeeklyEventDealsCompleted", 12);
    store.SetInt("DealsInCurrentlyWeeklyEvent", 10);
    store.SetString("EventDecorationLevels", "");
    manager.LoadMyData(store);
    EXPECT_EQ(manager.dealsCompleted, 10);
    EXPECT_EQ(manager.dealsToDecorationNodeStatus, std::vector<int>{0});
}

// One load meets a bad count, a bad archive and a bad objective. Each is dropped by itself and the
// good items around them still arrive, so a single damaged value does not cost the player the
// rest.
TEST_F(WeeklyStorage, BadStoredStateIsRefusedItemByItem) {
    Common::KVTDictionaryStorage store;
    store.SetString("WeeklyEventDealsCompleted", "many");  // wrong type
    store.SetBool("WeeklyEventStarted", true);
    // Three archives announced, two stored, one of an unknown definition.
    store.SetInt("KVTWeeklyEventsArchiveNumWeekArchives", 3);
    // Archive keys are the entry's index followed by the field name. Entry 0 is whole, entry 1
    // names a definition the data lacks, and entry 2 has no keys although the count announces it;
    // only entry 0 survives.
    store.SetInt("0Id", 4);
    store.SetInt("0DealsCompleted", 6);
    store.SetInt("1Id", 99);
    // An objective whose goal the library lacks.
    store.SetInt("KVTWeeklyEventsManager.CurrentDealObjective.GoalId", 404);
    manager.LoadMyData(store);
    // A count stored as text reads as 0.
    EXPECT_EQ(manager.dealsCompleted, 0);
    EXPECT_TRUE(manager.eventStarted);
    ASSERT_EQ(manager.archives.weekArchives.size(), 1u);
    EXPECT_EQ(manager.archives.weekArchives[0].dealsCompleted, 6);
    EXPECT_FALSE(manager.currentDealObjective);
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(WeeklyStorage, SaveAndLoadKeepTheEvent) {
    Begin();
    manager.eventStarted = true;
    manager.OnDealComplete();
    manager.AssignNextDealObjective();
    auto store = Saved();
    // Shows that the objective was really written, so that the equality below cannot come from one
    // chosen afresh.
    EXPECT_TRUE(store.HasKey("KVTWeeklyEventsManager.CurrentDealObjective.GoalId"));
    TestWeeklyEventsManager again;
    again.weeklyEventsData = data;
    // No first update follows, so what is checked below comes from the store alone and not from
    // the schedule.
    again.LoadMyData(store);
    EXPECT_EQ(again.dealsCompleted, 1);
    EXPECT_EQ(again.nextEventRefreshTime, manager.nextEventRefreshTime);
    ASSERT_TRUE(again.currentDealObjective);
    EXPECT_TRUE(again.currentDealObjective->Equals(*manager.currentDealObjective));
    // The completed deal has already given the running week an archive entry, before the week is
    // over, and it must survive saving.
    EXPECT_EQ(again.archives.weekArchives.size(), 1u);
}

TEST_F(WeeklyStorage, CloudCopyOfTheSameWeekWinsOnlyWithMoreDeals) {
    Begin();
    struct Case {
        // The cloud holds 7 deals. Against 5 local ones its copy is taken; against 8 the local
        // count stays.
        int local, expected;
    } cases[] = {{5, 7}, {8, 8}};
    for (const auto& c : cases) {
        manager.dealsCompleted = c.local;
        // The cloud store carries no started flag, so where it turns true below, the merge itself
        // set it on taking over deals already won.
        manager.eventStarted = false;
        Common::KVTDictionaryStorage cloud, prev;
        // Equal refresh times are what mark the two copies as belonging to the same week.
        cloud.SetLong("WeeklyEventRefresh", manager.nextEventRefreshTime.Ticks());
        cloud.SetInt("WeeklyEventDealsCompleted", 7);
        cloud.SetInt("DealsInCurrentlyWeeklyEvent", 10);
        cloud.SetInt("KVTWeeklyEventsArchiveNumWeekArchives", 1);
        // The same past week is offered in both rounds to the same manager. In the second round it
        // is already there, so the size stays 1 only if entries are matched and not appended.
        cloud.SetInt("0Id", 1);
        cloud.SetDateTime("0StartDate", DateTime(2021, 12, 5));
        cloud.SetDateTime("0EndDate", DateTime(2021, 12, 11, 23, 59, 59));
        manager.MergeNewDataFromCloud(cloud, prev);
        EXPECT_EQ(manager.dealsCompleted, c.expected);
        EXPECT_EQ(manager.eventStarted, c.local < 7);
        EXPECT_EQ(manager.archives.weekArchives.size(), 1u);  // merged, not repeated
    }
}

TEST_F(WeeklyStorage, ACloudCopyTakenDuringAWeeklyDealEndsItWithTheProgressSyncBox) {
    Begin();
    KVT::Testing::RecordingUIManager ui;
    Events::Testing::TestDeal weeklyDeal{Common::KVTDealBase::Type::WeeklyEvent};
    deal = &weeklyDeal;
    // The three services only note their names, so the list gives both which were called and in
    // what order.
    manager.services.clearCurrentDeal = [this] { calls.push_back("clear"); };
    manager.services.dismissAllViews = [this] { calls.push_back("dismiss"); };
    manager.services.showSagaMap = [this] { calls.push_back("map"); };
    Common::KVTDictionaryStorage cloud, prev;
    cloud.SetLong("WeeklyEventRefresh", manager.nextEventRefreshTime.Ticks());
    // Three deals beat the local count of none, so the cloud copy is taken while a weekly deal is
    // open.
    cloud.SetInt("WeeklyEventDealsCompleted", 3);
    manager.MergeNewDataFromCloud(cloud, prev);
    // The deal is cleared before the views go. The map is absent here because it opens only from
    // the box's button.
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "dismiss"}));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    const Common::KVTMessageBoxConfig& box = ui.messageBoxes[0];
    EXPECT_EQ(box.title, "WEEKLY_EVENTS_PROGRESS_SYNC_POPUP_TITLE");
    EXPECT_EQ(box.message, "WEEKLY_EVENTS_PROGRESS_SYNC_POPUP_BODY");
    EXPECT_EQ(box.image, "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_");
    // Not cancelable and with its second button hidden, the box can be left only through CLOSE,
    // which leads back to the map.
    EXPECT_FALSE(box.cancelable);
    EXPECT_TRUE(box.button2Hidden);
    EXPECT_EQ(box.button1.text, "CLOSE");
    ASSERT_TRUE(box.button1.action);
    box.button1.action();
    EXPECT_EQ(calls.back(), "map");

    // Outside a weekly deal the merge shows nothing.
    deal = nullptr;
    // Five beats the three taken before, so this merge does change the count; the number of boxes
    // stays at one because no weekly deal is open.
    cloud.SetInt("WeeklyEventDealsCompleted", 5);
    manager.MergeNewDataFromCloud(cloud, prev);
    EXPECT_EQ(manager.dealsCompleted, 5);
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
}

TEST_F(WeeklyStorage, CloudCopyOfAnotherWeekMergesOnlyArchivesAndTheDelay) {
    Begin();
    Common::KVTDictionaryStorage cloud, prev;
    // The 9th is the refresh before the local one on the 16th. Seven deals would beat the local
    // none, but they belong to another week and are ignored, while the passed delay holds for the
    // player and is taken over.
    cloud.SetLong("WeeklyEventRefresh", DateTime(2022, 1, 9).Ticks());
    cloud.SetInt("WeeklyEventDealsCompleted", 7);
    cloud.SetBool("CompletedWeeklyEventsDelayedPeriod", true);
    manager.MergeNewDataFromCloud(cloud, prev);
    EXPECT_EQ(manager.dealsCompleted, 0);
    EXPECT_TRUE(manager.delayedStartHasPassed);
}

TEST_F(WeeklyStorage, EditionExportHoldsOnlyItsKeys) {
    Begin();
    Common::KVTDictionaryStorage out;
    manager.SaveFreeToGallionCloudData(out);
    EXPECT_TRUE(out.HasKey("WeeklyEventRefresh"));
    EXPECT_TRUE(out.HasKey("DealsInCurrentlyWeeklyEvent"));
    EXPECT_TRUE(out.HasKey("KVTWeeklyEventsArchiveNumWeekArchives"));
    // The started flag and the pace stay out of the export, which carries only the refresh time,
    // the event's length and the archives among the keys checked here.
    EXPECT_FALSE(out.HasKey("WeeklyEventStarted"));
    EXPECT_FALSE(out.HasKey("PaceOfPrevWeeklyEvent"));
}

class WeeklyRemote : public WeeklyFixture {
protected:
    // The levels and the blocker distance set here are the defaults that ExpectDefaults looks for.
    // They are in place before LoadMyData runs, so the manager starts from them.
    void SetUp() override {
        manager.dealsToDecorationNodeStatus = {3, 8};
        auto definitions = std::make_shared<KVTSagaMapDefinitions>();
        definitions->blockerLevelDistance = -1;
        definitions->blockerExcludeRanges = {{1, 2}};
        manager.sagaMapDefinitions = definitions;
        manager.dealsToBadgeStatus = {5, 9, 10};
        Common::KVTDictionaryStorage empty;
        manager.LoadMyData(empty);
    }
    // Looks at all the values together, because one refused value must also undo the acceptable
    // ones that came with it.
    void ExpectDefaults() {
        EXPECT_EQ(manager.firebaseNumberOfNodes, 10);
        EXPECT_EQ(manager.firebaseBadgeLevels, (std::vector<int>{5, 9, 10}));
        EXPECT_EQ(manager.firebaseDecorationLevels, (std::vector<int>{3, 8}));
        EXPECT_EQ(manager.firebaseBlockerDistance, -1);
    }
};

TEST_F(WeeklyRemote, ValuesOutsideTheirRulesReturnEverySagaValueToItsDefault) {
    // In turn: node counts of 0 and 21, two decorations on level 3, a decoration on the first
    // badge's level 5, a badge on level 7 where a distance of 3 puts a blocker (4, 7, 10), and an
    // exclude range that ends before it starts.
    const std::vector<std::map<std::string, int>> rejected = {
        {{"saga_map_number_of_nodes", 0}},
        {{"saga_map_number_of_nodes", 21}},
        {{"saga_map_badge_1_level", 4},
         {"saga_map_decoration_1_level", 3},
         {"saga_map_decoration_2_level", 3}},
        {{"saga_map_decoration_1_level", 5}},
        {{"saga_map_blocker_level_distance", 3}, {"saga_map_badge_2_level", 7}},
        {{"saga_map_blocker_exclude_start_level", 4}, {"saga_map_blocker_exclude_end_level", 2}},
    };
    for (const auto& values : rejected) {
        remote.values = values;
        // emplace leaves an existing key alone, so 0 and 21 stay as they are and the other sets
        // get a valid node count. Their refusal then comes from the value under test.
        remote.values.emplace("saga_map_number_of_nodes", 10);
        manager.LoadFirebaseRemoteConfigData();
        ExpectDefaults();
        // The exclude ranges do not go back to the {1, 2} of SetUp: a refusal leaves the list
        // empty, while an accepted set keeps that range.
        EXPECT_EQ(manager.currentBlockerExcludeRanges, std::vector<KVTBlockerExcludeRange>{});
    }
    EXPECT_GE(log.crash->reports.size(), rejected.size());
}

TEST_F(WeeklyRemote, AcceptedValuesApplyAndTheTimerNeverFallsBelowOneSecond) {
    // Values not sent keep their defaults, so the badges become 5, 9, 12 and the decorations 3,
    // 11. None of these meets a blocker level; the default third badge on level 10 would.
    remote.values = {{"saga_map_number_of_nodes", 12},
                     {"saga_map_badge_3_level", 12},
                     {"saga_map_blocker_level_distance", 3},
                     {"saga_map_decoration_2_level", 11},
                     {"ending_soon_popup_timer", 0}};
    manager.LoadFirebaseRemoteConfigData();
    EXPECT_EQ(manager.firebaseNumberOfNodes, 12);
    EXPECT_EQ(manager.firebaseBadgeLevels, (std::vector<int>{5, 9, 12}));
    EXPECT_EQ(manager.firebaseBlockerDistance, 3);  // checks levels 4, 7 and 10
    // A timer of 0 is raised to 1 and does not cause the whole set to be refused.
    EXPECT_EQ(manager.firebaseEndingSoonPopupTimerSecondsLeft, 1);
    EXPECT_EQ(manager.currentBlockerExcludeRanges, (std::vector<KVTBlockerExcludeRange>{{1, 2}}));
}

class WeeklyRestore : public WeeklyFixture {
protected:
    WeeklyRestore() {
        auto config = Platform::KVTAppConfiguration::Current();
        config.SetString(KVTWeeklyEventsManager::RESTORE_MD5_SALT_SETTING, "testsalt012345");
        Platform::KVTAppConfiguration::Install(config);
        // A Tuesday. The event of the 16th is still running, so the weeks of the 9th and the 2nd
        // are the past ones.
        manager.clock = DateTime(2022, 1, 18, 12, 0, 0);  // the event of Sunday 16 January
    }
    ~WeeklyRestore() override { Platform::KVTAppConfiguration::Install(saved); }
    // A link's hash is the hex digest of the parameter followed directly by the salt, the same
    // form the manager checks.
    static std::string Hash(const std::string& param) {
        return Platform::Md5Hex(param + "testsalt012345");
    }
    // Members are initialised before the constructor's body runs, so this holds the configuration
    // from before the test salt. The destructor puts it back, as the installed one is shared with
    // the tests that follow.
    Platform::KVTAppConfiguration saved = Platform::KVTAppConfiguration::Current();
};

TEST_F(WeeklyRestore, ARestoreWritesThePastWeeksSinceTheFeatureBegan) {
    Begin();
    manager.AttemptBadgeCollectionRestoreFromUrl("3", Hash("3"));
    const auto& weeks = manager.archives.weekArchives;
    // The newest week comes first and the running week is not among them. The week of 2 January
    // has definition 0, the first week of the year.
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].startDate, DateTime(2022, 1, 9));
    EXPECT_EQ(weeks[1].startDate, DateTime(2022, 1, 2));
    EXPECT_EQ(weeks[0].endDate, DateTime(2022, 1, 15, 23, 59, 59));
    EXPECT_EQ(weeks[0].badgeEarnedStatus, KVTWeeklyEventBadgeStatus::ThirdBadge);
    EXPECT_EQ(weeks[1].definitionId, 0);
    EXPECT_TRUE(weeks[0].hasBeenCompleted);
    EXPECT_EQ(weeks[0].eventType, KVTWeeklyEventType::HOLIDAY);
}

TEST_F(WeeklyRestore, ABadLinkChangesNothing) {
    Begin();
    // "x" and "0" come with their correct hashes, so they are refused for the value itself. The
    // others have a usable value and a wrong or empty hash. The manager is shared by the rounds,
    // so an entry written by one of them would show in the checks after it.
    for (const auto& [param, hash] : std::vector<std::pair<std::string, std::string>>{
             {"3", Hash("4")}, {"3", "00"}, {"x", Hash("x")}, {"0", Hash("0")}, {"3", ""}}) {
        manager.AttemptBadgeCollectionRestoreFromUrl(param, hash);
        EXPECT_TRUE(manager.archives.weekArchives.empty()) << param << " " << hash;
    }
    // An upper-case hash is not the digest's text.
    std::string upper = Hash("2");
    // toupper takes an int that must fit an unsigned char, so a plain char, which may be negative,
    // is converted first.
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    manager.AttemptBadgeCollectionRestoreFromUrl("2", upper);
    EXPECT_TRUE(manager.archives.weekArchives.empty());
}

TEST_F(WeeklyRestore, WithoutAConfiguredSaltEveryLinkIsRefused) {
    Begin();
    Platform::KVTAppConfiguration::Install(Platform::KVTAppConfiguration());
    // The digest covers the parameter with nothing appended, so it would match if a missing salt
    // were treated as no text. The refusal must therefore come from the missing setting and not
    // from a mismatch.
    manager.AttemptBadgeCollectionRestoreFromUrl("2", Platform::Md5Hex("2"));
    EXPECT_TRUE(manager.archives.weekArchives.empty());
}

}  // namespace
}  // namespace KVT::Events::WeeklyTesting
