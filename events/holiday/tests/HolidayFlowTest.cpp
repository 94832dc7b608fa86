// The holiday deal flow and prompts: wins count into badges (the hub's
// analytics only with a hub), the tutorial ends, the failure boxes, and the
// three prompts. The map's flows are HolidayMapTest's.
#include <gtest/gtest.h>

#include "events/framework/tests/FlippingGame.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "events/holiday/tests/HolidayFixture.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using Status = KVTHolidayEventBadgeStatus;

class HolidayFlowTest : public HolidayFixture {};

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

// The manager listens to the game logic's card flips from its first
// update: a card turned face up in a holiday deal reaches the objective's
// goal; one turned face down, or any card outside a holiday deal, does not.
TEST_F(HolidayFlowTest, ACardTurnedFaceUpInAHolidayDealReachesTheObjectiveGoal) {
    Events::Testing::FlippingGame game;
    auto& m = Place();
    m.DealNextHolidayEventGame();
    m.OnEventGameDealt();
    ASSERT_TRUE(m.currentDealObjective() && m.currentDealObjective()->backingGoal());
    auto& stat = static_cast<TestStat&>(*m.currentDealObjective()->backingGoal()->stats[0]);
    Common::KVTCard up, down;
    down.SetSideShownDataOnly(Card::KVTCardSide::Back);
    game.onCardFlipped.Trigger(&up);
    game.onCardFlipped.Trigger(&down);
    EXPECT_EQ(stat.revealed, (std::vector<const Card::KVTICard*>{&up})) << "face up only";
    deal.reset();  // no holiday deal
    game.onCardFlipped.Trigger(&up);
    EXPECT_EQ(stat.revealed.size(), 1u);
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
