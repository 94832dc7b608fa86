// What the garden shows outside itself: the time-left text, the new-event
// prompt and new-feature popup, the toast rule, the cans-earned step
// decision, and the restore of past gardens.
#include <gtest/gtest.h>

#include "events/royalgarden/tests/RoyalGardenFixture.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using Deal = Common::KVTDealBase::Type;

class GardenPromptsTest : public RoyalGardenFixture {};

TEST_F(GardenPromptsTest, TheTimeLeftTextSwitchesFormAtOneDay) {
    auto& m = Started();
    // The end of the event that is running after Started(). Each row sets the clock back from it
    // by the time that should be left.
    const DateTime end(2026, 6, 15);
    struct Case {
        TimeSpan left;
        bool label;
        const char* text;
    };
    // Exactly one day still uses the days form; one second less, 86399 s, becomes 23 h 59 min 59 s
    // in the hours form. Fractions of a second are dropped: 61.9 s reads as 1 min 1 s, not 1 min 2
    // s.
    const Case cases[] = {
        {TimeSpan::FromDays(1), false, "<DH 1 0> <M 0>"},
        {TimeSpan::FromSeconds(86399), false, "<HM 23 59> <S 59>"},
        {TimeSpan::FromHours(25) + TimeSpan::FromMinutes(7), true, "<TIME_LEFT> <DH 1 1> <M 7>"},
        {TimeSpan::FromSeconds(61.9), false, "<HM 0 1> <S 1>"},
    };
    for (const Case& c : cases) {
        clock.Set(end - c.left);
        EXPECT_EQ(m.GetTimeRemainingStringForCurrentEvent(c.label), c.text);
    }
    clock.Set(end + TimeSpan::FromSeconds(1));
    // The label was asked for, but the out-of-time text stands without it.
    EXPECT_EQ(m.GetTimeRemainingStringForCurrentEvent(true), "<EVENT_TIMER_OUT_OF_TIME>");
    // An event not yet in progress gets no label.
    clock.Set(DateTime(2026, 6, 7));
    // From 7 June to the end on 15 June is 8 days, so the text counts to the end of the event even
    // before its start. Only the beginning is compared, which is enough to show that no label
    // comes first.
    EXPECT_EQ(m.GetTimeRemainingStringForCurrentEvent(true).rfind("<DH 8 0>", 0), 0u);
    manager->activeEvents.clear();
    EXPECT_EQ(m.GetTimeRemainingStringForCurrentEvent(true), "");
}

TEST_F(GardenPromptsTest, TheNewEventPromptShowsOncePerEventAndItsBoxSetsTheFlag) {
    hub.emplace();
    // Set before Started(), so that reduced popups are already on when the garden starts.
    hub->reducedPopups = true;
    auto& m = Started();
    ASSERT_TRUE(m.AttemptToShowNewEventPrompt());
    ASSERT_EQ(prompts.size(), 1u);
    const auto& p = prompts[0];
    EXPECT_EQ(p.titleText, "<GARDEN_20260607>");
    EXPECT_EQ(p.mainText, "<STARTED <GARDEN_20260607>>");
    EXPECT_EQ(p.popupName, "RoyalGardenEventStarted");
    EXPECT_EQ(p.optionTwoCheckBoxAnalytics, "TryLaterDoNotShow");
    EXPECT_EQ(p.image, "royalgarden/badge");
    EXPECT_TRUE(p.showTimer);
    EXPECT_EQ(p.eventInstance, m.activeEvent()) << "the timer counts down the active event";
    EXPECT_FALSE(p.playDefaultSound);
    EXPECT_EQ(sounds.back(), "royalGardenNewEventPromptShown");
    EXPECT_FALSE(m.AttemptToShowNewEventPrompt());  // seen
    // Having shown the event prompt also rules out the new-feature popup. The popup's own test
    // checks the same rule from the other side.
    EXPECT_FALSE(m.CanShowNewFeaturePopup());
    // The recorded prompt keeps its callbacks, so the test can tick the box and press play as a
    // player would.
    p.checkBoxCallback(true);
    EXPECT_TRUE(m.suppression()->doNotShowEventPromptsChecked());
    p.playAction();  // engagement is tracked: play clears the flag again
    EXPECT_FALSE(m.suppression()->doNotShowEventPromptsChecked());
    EXPECT_TRUE(m.activeEvent()->engagedWithEventStartedPrompt);
    EXPECT_FALSE(m.shouldShowRoyalGardenNewFeaturePopup);
}

TEST_F(GardenPromptsTest, TryLaterCountsTheEventOnceAsIgnored) {
    auto& m = Started();
    m.AttemptToShowNewEventPrompt();
    prompts[0].closeAction();
    // A second close must not count the event again, though the play menu action runs both times.
    prompts[0].closeAction();
    EXPECT_EQ(m.suppression()->eventIgnoredCounter(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"play menu", "play menu"}));
}

TEST_F(GardenPromptsTest, TheNewFeaturePopupShowsItsBoxOnce) {
    auto& m = Started();
    ASSERT_TRUE(m.CanShowNewFeaturePopup());
    m.ShowNewFeaturePopup();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].image, "Message Box Images/Img_Popup_Icon_MessageBox_RoyalGarden");
    EXPECT_EQ(boxes[0].button2.buttonName, "PlayNow");
    EXPECT_TRUE(boxes[0].blueTheme);
    EXPECT_TRUE(boxes[0].godRays);
    EXPECT_EQ(EventNames().back(), "PopupShown");
    EXPECT_FALSE(m.CanShowNewFeaturePopup());
    // The popup takes the place of the event prompt, so a player doesn't get both for one event.
    EXPECT_FALSE(m.CanShowNewEventPrompt());
}

TEST_F(GardenPromptsTest, TheToastNeedsTenCansOrEnoughForTheOpenGarden) {
    auto& m = Started();
    // The toast waits until the earned cans have been shown, so this flag is set first to leave
    // the can count as the deciding condition. The end of the test clears it again and loses the
    // toast with 12 cans in hand.
    m.hasSeenEarnedCansAnimation = true;
    deal.emplace(Deal::Random);
    struct Case {
        std::int32_t cans;
        bool allowed;
    };
    for (const Case c : {Case{9, false}, Case{10, true}, Case{3, false}}) {
        m.SetWateringCanCount(c.cans);
        EXPECT_EQ(m.ShouldShowRoyalGardenToast(), c.allowed) << c.cans;
    }
    // The last row left 3 cans, so asking for the toast directly must be refused by the same rule.
    m.ShowPlayfieldButtonToast();
    EXPECT_EQ(toasts, 0);
    m.SetWateringCanCount(12);
    m.ShowPlayfieldButtonToast();
    EXPECT_EQ(toasts, 1);
    m.hasSeenEarnedCansAnimation = false;
    EXPECT_FALSE(m.ShouldShowRoyalGardenToast());
}

TEST_F(GardenPromptsTest, AMissingToastTemplateIsLogged) {
    auto& m = Started();
    m.gardenToastPrefab.clear();
    // A missing template must give null and one logged error, not a crash. The size is asserted
    // before the message is read, since index 0 exists only if something was logged.
    EXPECT_EQ(m.GetToastInstance(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "Unable to find toast controller prefab for RoyalGardensEvents, did "
              "you forget to assign it in the inspector?");
}

TEST_F(GardenPromptsTest, TheCansEarnedStepNeedsAnEngagedOrResultsPlayerAndPendingCans) {
    hub.emplace();
    auto& m = Started();
    deal.emplace(Deal::Random);
    // The argument true stands in for engagement here, so the missing cans are what refuses the
    // step.
    EXPECT_FALSE(m.ShouldShowRoyalGardenWinningSequence(true));  // nothing pending
    m.OnDealComplete();
    EXPECT_TRUE(m.ShouldShowRoyalGardenWinningSequence(true));
    EXPECT_FALSE(m.ShouldShowRoyalGardenWinningSequence(false));  // not engaged
    // Cans used in the current event count as engagement, which is why the same call with false
    // now passes.
    m.activeEvent()->totalCansUsedCurrentEvent = 8;
    EXPECT_TRUE(m.ShouldShowRoyalGardenWinningSequence(false));
    // A new player before the suppression date who never saw the garden.
    existingUser = false;
    // The date lies after the test's clock, so a new player still falls under the suppression.
    // Having viewed the garden lifts it, as the next step shows.
    m.gardenServices.hubSuppressFeaturesDate = [] { return DateTime(2027, 1, 1); };
    EXPECT_FALSE(m.ShouldShowRoyalGardenWinningSequence(true));
    m.hasViewedRoyalGardenScreen = true;
    EXPECT_TRUE(m.ShouldShowRoyalGardenWinningSequence(true));
    deal.emplace(Deal::Multi);
    EXPECT_FALSE(m.ShouldShowRoyalGardenWinningSequence(true));
    hub.reset();
    // The deal goes back to Random, which was accepted before, so the missing hub is the only
    // reason left for the refusal.
    deal.emplace(Deal::Random);
    EXPECT_FALSE(m.ShouldShowRoyalGardenWinningSequence(true));
}

// Refused values are told apart by message: some don't parse as an integer, others parse but are
// below 1. The last value, 2000000000, still fits a signed 32-bit integer, so it passes the
// parsing and the restore has to end by running out of weeks.
TEST_F(GardenPromptsTest, TheRestoreRefusesBadCountsAndStopsAtAWeekWithoutDefinition) {
    auto& m = Started();
    struct Case {
        const char* value;
        bool used;
        const char* error;
    };
    // "2.5" is refused as a whole and not cut to 2. For "0" and "-2" the message repeats the
    // parsed number.
    const Case bad[] = {
        {"x3", false,
         "Skipping Reward Collection Restore: Number of weeks to restore is not an integer"},
        {"2.5", false,
         "Skipping Reward Collection Restore: Number of weeks to restore is not an integer"},
        {"", false,
         "Skipping Reward Collection Restore: Number of weeks to restore is not an integer"},
        {"0", false,
         "Skipping Reward Collection Restore: Number of reward collection weeks to restore is out "
         "of range. Restore weeks = 0."},
        {"-2", false,
         "Skipping Reward Collection Restore: Number of reward collection weeks to restore is out "
         "of range. Restore weeks = -2."},
    };
    for (const Case& c : bad) {
        // Cleared for each row, so the single error expected below belongs to that row's value.
        log.errors.clear();
        EXPECT_FALSE(m.HandleMultiRestoreParameters({{"royalGarden", c.value}})) << c.value;
        ASSERT_EQ(log.errors.size(), 1u) << c.value;
        EXPECT_EQ(log.errors[0], c.error);
    }
    EXPECT_FALSE(m.HandleMultiRestoreParameters({{"other", "3"}}));
    // None of the refused calls may leave an archive behind.
    EXPECT_TRUE(m.royalGardenEventArchiveCollection()->GetEventArchivesTyped().empty());
    // Base week: the refresh after 27 May (latest - 14 days), 1 June;
    // the week before it (25 May) has no definition.
    EXPECT_TRUE(m.HandleMultiRestoreParameters({{"royalGarden", "3"}}));
    const auto& list = m.royalGardenEventArchiveCollection()->GetEventArchivesTyped();
    // Three weeks were asked for, but the walk goes back in time and stops at the first week
    // without a definition, so a single garden is archived.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->eventDefinitionId(), 20260531);
    EXPECT_EQ(list[0]->eventProgress, 3);
    EXPECT_EQ(list[0]->rewardsStatusTyped()->gardenStatus,
              KVTRoyalGardenEventGardenStatus::ThirdGarden);
    // A huge count stops at the feature's first week.
    EXPECT_TRUE(m.HandleMultiRestoreParameters({{"royalGarden", "2000000000"}}));
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
