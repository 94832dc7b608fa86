// The travel manager over weeks: the schedule on a clock that never moves
// back (also over the New Year), the deal flow with retry then ease, badges,
// the blocker and its rewarded video, and the saved keys.
#include <gtest/gtest.h>

#include "events/framework/tests/RecordingEventsHub.h"
#include "events/travel/KVTTravelEventsMusicProviderSO.h"
#include "events/travel/tests/TravelFixture.h"

namespace KVT::Events::Travel::Testing {
namespace {

using Status = KVTTravelEventBadgeStatus;
using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

class TravelManagerTest : public TravelFixture {};

// Events run three days from Tuesday 00:00, here 9 to 12 January, with the next already lined up
// for the 16th. The test walks through the end of one week, the start of the next and a clock set
// back.
TEST_F(TravelManagerTest, WeeksComeAndGoAndAClockSetBackChangesNothing) {
    auto& m = Place();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->GetEventStartTime(), DateTime(2024, 1, 9, 0, 0, 0));
    EXPECT_EQ(m.activeEvent()->GetEventEndTime(), DateTime(2024, 1, 12, 0, 0, 0));
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 101);
    ASSERT_TRUE(m.upcomingEvent());
    EXPECT_EQ(m.upcomingEvent()->GetEventStartTime(), DateTime(2024, 1, 16, 0, 0, 0));
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 102);
    // The event starts with a drawn objective in progress.
    ASSERT_TRUE(m.currentDealObjective());
    ASSERT_NE(m.currentDealObjective()->backingGoal(), nullptr);
    EXPECT_EQ(m.currentDealObjective()->backingGoal()->currentGoalState(),
              Goals::GoalState::InProgress);

    // One second past the end is enough: the event moves from active to expired and gets its
    // archive entry in the same frame.
    clock.Set(DateTime(2024, 1, 12, 0, 0, 1));
    Frame();
    EXPECT_FALSE(m.activeEvent());
    ASSERT_TRUE(m.expiredEvent());
    EXPECT_EQ(m.travelEventArchiveCollection()->GetEventArchivesTyped().size(), 1u);

    clock.Set(DateTime(2024, 1, 16, 0, 0, 1));
    Frame();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 102);
    EXPECT_EQ(m.upcomingEvent()->GetEventStartTime(), DateTime(2024, 1, 23, 0, 0, 0));

    // Almost two weeks back. The manager keeps the latest time it has ever seen, 16 January, and
    // counts from there, so the next refresh stays on the 23rd and week 2 goes on.
    clock.Set(DateTime(2024, 1, 3, 12, 0, 0));
    Frame();
    EXPECT_EQ(m.latestDateTimeEver(), DateTime(2024, 1, 16, 0, 0, 1));
    EXPECT_EQ(m.GetNextRefreshDate(), DateTime(2024, 1, 23, 0, 0, 0));
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 102);
}

// The event starting on Tuesday 2 January 2024 belongs to the week of Sunday 31 December 2023,
// which is week 53 of the old year, hence 153. The following Sunday, 7 January, is the first of
// the new year, so the upcoming event takes 101.
TEST_F(TravelManagerTest, NewYearWeekTakesTheDefinitionOfItsSunday) {
    clock.Set(DateTime(2024, 1, 2, 10, 0, 0));
    auto& m = Place();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 153);
    EXPECT_EQ(m.upcomingEvent()->eventDefinitionId(), 101);
}

TEST_F(TravelManagerTest, AnEmptyObjectiveSetLogsAndDrawsNothing) {
    // The sets must be emptied before the first update, as that is when the first objective is
    // drawn.
    auto& m = Place(false);
    m.travelEventObjectives.clear();
    m.DoFirstUpdate();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_FALSE(m.currentDealObjective());
    EXPECT_TRUE(
        log.Contains("GetAllDealObjectives() failed because travelEventObjectives is an "
                     "empty list for deal type index 0."));
    // With no objective there is no deal number, and -1 stands for that. The event itself still
    // runs, and a replay request falls back to an ordinary random deal.
    EXPECT_EQ(m.GetCurrentDealNumber(), -1);
    m.ReplayOrEaseDealObjective();
    EXPECT_EQ(calls, (std::vector<std::string>{"random"}));
}

TEST_F(TravelManagerTest, TooFewDefinitionsLogAndScheduleNothing) {
    // One definition covers only week 1, while the clock is set to March. Neither the current nor
    // the next week finds its entry, so both events stay empty instead of borrowing another week's
    // definition.
    definitions = MakeDefinitions(1);
    clock.Set(DateTime(2024, 3, 6, 10, 0, 0));
    auto& m = Place();
    EXPECT_FALSE(m.activeEvent());
    EXPECT_FALSE(m.upcomingEvent());
    EXPECT_TRUE(log.Contains("Travel event definitions hold 1 entries"));
}

// The rows add up to totals of 9, 10, 19, 20 and 30, so the first two badges are checked just
// before and exactly at their levels 10 and 20, and the third at 30.
TEST_F(TravelManagerTest, WinsCountIntoProgressAndBadges) {
    auto& m = Place();
    const struct {
        int wins;
        Status status;
    } steps[] = {{9, Status::NONE},
                 {1, Status::FirstBadge},
                 {9, Status::FirstBadge},
                 {1, Status::SecondBadge},
                 {10, Status::ThirdBadge}};
    int total = 0;
    for (const auto& step : steps) {
        for (int i = 0; i < step.wins; ++i) {
            WinLevel();
            m.AssignNextDealObjective();
        }
        total += step.wins;
        EXPECT_EQ(m.activeEvent()->GetEventProgress(), total);
        EXPECT_EQ(m.activeEvent()->rewardsStatusTyped()->badgeStatus, step.status) << total;
    }
    EXPECT_TRUE(m.activeEvent()->IsEventCompleted());
    // A win reported after the last level must not count: progress and deals stay at 30. The three
    // badges of the finished week count as one reward.
    m.OnDealComplete();
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 30);
    EXPECT_EQ(m.GetNumDealsCompleted(), 30);
    EXPECT_EQ(m.GetNumRewardsEarned(), 1);
}

// Without a hub the first win logs no reward. Once one exists the second win does, and the total
// of 1 shows that the earlier win is not made up for.
TEST_F(TravelManagerTest, RewardAnalyticsWaitForTheHub) {
    auto& m = Place();
    WinLevel();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "rewardAnalytics"), 0);
    Events::Testing::RecordingEventsHub hub;
    m.AssignNextDealObjective();
    WinLevel();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "rewardAnalytics"), 1);
}

// Follows the counter through the box's second button. At 0 the button offers a retry, and
// pressing it replays the deal and sets the counter to 1. At 1 it offers a new deal, and pressing
// it deals afresh and returns the counter to 0. The third failure therefore behaves like the
// first.
TEST_F(TravelManagerTest, AFailedObjectiveIsRetriedOnceThenEased) {
    auto& m = Place();
    m.DealNextTravelEventGame();
    m.OnEventGameDealt();
    const struct {
        const char* step;
        const char* call;
        int replaysAfter;
        const char* nextButton;
        const char* nextBodyEnd;
    } cycle[] = {
        {"first failure", "replay", 1, "<NEW_DEAL>", "<DEAL_OBJECTIVE_DIFFERENT_DEAL>"},
        {"second failure", "deal", 0, "<RETRY>", "<DEAL_OBJECTIVE_UNDO_OR_RETRY>"},
        {"third failure", "replay", 1, "<NEW_DEAL>", "<DEAL_OBJECTIVE_DIFFERENT_DEAL>"},
    };
    auto box = m.ShowEventNoMoreMovesPopup("TravelEventTryAgain_NoMoreMove");
    EXPECT_EQ(box.button2.label, "<RETRY>");
    EXPECT_TRUE(box.body.ends_with("<DEAL_OBJECTIVE_UNDO_OR_RETRY>"));
    for (const auto& c : cycle) {
        // Cleared before each press, so the first entry is the call which that press caused.
        calls.clear();
        box.button2.onPressed();
        EXPECT_EQ(calls.front(), c.call) << c.step;
        EXPECT_EQ(m.numReplaysOfCurrentObjective, c.replaysAfter) << c.step;
        // The box is built from the state at this moment, so it has to be asked for again after
        // each press to see the next label and text.
        box = m.ShowEventNoMoreMovesPopup("TravelEventTryAgain_NoMoreMove");
        EXPECT_EQ(box.button2.label, c.nextButton) << c.step;
        EXPECT_TRUE(box.body.ends_with(c.nextBodyEnd)) << c.step << ": " << box.body;
    }
    // Out of moves, the body is the out-of-moves text alone.
    m.travelServices.isOutOfMoves = [] { return true; };
    EXPECT_EQ(m.ShowEventNoMoreMovesPopup("p").body, "<DEAL_OBJECTIVE_OUT_OF_MOVES_POPUP_BODY>");
    // One box before the loop, three inside it and the out-of-moves one.
    ASSERT_EQ(boxes.size(), 5u);
}

// The event is active with an objective drawn, but OnEventGameDealt was never called, so there is
// no event deal to repeat.
TEST_F(TravelManagerTest, ReplayOfAnUnattemptedEventIsAnOrdinaryDeal) {
    auto& m = Place();
    m.ReplayOrEaseDealObjective();
    EXPECT_EQ(calls, (std::vector<std::string>{"random"}));
}

TEST_F(TravelManagerTest, AFailedStatLosesTheGame) {
    auto& m = Place();
    m.DealNextTravelEventGame();
    m.OnEventGameDealt();
    // Reaches the test's own stat behind the drawn goal, so its failure can be switched on by
    // hand.
    auto* stat = dynamic_cast<TestStat*>(m.currentDealObjective()->backingGoal()->stats[0].get());
    ASSERT_NE(stat, nullptr);
    // A frame with the stat still intact comes first, to show that the loss in the next frame is
    // due to the failure alone.
    Frame(0.01);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "lose"), 0);
    stat->failed = true;
    Frame(0.01);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "lose"), 1);
}

// A distance of 4 puts the first blocker on level 5, right after four playable levels. Reaching
// that level starts a 12-hour wait counted from the manager's latest time, and a watched video
// ends the wait early.
TEST_F(TravelManagerTest, TheBlockerStopsTheMapUntilAVideoOpensIt) {
    remote.ints["travel_saga_map_blocker_level_distance"] = 4;
    remote.ints["travel_saga_map_blocker_exclude_start_level"] = 25;
    auto& m = Place();
    auto& blocker = m.activeEvent()->blockerDefinition;
    EXPECT_EQ(blocker.blockerLevelsDistance, 4);
    EXPECT_EQ(blocker.blockerLevel, 5);
    for (int i = 0; i < 4; ++i) {
        WinLevel();
        m.AssignNextDealObjective();
    }
    EXPECT_EQ(m.highestUnlockedLevel(), 5);
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::InProgress);
    EXPECT_EQ(blocker.blockerUnblockTime, m.latestDateTimeEver().AddHours(12));
    EXPECT_TRUE(blocker.IsLevelBlocked(5));
    EXPECT_TRUE(m.ShouldActivateRewardedVideo());

    calls.clear();
    m.ShowSagaMap(false, false);
    m.PlayNextLevelOnSagaMap(false);
    // The last part, 4, equals the blocker distance set above. Offering the video deals nothing
    // yet; the deal comes only once the reward callback runs.
    EXPECT_EQ(videos,
              (std::vector<std::string>{"travel_event_level_start|free_travel_event_deals|4"}));
    EXPECT_TRUE(calls.empty());
    // A second request while an ad is busy is ignored.
    m.travelServices.isAdBusy = [] { return true; };
    m.PlayNextLevelOnSagaMap(true);
    EXPECT_EQ(videos.size(), 1u);
    ASSERT_TRUE(reward);
    // Stands for the video watched to its end: the blocker is completed, the level is dealt, and
    // input is switched on again.
    reward();
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::Completed);
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
    EXPECT_FALSE(inputOff);
}

// Neither remote number is used: the event has 30 levels, not 151, and its first badge sits at 10,
// not 3. A single crash report covers the fallback.
TEST_F(TravelManagerTest, RemoteValuesOutOfRangeStartTheEventWithDefaults) {
    remote.ints["travel_saga_map_total_number_of_nodes"] = 151;
    remote.ints["travel_saga_map_badge_1_level"] = 3;
    auto& m = Place();
    EXPECT_EQ(m.activeEvent()->GetNumberOfLevelsInEvent(), 30);
    EXPECT_EQ(m.activeEvent()->badgeLevels(), (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(log.crash->reports.size(), 1u);
}

TEST_F(TravelManagerTest, SavedStateComesBackAndAnUnknownGoalIsDropped) {
    Common::KVTDictionaryStorage store;
    {
        auto& m = Place();
        for (int i = 0; i < 3; ++i) {
            WinLevel();
            m.AssignNextDealObjective();
        }
        // Set by hand to something other than 0, so the value seen after loading must have come
        // from the store.
        m.numReplaysOfCurrentObjective = 1;
        m.SaveMyData(store);
        // The first manager has to be gone before the next Place, which would otherwise create the
        // second while the first still lives.
        manager.reset();
    }
    EXPECT_EQ(store.GetInt("TravelEventsActive_0EventProgress", -1), 3);
    EXPECT_EQ(store.GetInt("TravelEventsCurrentDealObjective.GoalId", -1), 7);
    EXPECT_EQ(store.GetInt("TravelEventsNumReplaysCurrentObjective", -1), 1);
    EXPECT_TRUE(store.HasKey("TravelEventsLatestDateTimeEver"));
    EXPECT_TRUE(store.HasKey("TravelEventsActive_0BlockerTimerState"));

    // No first update here, so the event found below comes from the store and not from the
    // schedule.
    auto& m = Place(false);
    m.LoadMyData(store);
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 3);
    EXPECT_TRUE(m.currentDealObjective());
    EXPECT_EQ(m.numReplaysOfCurrentObjective, 1);
    manager.reset();

    auto& other = Place(false);
    // The saved objective names goal 7, which this library lacks. It is dropped on loading rather
    // than kept without a goal.
    other.objectiveGoalsLibrary = {MakeGoal(8)};
    other.LoadMyData(store);
    EXPECT_FALSE(other.currentDealObjective());
}

}  // namespace
}  // namespace KVT::Events::Travel::Testing

namespace KVT::Events::Travel::Testing {
namespace {

TEST_F(TravelManagerTest, TheMapConfigurationCarriesTheWeeksLooksBadgesAndBlocker) {
    remote.ints["travel_saga_map_blocker_level_distance"] = 4;
    remote.ints["travel_saga_map_blocker_exclude_start_level"] = 25;
    // Every week gets the same looks, and this happens before Place so that the first event
    // already sees them.
    for (const auto& d : definitions->eventDefinitions) {
        d->_travelEventAssets._badgeSprite = "badge";
        d->_travelEventAssets._grayscaleBadgeSprite = "grey";
        d->mapTheme.pathSegmentBaseColor = Engine::Color(0.5f, 0, 0, 1);
    }
    auto& m = Place();
    m.sagaMapBadgeNodeConfig = std::make_shared<KVTTravelEventsSagaMapBadgeNodeConfig>();
    TravelEventsSagaMapBadgeConfig first;
    first.mapBadgeBorderSprite = "ring";
    m.sagaMapBadgeNodeConfig->sagaMapBadgeConfigs.push_back(first);
    for (int i = 0; i < 2; ++i) {
        WinLevel();
        m.AssignNextDealObjective();
    }
    const auto config = m.CreateSagaMapConfigData();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->totalNumLevels, 30);
    // The seed is the definition's id, so a week's props are scattered the same way each time its
    // map is made.
    EXPECT_EQ(config->propsPlacementSeed, 101);
    EXPECT_EQ(config->mapPathConfigData->pathBaseColor, Engine::Color(0.5f, 0, 0, 1));
    // Badge nodes at 10, 20 and 30: grey until the third badge's own level.
    ASSERT_EQ(config->badgeNodeLevelConfigData.size(), 3u);
    EXPECT_EQ(config->badgeNodeLevelConfigData.at(10).badgeSprite, "grey");
    EXPECT_EQ(config->badgeNodeLevelConfigData.at(30).badgeSprite, "badge");
    EXPECT_EQ(config->badgeNodeLevelConfigData.at(20).borderSprite, "ring");
    EXPECT_EQ(config->NodeTypeForLevel(10), KVTEventsHubSagaMapNodeType::Badge);
    EXPECT_EQ(config->NodeTypeForLevel(11), KVTEventsHubSagaMapNodeType::Normal);
    // Two levels won: the blocker waits on level 5 (every 4 levels from 5).
    EXPECT_EQ(m.highestUnlockedLevel(), 3);
    EXPECT_EQ(config->blockerDefinition->blockerLevel, 5);
    manager.reset();
    // Without a first update there is no active event, and so no configuration is made.
    auto& none = Place(false);
    EXPECT_FALSE(none.CreateSagaMapConfigData());
}

}  // namespace
}  // namespace KVT::Events::Travel::Testing

namespace KVT::Events::Travel::Testing {
namespace {

TEST_F(TravelManagerTest, TheMusicProviderPlaysTheActiveWeeksTrack) {
    // Index 0 is week 1, the active week at the fixture's date. Another index would leave the
    // provider without this track.
    definitions->eventDefinitions[0]->mapTheme.musicTrack = MusicTrack("Audio/travel_week1", 0.6f);
    KVTTravelEventsMusicProviderSO provider;
    EXPECT_EQ(provider.GetNextSong(), nullptr);  // no manager
    auto& m = Place();
    const auto song = provider.GetNextSong();
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->path, "Audio/travel_week1");
    // The same pointer comes back, so a caller may ask repeatedly without moving the music on.
    EXPECT_EQ(provider.GetNextSong(), song);  // asking again does not advance
    EXPECT_FLOAT_EQ(provider.GetNextVolume(), 0.6f);
    EXPECT_EQ(m.GetMusicTrack().value_or(""), "Audio/travel_week1");
    // Without a provider or a music manager: the error lines, nothing else.
    m.LoadMusicProviderIfAny();
    m.HandlePlayMusic();
    EXPECT_TRUE(log.Contains("Music Provider was not assigned"));
    EXPECT_TRUE(log.Contains("HandlePlayMusic(): KVTMusicManager is null"));
}

}  // namespace
}  // namespace KVT::Events::Travel::Testing

namespace KVT::Events::Travel::Testing {
namespace {

// Code that knows only the interface reaches the manager through a static instance. It is set
// while a manager exists and cleared when that manager is destroyed, so availability follows its
// lifetime.
TEST_F(TravelManagerTest, TheManagerIsTheGameLogicsTravelKindWhileItLives) {
    EXPECT_FALSE(Common::KVTITravelEventsManager::IsFeatureAvailable());
    auto& m = Place();
    EXPECT_TRUE(Common::KVTITravelEventsManager::IsFeatureAvailable());
    // The cast gives the interface's address within the manager, which is the pointer the static
    // instance holds.
    EXPECT_EQ(Common::KVTITravelEventsManager::instance(),
              static_cast<Common::KVTITravelEventsManager*>(&m));
    WinLevel();
    EXPECT_EQ(Common::KVTITravelEventsManager::instance()->GetNumDealsCompleted(), 1);
    manager.reset();
    EXPECT_FALSE(Common::KVTITravelEventsManager::IsFeatureAvailable());
}

}  // namespace
}  // namespace KVT::Events::Travel::Testing
