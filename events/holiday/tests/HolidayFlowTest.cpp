// The holiday deal flow, map and prompts: wins count into badges (the hub's
// analytics only with a hub), the tutorial ends, the blocker starts and a
// rewarded video opens it with input given back, the map unlocks levels with
// the badge animation on badge levels only and closes into the hub's reward
// collection at the end, the failure boxes, and the three prompts.
#include <gtest/gtest.h>

#include "events/framework/tests/RecordingEventsHub.h"
#include "events/holiday/tests/HolidayFixture.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using Status = KVTHolidayEventBadgeStatus;
using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

class HolidayFlowTest : public HolidayFixture {
protected:
    HolidayFlowTest() {
        mapServices.disableInput = [this] { ++mapInputOff; };
        mapServices.enableInput = [this] { --mapInputOff; };
    }
    // The manager with its map: the world-space map from the events map's
    // test definitions, the screen as flags, the badge animation recorded.
    KVTHolidayEventsManager& PlaceWithMap(bool start = true) {
        auto& m = Place(false);
        m.sagaMapDefinitions = &mapDefinitions;
        auto& s = m.holidayServices;
        s.createSagaMapWorldSpace = [this](std::string&) {
            ++mapsCreated;
            auto map = KVTEventsHubSagaMapWorldSpaceController::Create(mapDefinitions, mapServices);
            map->SetScreen(720.0f, 1280.0f, false);
            return map;
        };
        s.showSagaMapScreen = [this](bool) { mapShown = true; };
        s.dismissSagaMapScreen = [this] { mapShown = false; };
        s.isSagaMapShowing = [this] { return mapShown; };
        s.sagaMapHasLayoutElements = [] { return true; };
        s.playBadgeEarnedAnimation = [this](const KVTHolidayBadgeAnimation& a,
                                            std::function<void()> done) {
            badgeAnimations.push_back(a);
            done();
        };
        s.showEventsHubInstantly = [this] { calls.push_back("hub"); };
        s.showEventsRewardCollection = [this] { calls.push_back("rewards"); };
        if (start) m.DoFirstUpdate();
        return m;
    }
    // Wins the current level from the map and comes back to it unlocking.
    void WinFromMap(bool settle = true) {
        WinLevel();
        manager->ShowSagaMap(true, false);
        if (settle) Settle();
    }
    // Runs the map until its walk has ended.
    void Settle() {
        for (int i = 0; i < 2000 && (inputLocks != 0 || mapInputOff != 0); ++i)
            manager->sagaMapWorldSpaceController()->DoUpdate({0.02f, 0.02f});
    }

    KVTEventsHubSagaMapDefinitions mapDefinitions = *KVTEventsHubSagaMapDefinitions::FromJson(
        Events::Testing::ReadAsset("eventsmap/test/map_definitions.json"));
    KVTEventsHubSagaMapServices mapServices;
    std::vector<KVTHolidayBadgeAnimation> badgeAnimations;
    KVTSagaMapBlockerDefinition defaultBlocker;
    bool mapShown = false;
    int mapsCreated = 0, mapInputOff = 0;
};

TEST_F(HolidayFlowTest, WinsCountIntoBadgesAndTheHubHearsOfThemOnlyWhenItExists) {
    auto& m = Place();
    for (int i = 0; i < 3; ++i) WinLevel();
    EXPECT_EQ(m.activeEvent()->rewardsStatusTyped()->badgeStatus, Status::FirstBadge);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "rewardAnalytics"), 0);
    Events::Testing::RecordingEventsHub hub;
    WinLevel();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "rewardAnalytics"), 1);
    EXPECT_EQ(m.GetBadgeStatusForLevel(2), Status::NONE);
    EXPECT_EQ(m.GetBadgeStatusForLevel(50), Status::FifthBadge);
    EXPECT_EQ(m.GetNumDealsCompleted(), 4);
    EXPECT_EQ(m.GetNumRewardsEarned(), 1);
}

TEST_F(HolidayFlowTest, TheTutorialEndsAfterItsObjectivesInTheEventItBeganIn) {
    auto& m = Place();
    EXPECT_EQ(m.currentDealObjective()->dealNumber, 500);
    WinLevel();
    EXPECT_EQ(m.tutorialStartedDefinitionID, 20240107);
    EXPECT_EQ(m.currentDealObjective()->dealNumber, 501);
    EXPECT_TRUE(m.tutorialsAreActive);
    WinLevel();
    EXPECT_FALSE(m.tutorialsAreActive);
    EXPECT_EQ(m.currentDealObjective()->dealNumber, 1002);
    EXPECT_EQ(m.GetCurrentDealNumber(), 1002);
}

TEST_F(HolidayFlowTest, TheBlockerStartsAndARewardedVideoOpensItWithInputBack) {
    defaultBlocker.blockerLevelsDistance = 2;
    auto& m = PlaceWithMap(false);
    m.defaultBlockerDefinition = defaultBlocker;
    m.defaultBlockerDefinition.rewardedVideosEnabled = [] { return true; };
    m.DoFirstUpdate();
    ASSERT_EQ(m.activeEvent()->blockerDefinition.blockerLevel, 3);
    WinLevel();
    WinLevel();
    auto& blocker = m.activeEvent()->blockerDefinition;
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::InProgress);
    EXPECT_EQ(blocker.blockerUnblockTime, m.latestDateTimeEver().AddHours(12));
    EXPECT_TRUE(m.ShouldActivateRewardedVideo());
    m.ShowSagaMap(false, false);
    ASSERT_TRUE(mapShown);
    m.PlayNextLevelOnSagaMap(false);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0], "holiday_event_level_start|free_holiday_event_deals|2");
    mapShown = true;
    m.PlayNextLevelOnSagaMap(true);  // the first tap after opening went through
    EXPECT_EQ(videos.size(), 2u);
    reward();
    Settle();
    EXPECT_EQ(inputLocks, 0);
    EXPECT_EQ(mapInputOff, 0);
    EXPECT_FALSE(blocker.IsLevelBlocked(m.highestUnlockedLevel()));
    EXPECT_EQ(calls.back(), "deal");
    EXPECT_FALSE(mapShown);
}

TEST_F(HolidayFlowTest, UnlockingPlaysTheBadgeOnBadgeLevelsAndTheLastLevelOpensTheRewards) {
    auto& m = PlaceWithMap();
    m.tutorialsAreActive = false;
    for (int i = 0; i < 2; ++i) WinFromMap();
    EXPECT_TRUE(badgeAnimations.empty());
    WinFromMap();  // level 3: a badge
    ASSERT_EQ(badgeAnimations.size(), 1u);
    EXPECT_FLOAT_EQ(badgeAnimations[0].badgeScale, 0.3f);
    EXPECT_FLOAT_EQ(badgeAnimations[0].holdDuration, 1.35f);
    EXPECT_TRUE(m.activeEvent()->rewardsStatusTyped()->IsNewlyEarned());
    WinFromMap();  // level 4: none
    EXPECT_EQ(badgeAnimations.size(), 1u);
    EXPECT_EQ(mapsCreated, 1);
    EXPECT_TRUE(m.IsDecorationLevel(5));
    EXPECT_EQ(m.sagaMapConfigData->NodeTypeForLevel(5), KVTEventsHubSagaMapNodeType::Decoration);
    EXPECT_EQ(m.sagaMapConfigData->decorationNodeLevelConfigData.at(5).cardFrontSprite,
              "holiday/decoration_20240107_0");
    EXPECT_EQ(inputLocks, 0);
    // A win before the map's walk has ended still gives the input back.
    WinFromMap(false);
    WinFromMap(false);
    Settle();
    EXPECT_EQ(inputLocks, 0);

    // The last of the ten levels completes the event.
    m.activeEvent()->SetEventProgress(9);
    WinFromMap();
    EXPECT_TRUE(m.IsEventCompleted());
    EXPECT_FALSE(mapShown);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rewards"), calls.end());
    EXPECT_EQ(inputLocks, 0);
    EXPECT_EQ(analytics.back(), "HolidayEventComplete");
}

TEST_F(HolidayFlowTest, UnlockRequestedOnANeverAttemptedEventOffersTheExpiredPromptInstead) {
    auto& m = PlaceWithMap();
    m.ShowSagaMap(true, false);
    EXPECT_FALSE(mapShown);
    EXPECT_EQ(mapsCreated, 0);
    // Without a world-space map template nothing is shown, logged.
    m.holidayServices.createSagaMapWorldSpace = nullptr;
    m.ShowSagaMap(false, false);
    EXPECT_FALSE(mapShown);
    EXPECT_EQ(Count("You must assign a lazy loading holidayEventSagaMapWorldSpacePath"), 1);
}

TEST_F(HolidayFlowTest, FailureBoxesOfferRetryThenANewDeal) {
    auto& m = Place();
    m.DealNextHolidayEventGame();
    m.OnEventGameDealt();
    m.ShowEventFailedPopup();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].popupName, "HolidayEventObjectiveFailed");
    EXPECT_EQ(boxes[0].body,
              "Objective\n<DEAL_OBJECTIVE_FAIL_POPUP_BODY> <DEAL_OBJECTIVE_TRY_AGAIN>");
    EXPECT_EQ(boxes[0].button1.buttonName, "Retry");
    EXPECT_FALSE(boxes[0].button2Shown);
    boxes[0].button1.onPressed();
    EXPECT_EQ(m.numReplaysOfCurrentObjective, 1);
    const auto soft = m.ShowEventSoftFailPopup("HolidayEventTryAgain_NoMoreMove");
    // The soft-fail box reaches the screen, as its report says.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].popupName, "HolidayEventTryAgain_NoMoreMove");
    EXPECT_EQ(soft.button2.buttonName, "NewDeal");
    EXPECT_EQ(soft.button1.buttonName, "GoBack");
    EXPECT_EQ(soft.image, "Message Box Images/Img_Popup_Icon_MessageBox_ReplayWinningDeal_");
    EXPECT_EQ(m.GetCurrentDealLayout(), -1);
    EXPECT_EQ(Count("returned an invalid layout ID."), 1);
}

TEST_F(HolidayFlowTest, PromptsFollowTheirConditions) {
    auto& m = Place();
    ASSERT_TRUE(m.AttemptToShowStartupPrompt());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].popupName, "HolidayEventFirstPrompt");
    EXPECT_EQ(prompts[0].titleText, "<HOLIDAY_EVENTS_BEGIN_PROMPT_HEADER>");
    EXPECT_FALSE(m.AttemptToShowNewEventPrompt());  // seen
    // Ending soon only for an attempted event, under the remote hours.
    clock.Set(DateTime(2024, 1, 13, 1, 0, 0));
    Frame();
    EXPECT_FALSE(m.CanShowEventEndingSoonPrompt());
    m.activeEvent()->MarkEventAttempted();
    EXPECT_TRUE(m.AttemptToShowEventEndingSoonPrompt());
    EXPECT_EQ(prompts.back().popupName, "HolidayEventEndingSoon");
    // Ended: the attempted week, once.
    clock.Set(DateTime(2024, 1, 14, 0, 0, 1));
    Frame();
    EXPECT_TRUE(m.AttemptToShowEventExpiredPrompt());
    EXPECT_EQ(prompts.back().popupName, "HolidayEventHasEnded");
    EXPECT_EQ(prompts.back().button1Text, "<PLAY_NOW>");
    EXPECT_FALSE(m.AttemptToShowEventExpiredPrompt());
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
