// The travel manager's cloud merge, account reset, restore of past weeks,
// prompts and reports.
#include <gtest/gtest.h>

#include "events/travel/tests/TravelFixture.h"

namespace KVT::Events::Travel::Testing {
namespace {

using Status = KVTTravelEventBadgeStatus;
using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

// Merges a doctored copy of the manager's own save back into it, so a test differs from the local
// state only in the keys it overwrites.
class TravelCloudTest : public TravelFixture {
protected:
    // The local save with the active event's progress set to `progress`, as
    // another device would have it.
    Common::KVTDictionaryStorage CloudWithProgress(int progress) {
        Common::KVTDictionaryStorage cloud;
        manager->SaveMyData(cloud);
        // The rest of the save still equals the local state. A test that needs another difference,
        // such as a blocker state or another week, sets that key on the returned storage.
        cloud.SetInt("TravelEventsActive_0EventProgress", progress);
        return cloud;
    }
    // Each win is followed by drawing the next objective. WinLevel also discards the deal, so
    // after this helper no deal is in play.
    void Win(int n) {
        for (int i = 0; i < n; ++i) {
            WinLevel();
            manager->AssignNextDealObjective();
        }
    }
    // Handed to each merge as its second argument; no test in this class puts anything into it.
    Common::KVTDictionaryStorage previous;
};

// The cloud's 12 beats the local 10. The badge stays the first one, since 12 lies between the
// badge levels 10 and 20. No deal is in play after the wins, so nothing is cleared and no link is
// raised.
TEST_F(TravelCloudTest, MoreCloudProgressIsTakenWithItsBadgeAndBlocker) {
    auto& m = Place();
    Win(10);
    auto cloud = CloudWithProgress(12);
    // State 1 is InProgress, as the check after the merge shows.
    cloud.SetInt("TravelEventsActive_0BlockerTimerState", 1);
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 12);
    EXPECT_EQ(m.activeEvent()->rewardsStatusTyped()->badgeStatus, Status::FirstBadge);
    EXPECT_EQ(m.activeEvent()->blockerDefinition.blockerTimerState, BlockerState::InProgress);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "clear"), 0);
    EXPECT_FALSE(MergeLinkPending());
}

// The same 10 against 12, but with a deal on the table. The merge removes that deal, draws a fresh
// objective that is already in progress, and leaves a link waiting so the player can be shown the
// new state.
TEST_F(TravelCloudTest, MoreCloudProgressDuringADealRedrawsAndRaisesTheMergeLink) {
    auto& m = Place();
    Win(10);
    m.DealNextTravelEventGame();
    auto cloud = CloudWithProgress(12);
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_FALSE(deal);
    EXPECT_TRUE(MergeLinkPending());
    ASSERT_TRUE(m.currentDealObjective());
    EXPECT_EQ(m.currentDealObjective()->backingGoal()->currentGoalState(),
              Goals::GoalState::InProgress);
}

// Progress 30 is the last level, so the merged event is complete. There is no next level to play,
// and both the deal and the open views have to go.
TEST_F(TravelCloudTest, ACompletedCloudEventEndsTheDealInPlay) {
    auto& m = Place();
    bool dismissed = false;
    m.travelServices.dismissAllViewsImmediately = [&] { dismissed = true; };
    m.DealNextTravelEventGame();
    auto cloud = CloudWithProgress(30);
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_TRUE(m.activeEvent()->IsEventCompleted());
    EXPECT_FALSE(deal);
    EXPECT_TRUE(dismissed);
}

// With progress equal at 0, the blocker decides. In the second row the local one is running and
// the cloud's is completed, so the cloud wins although its time is 5 hours later. With both
// running, 2 hours earlier wins and 2 hours later loses. A local blocker that has not started is
// kept even against a running one.
TEST_F(TravelCloudTest, EqualProgressTakesOnlyABetterBlocker) {
    const struct {
        const char* name;
        int localState;
        int cloudState;
        int cloudHoursLater;
        BlockerState result;
    } cases[] = {
        {"local idle keeps its own", 0, 1, -2, BlockerState::NotStarted},
        {"cloud not running wins", 1, 2, 5, BlockerState::Completed},
        {"cloud opening earlier wins", 1, 1, -2, BlockerState::InProgress},
        {"cloud opening later loses", 1, 1, 2, BlockerState::InProgress},
    };
    for (const auto& c : cases) {
        auto& m = Place();
        auto& local = m.activeEvent()->blockerDefinition;
        local.SetBlockerState(static_cast<BlockerState>(c.localState));
        const DateTime localTime = DateTime(2024, 1, 11, 0, 0, 0);
        local.SetBlockerUnblockTime(localTime);
        // The save is taken after the local blocker is set up, so the two keys written next are
        // the only differences between cloud and local.
        auto cloud = CloudWithProgress(0);
        cloud.SetInt("TravelEventsActive_0BlockerTimerState", c.cloudState);
        cloud.SetDateTime("TravelEventsActive_0BlockerUnblockTime",
                          localTime.AddHours(c.cloudHoursLater));
        m.MergeNewDataFromCloud(cloud, previous);
        EXPECT_EQ(local.blockerTimerState, c.result) << c.name;
        // The expected outcome is read from the case's name, so a new row must contain the word
        // "wins" exactly when the cloud's blocker should be taken.
        const bool taken = std::string(c.name).find("wins") != std::string::npos;
        EXPECT_EQ(local.blockerUnblockTime == localTime, !taken) << c.name;
        // Place builds the new manager before its assignment destroys the old one. Resetting here
        // keeps two managers from being alive at once.
        manager.reset();
    }
}

// The cloud's event ran from 26 to 29 December and is over by the fixture's 10 January. Its 6
// levels go into an archive under definition 152, and the running week keeps its own progress of
// 0.
TEST_F(TravelCloudTest, AnEndedCloudEventOfAnotherWeekIsArchived) {
    auto& m = Place();
    auto cloud = CloudWithProgress(6);
    cloud.SetInt("TravelEventsActive_0EventDefinition", 152);
    cloud.SetDateTime("TravelEventsActive_0StartTime", DateTime(2023, 12, 26));
    cloud.SetDateTime("TravelEventsActive_0EndTime", DateTime(2023, 12, 29));
    m.MergeNewDataFromCloud(cloud, previous);
    const auto& archives = m.travelEventArchiveCollection()->GetEventArchivesTyped();
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_EQ(archives[0]->eventDefinitionId(), 152);
    EXPECT_EQ(archives[0]->eventProgress, 6);
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 0);
}

TEST_F(TravelCloudTest, AccountResetEmptiesArchivesAndProgress) {
    auto& m = Place();
    Win(4);
    // Fills the archive first; otherwise the check after the reset would pass without proving
    // anything.
    m.RestoreEventWeeks(2, 0);
    ASSERT_FALSE(m.travelEventArchiveCollection()->GetEventArchivesTyped().empty());
    m.ResetPlayerAccountData();
    EXPECT_TRUE(m.travelEventArchiveCollection()->GetEventArchivesTyped().empty());
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 0);
    EXPECT_EQ(m.GetNumDealsCompleted(), 0);
}

// On 17 January the week of the 16th is still running, so a restore of 3 starts with the week
// before it and goes backwards: 9 January, 2 January, 26 December. The week of 2 January belongs
// to Sunday 31 December and so takes 153. Restored weeks count as completed, with the third badge.
TEST_F(TravelCloudTest, RestoreLinksGiveBackCompletedWeeks) {
    clock.Set(DateTime(2024, 1, 17, 12, 0, 0));
    auto& m = Place();
    EXPECT_TRUE(m.HandleMultiRestoreParameters({{"travel", "3"}}));
    const auto& archives = m.travelEventArchiveCollection()->GetEventArchivesTyped();
    ASSERT_EQ(archives.size(), 3u);
    const struct {
        DateTime start;
        int definition;
    } expected[] = {
        {DateTime(2024, 1, 9), 101}, {DateTime(2024, 1, 2), 153}, {DateTime(2023, 12, 26), 152}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(archives[i]->startTime(), expected[i].start) << i;
        EXPECT_EQ(archives[i]->eventDefinitionId(), expected[i].definition) << i;
        EXPECT_TRUE(archives[i]->eventCompleted());
        EXPECT_EQ(archives[i]->rewardsStatusTyped()->badgeStatus, Status::ThirdBadge);
    }
}

TEST_F(TravelCloudTest, RestoreLinksThatSayNothingUsableRestoreNothing) {
    auto& m = Place();
    // The value has to be a positive number as a whole: zero, a negative, a letter and a number
    // with a trailing letter are all refused.
    for (const char* value : {"0", "-2", "x", "3x", ""}) {
        EXPECT_FALSE(m.HandleMultiRestoreParameters({{"travel", value}})) << value;
    }
    EXPECT_FALSE(m.HandleMultiRestoreParameters({{"holiday", "3"}}));
    EXPECT_TRUE(m.travelEventArchiveCollection()->GetEventArchivesTyped().empty());
    // The feature's first week bounds a restore.
    manager.reset();
    clock.Set(DateTime(2023, 1, 11, 12, 0, 0));
    auto& early = Place();
    // Five weeks are asked for, but from 11 January 2023 only one earlier week can be given back.
    early.RestoreEventWeeks(5, 0);
    EXPECT_EQ(early.travelEventArchiveCollection()->GetEventArchivesTyped().size(), 1u);
}

TEST_F(TravelCloudTest, PromptsShowOnceUnderTheirConditions) {
    auto& m = Place();
    // New event: not attempted yet.
    EXPECT_TRUE(m.AttemptToShowNewEventPrompt());
    EXPECT_FALSE(m.AttemptToShowNewEventPrompt());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].popupName, "TravelEventFirstPrompt");
    // Its don't-show-again box reports under its own names for either button.
    EXPECT_EQ(prompts[0].optionOneCheckBoxAnalytics, "PlayNowDoNotShow");
    EXPECT_EQ(prompts[0].optionTwoCheckBoxAnalytics, "TryLaterDoNotShow");
    // Ending soon: 24 hours left is not fewer than 24.
    clock.Set(DateTime(2024, 1, 11, 0, 0, 0));
    EXPECT_FALSE(m.AttemptToShowEventEndingSoonPrompt());
    clock.Set(DateTime(2024, 1, 11, 0, 1, 0));
    EXPECT_TRUE(m.AttemptToShowEventEndingSoonPrompt());
    EXPECT_FALSE(m.AttemptToShowEventEndingSoonPrompt());
    // Ended: only for an event that was attempted and not completed.
    m.travelServices.hasFinishedFirstUpdate = [] { return true; };
    // Marks the event as attempted, without which its end would bring no prompt. The frame after
    // the clock passes the end then shows the prompt by itself, making it the third after the
    // new-event and ending-soon prompts.
    m.OnEventGameDealt();
    clock.Set(DateTime(2024, 1, 12, 1, 0, 0));
    Frame();
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[2].popupName, "TravelEventHasEnded");
    EXPECT_FALSE(m.AttemptToShowEventExpiredPrompt());
}

// The counterpart of the ended prompt above: OnEventGameDealt is never called here, so the event
// expires silently.
TEST_F(TravelCloudTest, AnUnattemptedEventEndsWithoutPrompt) {
    auto& m = Place();
    m.travelServices.hasFinishedFirstUpdate = [] { return true; };
    clock.Set(DateTime(2024, 1, 12, 1, 0, 0));
    Frame();
    EXPECT_TRUE(m.expiredEvent());
    EXPECT_TRUE(prompts.empty());
}

TEST_F(TravelCloudTest, PlayerDataDuringADealAndOutsideIt) {
    auto& m = Place();
    Win(3);
    Common::KVTPlayerData outside;
    m.PopulatePlayerData(outside);
    EXPECT_EQ(outside.count("parameter_current_event"), 0u);
    EXPECT_EQ(std::get<std::int32_t>(outside.at("stat_total_travel_deals_completed")), 3);
    EXPECT_EQ(std::get<std::string>(outside.at("setting_travel_event_popup")), "On");

    // Puts a travel deal where the manager's currentDeal hook finds it. That is what switches on
    // the event fields missing from the first map.
    m.DealNextTravelEventGame();
    Common::KVTPlayerData inside;
    // The event's own fields replace what is there; the objective's and the
    // totals keep it.
    inside["parameter_current_event"] = std::string("Replaced");
    inside["parameter_deal_objective_type"] = std::string("Kept");
    inside["stat_travel_badges"] = 9;
    m.PopulatePlayerData(inside);
    EXPECT_EQ(std::get<std::int32_t>(inside.at("stat_travel_badges")), 9);
    EXPECT_EQ(std::get<std::string>(inside.at("parameter_current_event")), "TRAVEL_WEEK_1-2024");
    // Three levels are won, so the deal in play is number 4.
    EXPECT_EQ(std::get<std::int32_t>(inside.at("parameter_objective_event_deal_number")), 4);
    EXPECT_EQ(std::get<std::string>(inside.at("parameter_current_event_week")), "Week 1");
    // Days count from Sunday as 0, so 2 is the Tuesday on which events start.
    EXPECT_EQ(std::get<std::int32_t>(inside.at("parameter_event_start_day_of_week")), 2);
    EXPECT_EQ(std::get<std::string>(inside.at("parameter_deal_objective_type")), "Kept");
    // No blocker: the deals available run to the end of the map.
    EXPECT_EQ(std::get<std::int32_t>(inside.at("parameter_objective_event_deals_available")), 27);
    const auto rv = m.GetTravelEventsRVTreasureData();
    EXPECT_EQ(rv.at("parameter_current_event_type"), "TravelEvent");
}

}  // namespace
}  // namespace KVT::Events::Travel::Testing
