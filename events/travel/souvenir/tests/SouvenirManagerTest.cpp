// The souvenir manager over weeks: its Tuesday-to-Friday schedule and the
// objective of each deal by the event's own year and week, the remote
// switch, ad-params replacements, retry (or replacement) then ease, the
// fixed souvenir levels and blocker, saved keys, cloud merge, restores that
// hand older weeks to the travel kind, and its analytics.
#include <gtest/gtest.h>

#include "events/travel/souvenir/tests/SouvenirFixture.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

using Status = KVTTravelSouvenirEventBadgeStatus;
using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;
using Goals::GoalState;

class SouvenirManagerTest : public SouvenirFixture {
protected:
    void Win(int n) {
        for (int i = 0; i < n; ++i) {
            WinLevel();
            manager->AssignNextDealObjective();
        }
    }
    Common::KVTDictionaryStorage CloudWithProgress(int progress) {
        Common::KVTDictionaryStorage cloud;
        manager->SaveMyData(cloud);
        cloud.SetInt("TravelSouvenirEventsActive_0EventProgress", progress);
        return cloud;
    }
};

TEST_F(SouvenirManagerTest, TuesdayToFridayWithThirtyDealsAndTheScheduledObjective) {
    auto& m = Place();
    ASSERT_TRUE(m.IsFeatureEnabled());
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->GetEventStartTime(), DateTime(2024, 1, 9, 0, 0, 0));
    EXPECT_EQ(m.activeEvent()->GetEventEndTime(), DateTime(2024, 1, 12, 0, 0, 0));
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 201);
    EXPECT_EQ(m.activeEvent()->GetNumberOfLevelsInEvent(), 30);
    EXPECT_EQ(m.activeEvent()->badgeLevels(), (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(m.activeEvent()->blockerDefinition.blockedLevels, (std::vector<std::int32_t>{5, 15}));
    EXPECT_EQ(m.GetNextUnblockTime(), DateTime(2024, 1, 10, 15, 0, 0).AddHours(12));
    // 2024, week 1, deal 1.
    EXPECT_EQ(DealNumber(), 100);
    EXPECT_EQ(m.currentDealObjective()->goal()->currentGoalState(), GoalState::InProgress);
    Win(3);
    EXPECT_EQ(DealNumber(), 103);
    EXPECT_EQ(m.GetCurrentDealSchedule(), "Year 1/Week 1/Deal 4");

    clock.Set(DateTime(2024, 1, 12, 0, 0, 1));
    Frame();
    EXPECT_FALSE(m.activeEvent());
    EXPECT_EQ(m.GetCurrentDealSchedule(), "No Active Event");
    EXPECT_EQ(m.travelSouvenirEventArchiveCollection()->GetNumDealsCompleted(), 3);
    clock.Set(DateTime(2024, 1, 16, 0, 0, 1));
    Frame();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 202);
    EXPECT_EQ(DealNumber(), 200);
    // A clock set back changes nothing.
    clock.Set(DateTime(2024, 1, 3));
    Frame();
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 202);
}

TEST_F(SouvenirManagerTest, AnEventOverNewYearKeepsTheYearItBeganIn) {
    clock.Set(DateTime(2024, 12, 31, 12, 0, 0));
    auto& m = Place();
    ASSERT_TRUE(m.activeEvent());
    EXPECT_EQ(m.activeEvent()->GetEventStartTime(), DateTime(2024, 12, 31, 0, 0, 0));
    EXPECT_EQ(DealNumber(), 5200);  // 2024's week 52
    clock.Set(DateTime(2025, 1, 1, 12, 0, 0));
    Frame();
    Win(1);
    EXPECT_EQ(DealNumber(), 5201);  // not 2025's first week
}

TEST_F(SouvenirManagerTest, TheRemoteSwitchDecidesOncePerRunUnlessTheEventWasAttempted) {
    remote.bools["travel_souvenir_events_enabled"] = false;
    auto& m = Place();
    EXPECT_FALSE(m.IsFeatureEnabled());
    EXPECT_FALSE(KVTTravelSouvenirEventsManager::IsFeatureAvailable());
    EXPECT_FALSE(Common::KVTITravelSouvenirEventsManager::IsFeatureAvailable());
    EXPECT_FALSE(m.activeEvent());
    EXPECT_FALSE(m.upcomingEvent());
    Frame();
    EXPECT_FALSE(m.activeEvent());

    // Attempted while on, saved, then switched off remotely: it stays on.
    remote.bools.clear();
    Common::KVTDictionaryStorage store;
    {
        auto& on = Place();
        WinLevel();
        on.SaveMyData(store);
    }
    EXPECT_TRUE(store.GetBool("TravelSouvenirEventsEnabled", false));
    remote.bools["travel_souvenir_events_enabled"] = false;
    auto& again = Make();
    again.LoadMyData(store);
    again.LoadFirebaseRemoteConfigData();
    again.DoFirstUpdate();
    EXPECT_TRUE(again.IsFeatureEnabled());
    ASSERT_TRUE(again.activeEvent());
    EXPECT_EQ(again.activeEvent()->GetEventProgress(), 1);
}

TEST_F(SouvenirManagerTest, AdParamsReplaceADealOnlyWithAnotherGoalOrDeal) {
    auto& m = Place();
    Win(6);
    ASSERT_EQ(DealNumber(), 106);
    // The same goal and deal with other token cards is not applied.
    adParams["replaceTravelSouvenir_106"] =
        R"({"dealNumber":106,"goalId":7,"tokenCardsValue":"9"})";
    m.AssignNextDealObjective();
    EXPECT_EQ(m.currentDealObjective()->tokenCardsValue, "1,2");
    // Another goal is.
    adParams["replaceTravelSouvenir_106"] =
        R"({"dealNumber":106,"goalId":8,"tokenCardsValue":"9"})";
    m.AssignNextDealObjective();
    EXPECT_EQ(m.currentDealObjective()->goalId, 8);
    EXPECT_EQ(m.currentDealObjective()->tokenCardsValue, "9");
    ASSERT_TRUE(m.currentDealObjective()->goal());
    EXPECT_EQ(m.currentDealObjective()->goal()->goalID, 8);
    // Text that is not an objective leaves the scheduled one.
    Win(1);
    adParams["replaceTravelSouvenir_107"] = "{not json";
    m.AssignNextDealObjective();
    EXPECT_EQ(DealNumber(), 107);
}

TEST_F(SouvenirManagerTest, RetryThenReplacementThenEaseThenRetry) {
    auto& m = Place();
    Win(2);
    m.DealNextTravelEventGame();
    m.OnEventGameDealt();
    calls.clear();
    m.ReplayOrEaseDealObjective();  // first failure: the same deal again
    EXPECT_EQ(calls, (std::vector<std::string>{"replay", "header"}));
    EXPECT_EQ(m.numReplaysOfCurrentObjective, 1);
    EXPECT_TRUE(m.WillNextDealEase());

    calls.clear();
    m.ReplayOrEaseDealObjective();  // second: eased to the same deal of another week
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "deal"), 1);
    EXPECT_EQ(m.numReplaysOfCurrentObjective, 0);
    EXPECT_EQ(DealNumber() % 100, 2);
    EXPECT_EQ(m.currentDealObjective()->goal()->currentGoalState(), GoalState::InProgress);

    // Third: a retry again, now with a replacement waiting, which is dealt.
    adParams["replaceTravelSouvenir_" + std::to_string(DealNumber())] =
        R"({"dealNumber":4242,"goalId":8,"tokenCardsValue":"3"})";
    calls.clear();
    m.ReplayOrEaseDealObjective();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "deal"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "replay"), 0);
    EXPECT_EQ(DealNumber(), 4242);
    EXPECT_EQ(m.numReplaysOfCurrentObjective, 1);

    // Not in progress: the deal goes on as a random one.
    deal.reset();
    m.OnDealComplete();
    calls.clear();
    m.ReplayOrEaseDealObjective();
    EXPECT_EQ(calls, (std::vector<std::string>{"random"}));
}

TEST_F(SouvenirManagerTest, SouvenirsAtTheirLevelsAndTheBlockerStartsItsClock) {
    auto& m = Place();
    Win(4);
    // Level 5 is blocked: reaching it starts the 12-hour countdown.
    EXPECT_EQ(m.currentBlockerLevel(), 5);
    EXPECT_EQ(m.activeEvent()->blockerDefinition.blockerTimerState, BlockerState::InProgress);
    Win(6);
    EXPECT_EQ(m.activeEvent()->rewardsStatusTyped()->badgeStatus, Status::FirstBadge);
    Win(20);
    EXPECT_EQ(m.activeEvent()->rewardsStatusTyped()->badgeStatus, Status::ThirdBadge);
    EXPECT_TRUE(m.IsEventCompleted());
    EXPECT_EQ(m.GetNumRewardsEarned(), 1);
    EXPECT_EQ(m.GetNumDealsCompleted(), 30);
}

TEST_F(SouvenirManagerTest, SavedStateComesBackAndAnUnknownGoalIsDropped) {
    Common::KVTDictionaryStorage store;
    existingUser = true;
    {
        // A first run of the kind (nothing stored) for a player from before.
        auto& m = Make();
        m.LoadMyData(store);
        m.LoadFirebaseRemoteConfigData();
        m.DoFirstUpdate();
        Win(3);
        m.numReplaysOfCurrentObjective = 1;
        m.SaveMyData(store);
    }
    EXPECT_EQ(store.GetInt("TravelSouvenirEventsActive_0EventProgress", -1), 3);
    EXPECT_EQ(store.GetInt("TravelSouvenirEventsCurrentDealObjective.DealNumber", -1), 103);
    EXPECT_EQ(
        store.GetString("TravelSouvenirEventsCurrentDealObjective.TokenCards", "").value_or(""),
        "1,2");
    EXPECT_EQ(store.GetInt("TravelSouvenirEventsNumReplaysCurrentObjective", -1), 1);
    EXPECT_EQ(store.GetInt("TravelSouvenirEventsDealObjectiveSetIndex", -1), 0);
    EXPECT_TRUE(store.HasKey("TravelSouvenirEventsLatestDateTimeEver"));
    EXPECT_TRUE(store.HasKey("TravelSouvenirEventsActive_0BlockedDeals"));
    // Without the key an existing user is asked once about the new feature.
    EXPECT_TRUE(store.GetBool("shouldSeeTravelSouvenirNewFeaturePrompt", false));

    auto& m = Make();
    m.LoadMyData(store);
    ASSERT_TRUE(m.currentDealObjective());
    EXPECT_EQ(DealNumber(), 103);
    EXPECT_EQ(m.numReplaysOfCurrentObjective, 1);
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 3);

    store.SetInt("TravelSouvenirEventsCurrentDealObjective.GoalId", 99);
    auto& unknown = Make();
    unknown.LoadMyData(store);
    EXPECT_FALSE(unknown.currentDealObjective());
}

TEST_F(SouvenirManagerTest, CloudAheadDuringASouvenirDealClearsItAndOffersTheSyncThenTheMap) {
    auto& m = Place();
    Win(2);
    m.DealNextTravelEventGame();
    auto cloud = CloudWithProgress(6);
    Common::KVTDictionaryStorage previous;
    calls.clear();
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_FALSE(deal);
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 6);
    EXPECT_EQ(DealNumber(), 106);
    EXPECT_EQ(calls, (std::vector<std::string>{"header", "clear", "dismissAll", "syncPopup"}));
    ASSERT_TRUE(closeSync);
    closeSync();
    // Without a UI to fly the airplane over, the map is asked for at once
    // (this table has none to show it on).
    EXPECT_FALSE(m.IsTransitionPlaying());
    EXPECT_TRUE(log.Contains("The souvenir map screen"));
    EXPECT_EQ(inputLocks, 0);

    // Cloud behind or level: progress stays.
    auto behind = CloudWithProgress(1);
    m.MergeNewDataFromCloud(behind, previous);
    EXPECT_EQ(m.activeEvent()->GetEventProgress(), 6);
}

TEST_F(SouvenirManagerTest, RestoreBuildsSouvenirWeeksAndHandsOlderOnesToTravel) {
    clock.Set(DateTime(2024, 1, 24, 12, 0, 0));  // third week of 2024
    Travel::KVTTravelEventsManager travel;
    travel.eventDefinitionCollection = Travel::Testing::MakeDefinitions();
    travel.UpdateLatestDateTimeEver();
    auto& m = Place();
    EXPECT_TRUE(m.HandleMultiRestoreParameters({{"travelSouvenir", "5"}}));
    const auto& archives = m.travelSouvenirEventArchiveCollection()->GetEventArchivesTyped();
    // 16 and 9 January are 2024's; 2 January too; the rest are travel's.
    ASSERT_EQ(archives.size(), 3u);
    for (const auto& a : archives) {
        EXPECT_EQ(a->eventProgress, 30);
        EXPECT_EQ(a->rewardsStatusTyped()->badgeStatus, Status::ThirdBadge);
    }
    EXPECT_EQ(travel.travelEventArchiveCollection()->GetEventArchivesTyped().size(), 2u);

    for (const char* bad : {"x", "0", "-2", "1.5"})
        EXPECT_FALSE(m.HandleMultiRestoreParameters({{"travelSouvenir", bad}})) << bad;
    EXPECT_FALSE(m.HandleMultiRestoreParameters({{"travel", "3"}}));
    EXPECT_EQ(archives.size(), 3u);
}

TEST_F(SouvenirManagerTest, AnalyticsOfASouvenirDeal) {
    auto& m = Place();
    Win(2);
    m.DealNextTravelEventGame();
    Common::KVTPlayerData data;
    data["parameter_current_event"] = std::string("kept");
    m.PopulatePlayerData(data);
    EXPECT_EQ(std::get<std::string>(data["parameter_current_event"]), "kept");
    EXPECT_EQ(std::get<std::string>(data["parameter_current_event_type"]), "TravelSouvenirEvent");
    EXPECT_EQ(std::get<std::int32_t>(data["parameter_objective_event_deal_number"]), 3);
    EXPECT_EQ(std::get<std::string>(data["parameter_deal_objective_type"]), "Null");
    EXPECT_EQ(std::get<std::string>(data["parameter_current_event_week"]), "Week 1");
    EXPECT_EQ(std::get<std::int32_t>(data["parameter_num_golden"]), 1);
    EXPECT_EQ(std::get<std::int32_t>(data["stat_total_travel_souvenir_deals_completed"]), 2);
    EXPECT_EQ(std::get<std::string>(data["setting_travel_souvenir_event_popup"]), "On");
    const auto rv = m.GetTravelEventsRVTreasureData();
    EXPECT_EQ(rv.at("parameter_current_event"), "SOUVENIR_WEEK_1-2024");
    EXPECT_EQ(rv.at("parameter_objective_event_deal_number"), "3");
}

// The objective header's intro sounds are the core audio hooks' souvenir
// set; without the set (or the core hooks) nothing plays.
TEST_F(SouvenirManagerTest, TheHeaderIntroSoundsAreTheCoreHooksSouvenirSet) {
    auto& m = Place();
    m.PlayObjectiveHeaderIntroInAudio();
    m.PlayObjectiveHeaderIntroUpAudio();
    EXPECT_EQ(sounds, (std::vector<std::string>{"travelSouvenirEventObjectiveHeaderIntroIn",
                                                "travelSouvenirEventObjectiveHeaderIntroUp"}));
    coreAudioHooks->travelSouvenirAudioHooks.reset();
    m.PlayObjectiveHeaderIntroInAudio();
    coreAudioHooks.reset();
    m.PlayObjectiveHeaderIntroUpAudio();
    m.souvenirServices.coreAudioHooks = nullptr;  // the audio manager's: none here
    m.PlayObjectiveHeaderIntroUpAudio();
    EXPECT_EQ(sounds.size(), 2u);
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
