// The daily-challenge prompts and campaign through the test manager: the
// campaign's status and months, its messages, the reminder, stuck, intro,
// in-game, crown and cloud-save prompts with their counters.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingAuthenticationManager.h"
#include "meta/dailychallenges/KVTDailyChallengesIntroPrompter.h"
#include "meta/dailychallenges/tests/DailyChallengesTestSupport.h"

namespace DailyChallengesTest {
namespace {

using Campaign = KVT::Common::KVTDailyChallengeCampaign;
using CampaignStatus = KVT::Common::KVTDailyChallengeCampaignStatus;
using Trigger = KVT::Common::KVTDailyChallengeStuckPrompt::Trigger;

// The campaign is driven through ad parameters, which are plain strings, and the prompts are read
// back from the recorded message boxes and analytics events.
class DailyChallengePrompts : public DailyChallengesFixture {
protected:
    // A campaign from 10 to 20 March with three prior days, read at first update.
    void ScheduleCampaign(std::string id, std::string months = "5") {
        // Calling this again schedules anew: an unchanged id keeps what the player has already
        // seen, while another id starts the messages over.
        ads.adParams["DCC_EventID"] = std::move(id);
        ads.adParams["DCC_NumberOfMonthsAvailable"] = std::move(months);
        ads.adParams["DCC_PriorDays"] = "3";
        ads.adParams["DCC_StartDate"] = "3/10/2024";
        ads.adParams["DCC_EndDate"] = "3/20/2024";
        ads.adParams["DCC_TitleDuring"] = "Royal Month";
        // The parameters are read during this update, so they all have to be in place before it.
        dc.dailyChallengeCampaign->DoFirstUpdate();
    }
    std::size_t Boxes() const { return ui.messageBoxes.size(); }

    TestDailyChallenges dc;
};

TEST_F(DailyChallengePrompts, ACampaignIsUpcomingActiveEndingThenInactive) {
    ScheduleCampaign("spring");
    Campaign& campaign = *dc.dailyChallengeCampaign;
    struct Case {
        int day;
        CampaignStatus status;
    };
    // Start on the 10th less three prior days gives the 7th as the first upcoming day. The end
    // date still belongs to the campaign: the 19th is active, the 20th is ending, and the 21st is
    // outside.
    for (const Case& c : {Case{6, CampaignStatus::Inactive}, Case{7, CampaignStatus::Upcoming},
                          Case{9, CampaignStatus::Upcoming}, Case{10, CampaignStatus::Active},
                          Case{19, CampaignStatus::Active}, Case{20, CampaignStatus::Ending},
                          Case{21, CampaignStatus::Inactive}}) {
        // The day is passed in, so the rows need no change of the clock.
        campaign.SetCurrentCampaignStatus(DateTime(2024, 3, c.day));
        EXPECT_EQ(campaign.currentCampaignStatus, c.status) << c.day;
    }
    // Unparsable dates make no campaign.
    ads.adParams["DCC_EndDate"] = "20.3.2024";
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    campaign.DoFirstUpdate();
    EXPECT_TRUE(log.Contains("Error parsing Date String"));
    EXPECT_EQ(campaign.currentCampaignStatus, CampaignStatus::Inactive);
}

TEST_F(DailyChallengePrompts, TheCampaignOpensItsMonthsOnlyWhileRunningOnTrustedTime) {
    struct Case {
        std::string months;
        DateTime now;
        bool trusted;
        std::int32_t available;
    };
    // One month asked for gives two, since a campaign does not go below the ordinary number, and
    // 500 is cut to the maximum. The 20th still counts as running, the 8th is merely upcoming, and
    // time that is not trusted gives no extra months, so a changed device clock does not open
    // them.
    for (const Case& c :
         {Case{"1", DateTime(2024, 3, 15), true, 2}, Case{"5", DateTime(2024, 3, 15), true, 5},
          Case{"5", DateTime(2024, 3, 20), true, 5}, Case{"5", DateTime(2024, 3, 8), true, 2},
          Case{"5", DateTime(2024, 3, 15), false, 2},
          Case{"500", DateTime(2024, 3, 15), true, Campaign::MAX_AVAILABLE_MONTHS}}) {
        SetNow(c.now);
        serverTime.trusted = c.trusted;
        ScheduleCampaign("spring", c.months);
        EXPECT_EQ(dc.numViewableMonths(), c.available) << c.months;
    }
    // The status follows the server's day when asked again.
    SetNow(DateTime(2024, 3, 22));
    EXPECT_EQ(dc.numViewableMonths(), 2);
    EXPECT_EQ(dc.dailyChallengeCampaign->currentCampaignStatus, CampaignStatus::Inactive);
    // Five months add three in the plural text.
    ScheduleCampaign("spring", "5");
    // The text follows the status passed in, not the current one, which is inactive on 22 March.
    // Five months less the ordinary two gives the three in the text.
    EXPECT_EQ(dc.dailyChallengeCampaign->GetCampaignMessageMainText(CampaignStatus::Active),
              "Plus 3 more months of challenges to explore Extra challenges are here for a "
              "limited time!");
    EXPECT_TRUE(
        dc.dailyChallengeCampaign->GetCampaignMessageMainText(CampaignStatus::Inactive).empty());
    // With a campaign of five months, December is viewable from March.
    SetNow(DateTime(2024, 3, 15));
    // Counting back five months from March 2024 gives March, February, January, December and
    // November, so 1 November is the first open day and 31 October is closed. CanViewMonth is
    // static, yet the running campaign widens its answer.
    ScheduleCampaign("spring", "5");
    EXPECT_TRUE(KVT::Common::KVTDailyChallengesManager::CanViewMonth(DateTime(2023, 11, 1),
                                                                     serverTime.now));
    EXPECT_FALSE(KVT::Common::KVTDailyChallengesManager::CanViewMonth(DateTime(2023, 10, 31),
                                                                      serverTime.now));
}

TEST_F(DailyChallengePrompts, EachCampaignShowsEachMessageOnceUnlessEveryOpenMonthIsGold) {
    ScheduleCampaign("spring");
    EXPECT_TRUE(dc.AttemptToShowCampaignMessage());
    ASSERT_EQ(Boxes(), 1u);
    // The clock stands on 15 March, between start and end, so the title is the one set for the
    // time during the campaign.
    EXPECT_EQ(ui.messageBoxes[0].title, "Royal Month");
    EXPECT_EQ(ui.messageBoxes[0].image, "Message Box Images/Img_Popup_Icon_MessageBox_DCC_Royal");
    EXPECT_FALSE(ui.messageBoxes[0].button2Hidden);
    // Runs the second button's action as a press would. Showing and pressing are logged as
    // separate events.
    ui.messageBoxes[0].button2.action();
    EXPECT_TRUE(Logged("DCCampaignPromptActive"));
    EXPECT_TRUE(Logged("DCCampaignPromptActive_Play"));
    EXPECT_FALSE(dc.AttemptToShowCampaignMessage());
    // The same id again brings nothing back; a new id brings all three.
    ScheduleCampaign("spring");
    EXPECT_FALSE(dc.AttemptToShowCampaignMessage());
    // A new id also raises the upcoming and ending flags, though the clock is already past the
    // upcoming stage.
    ScheduleCampaign("summer");
    EXPECT_TRUE(dc.dailyChallengeCampaign->showUpcomingMessage);
    EXPECT_TRUE(dc.dailyChallengeCampaign->showEndingMessage);
    // Gold in each of the four months before this one: nothing to catch up on.
    for (int back = 1; back <= 4; ++back) {
        const DateTime month = DateTime(2024, 3, 1).AddMonths(-back);
        for (int d = 1; d <= DateTime::DaysInMonth(month.Year(), month.Month()); ++d)
            dc.SetDataForDay(DateTime(month.Year(), month.Month(), d), Status::CompletedOnTime, 1,
                             1, 1);
    }
    // The message for "summer" has not been shown yet, so this refusal comes from the completed
    // months and not from the once-only rule.
    EXPECT_FALSE(dc.AttemptToShowCampaignMessage());
    // The last digit picks the ending, except that 11 to 13 take "th". 112 shows that the last two
    // digits decide this, not the whole number.
    EXPECT_EQ(Campaign::GetOrdinalNumberSuffix(11), "th");
    EXPECT_EQ(Campaign::GetOrdinalNumberSuffix(21), "st");
    EXPECT_EQ(Campaign::GetOrdinalNumberSuffix(112), "th");
    EXPECT_EQ(Campaign::GetOrdinalNumberSuffix(33), "rd");
}

TEST_F(DailyChallengePrompts, TheReminderPromptShowsThreeTimesAWeekApartWhileRemindersAreOff) {
    auto& prompt = *dc.notificationPrompt;
    // The first showing is on 15 March at noon. The number in the event name is the count of
    // showings, so the next one logs 2.
    EXPECT_TRUE(dc.AttemptToShowNotificationPrompt());
    EXPECT_TRUE(Logged("NotificationPrompt1DC"));
    EXPECT_FALSE(dc.AttemptToShowNotificationPrompt());
    // 22 March is a week later, so the week no longer stands in the way and the refusal below
    // comes from the forbidden day.
    SetNow(serverTime.now.AddDays(7));
    // Not for a day after a late crown's prompt.
    prompt.ForbidPromptUntilDate(serverTime.now.AddDays(1));
    EXPECT_FALSE(dc.AttemptToShowNotificationPrompt());
    // The forbidden date itself is allowed again: at exactly noon on 23 March the prompt shows for
    // the second time.
    SetNow(serverTime.now.AddDays(1));
    EXPECT_TRUE(dc.AttemptToShowNotificationPrompt());
    // Yes asks for the permission and switches reminders on.
    ui.messageBoxes.back().button2.action();
    EXPECT_TRUE(dc.notificationsEnabled);
    EXPECT_TRUE(Logged("NotificationPrompt2DCYes"));
    EXPECT_TRUE(Logged("TurnedOnDailyNotifications"));
    // Eight days later the week is over, so the refusal comes from the reminders being on.
    // Switching them off brings the third and last showing.
    SetNow(serverTime.now.AddDays(8));
    EXPECT_FALSE(dc.AttemptToShowNotificationPrompt());
    dc.notificationsEnabled = false;
    EXPECT_TRUE(dc.AttemptToShowNotificationPrompt());
    // Reminders are still off and a month has passed, which leaves the count of three as the
    // reason to refuse.
    SetNow(serverTime.now.AddDays(30));
    EXPECT_FALSE(dc.AttemptToShowNotificationPrompt());
    EXPECT_EQ(prompt.numTimesDisplayed, 3);
}

TEST_F(DailyChallengePrompts, TheStuckPromptForHintsThrottlesOnceThePlayerKeptTrying) {
    auto& prompt = *dc.stuckPrompt;
    dc.DealDaily(DateTime(2024, 3, 15));
    // Makes each requested hint fail to find a move, which is what brings up the prompt.
    dc.noUsefulMove = true;
    dc.OnHintRequested();
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_TRUE(Logged("DailyStuckPrompt"));
    EXPECT_EQ(prompt.shownForHintTimes.front(), serverTime.now);
    // Once a deal, and not again after the player chose to keep trying.
    dc.OnHintRequested();
    EXPECT_EQ(Boxes(), 1u);
    // The first button means "keep trying". Dismissing the prompt this way is what brings in the
    // limits by time tested below.
    ui.messageBoxes[0].button1.action();
    EXPECT_TRUE(prompt.hasBeenDismissed);
    const DateTime first = serverTime.now;
    struct Case {
        double hoursAfterFirst;
        bool shows;
    };
    // Shown at 0 h; refused within 24 h; then at most three in 30 days.
    for (const Case& c : {Case{23, false}, Case{25, true}, Case{60, true}, Case{100, false},
                          Case{30 * 24 + 1, true}}) {
        SetNow(first.AddHours(c.hoursAfterFirst));
        // A new deal in each row lifts the once-a-deal rule, leaving the limits by time to decide.
        dc.DealDaily(DateTime(2024, 3, 15));
        EXPECT_EQ(prompt.AttemptToShow(Trigger::Hint), c.shows) << c.hoursAfterFirst;
    }
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    dc.DealDaily(DateTime(2024, 3, 15));
    EXPECT_FALSE(prompt.ShouldShow(Trigger::Debug));
    EXPECT_TRUE(log.Contains(
        "KVTDailyChallengeStuckPrompt.ShouldShow tried to handle an unknown Trigger: 4."));
    // Without a how-to-win view nothing shows.
    dc.deal->type = DealType::Random;
    EXPECT_FALSE(prompt.ShouldShow(Trigger::HintOverride));
}

TEST_F(DailyChallengePrompts, ThreeFailedRequestedHintsInARowTryTheOverride) {
    auto& prompt = *dc.stuckPrompt;
    // A dismissed prompt shown an hour ago falls under the 24-hour limit, so an ordinary hint
    // cannot bring it up. The box further down can therefore come from the override alone.
    prompt.hasBeenDismissed = true;
    prompt.AddShownForHintTime(serverTime.now.AddHours(-1));
    dc.DealDaily(DateTime(2024, 3, 15));
    dc.noUsefulMove = true;
    dc.OnHintRequested();
    dc.OnHintRequested();
    // An automatic hint neither counts nor resets the count.
    dc.OnAutoHintTriggered();
    EXPECT_EQ(dc.numConsecutiveFailedHints, 2);
    EXPECT_EQ(Boxes(), 0u);
    // The third failed request in a row reaches the override, which passes over the time limit.
    dc.OnHintRequested();
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_TRUE(dc.hasShownStuckPromptThisDeal);
    // A hint that found a move starts the count again.
    dc.DealDaily(DateTime(2024, 3, 15));
    dc.OnHintRequested();
    dc.noUsefulMove = false;
    dc.OnHintRequested();
    EXPECT_EQ(dc.numConsecutiveFailedHints, 0);
}

TEST_F(DailyChallengePrompts, TheReplayTriggerNeedsTwoAttemptsOfAnUnfinishedReplayedDay) {
    const DateTime day(2024, 3, 12);
    dc.currentDailyChallengeIsReplay = true;
    dc.DealDaily(day);
    // One attempt is not enough; the second makes the day count as one the player is stuck on.
    dc.MarkChallengeAttempted(day);
    EXPECT_FALSE(dc.AttemptToShowStuckPromptOnDeal());
    dc.MarkChallengeAttempted(day);
    // Two attempts are reached now, but a deal opened through this entry point is refused, as the
    // player is already being shown how to win. Clearing the entry point lets the same deal pass.
    dc.deal->SetDealEntryPoint("ShowMeHowToWin");
    EXPECT_FALSE(dc.AttemptToShowStuckPromptOnDeal());
    dc.deal->SetDealEntryPoint("");
    EXPECT_TRUE(dc.AttemptToShowStuckPromptOnDeal(*dc.deal));
    EXPECT_TRUE(dc.stuckPrompt->hasShownForReplays);
    // A fresh deal of the same day gets no second prompt, although the attempts still count.
    dc.DealDaily(day, true);
    EXPECT_FALSE(dc.AttemptToShowStuckPromptOnDeal());
}

TEST_F(DailyChallengePrompts, TheIntroShowsAfterTheThirdWinThenWaitsAWeek) {
    KVT::Common::KVTDailyChallengesIntroPrompter intro;
    KVT::Common::KVTDictionaryStorage store;
    // Loading from an empty storage starts the prompter with its defaults, as for a new player.
    intro.LoadMyData(store);
    dc.gamesWon = 2;
    EXPECT_FALSE(intro.AttemptToShowDailyChallengeIntroPrompt());
    dc.gamesWon = 3;
    EXPECT_TRUE(intro.AttemptToShowDailyChallengeIntroPrompt());
    EXPECT_TRUE(Logged("DailyPromptFirstTime"));
    ASSERT_EQ(Boxes(), 1u);
    std::vector<std::int32_t> dealt;
    // The hook records which day would be dealt, as an offset in days from today. Zero is today's
    // challenge.
    dc.dealCurrentDailyChallenge = [&](std::int32_t offset) { dealt.push_back(offset); };
    ui.messageBoxes[0].button2.action();
    EXPECT_EQ(dealt, std::vector<std::int32_t>{0});
    EXPECT_TRUE(Logged("DailyPromptFirstTime_Played"));
    EXPECT_FALSE(intro.AttemptToShowDailyChallengeIntroPrompt());
    intro.SaveMyData(store);
    // The week is stored as the next allowed moment: shown at noon on 15 March, so not before noon
    // on 22 March. At exactly that moment the prompt shows again.
    EXPECT_EQ(store.GetDateTime("DailyChallengeIntro_StartDate", DateTime()),
              DateTime(2024, 3, 22, 12, 0, 0));
    SetNow(DateTime(2024, 3, 22, 12, 0, 0));
    EXPECT_TRUE(intro.AttemptToShowDailyChallengeIntroPrompt());
    // Never once a month is archived.
    SetNow(DateTime(2024, 4, 1, 12, 0, 0));
    // By 1 April another week has passed since the showing on 22 March, so waiting cannot explain
    // the refusal; the day recorded in March does.
    dc.MarkChallengeViewed(DateTime(2024, 3, 30));
    EXPECT_FALSE(intro.AttemptToShowDailyChallengeIntroPrompt());
}

TEST_F(DailyChallengePrompts, TheInGameReminderComesOnceOnAReminderDayBeforeItsTime) {
    notifications.permissionStatus =
        KVT::Common::KVTINotificationManager::PermissionStatus::Allowed;
    dc.notificationsEnabled = true;
    SetNow(DateTime(2024, 3, 14, 10, 0, 0));
    // Scheduling on 14 March puts reminders on the 15th, 16th, 17th and 21st of March and on 13
    // April, each at 20:00.
    dc.RefreshNotifications();
    SetNow(DateTime(2024, 3, 15, 10, 0, 0));
    EXPECT_TRUE(dc.AttemptToShowInGameReminder());
    EXPECT_FALSE(dc.AttemptToShowInGameReminder());
    std::vector<std::int32_t> dealt;
    dc.dealCurrentDailyChallenge = [&](std::int32_t offset) { dealt.push_back(offset); };
    // The box is already showing when today gets completed, and the offset is worked out on the
    // press. With today done, the button offers the day a week ahead, the furthest that can be
    // played.
    dc.SetDataForDay(DateTime(2024, 3, 15), Status::CompletedOnTime, 1, 1, 1);
    ui.messageBoxes[0].button2.action();
    EXPECT_EQ(dealt, std::vector<std::int32_t>{7});
    // After the reminder's time, on a day without one, or after the calendar
    // was opened today, no reminder.
    for (DateTime when : {DateTime(2024, 3, 16, 20, 30, 0), DateTime(2024, 3, 19, 10, 0, 0)}) {
        SetNow(when);
        EXPECT_FALSE(dc.AttemptToShowInGameReminder());
    }
    SetNow(DateTime(2024, 3, 17, 10, 0, 0));
    // The 17th at 10:00 meets both conditions for a reminder, so opening the calendar today is
    // what stops it.
    dc.OnUIShown();
    EXPECT_FALSE(dc.AttemptToShowInGameReminder());
}

TEST_F(DailyChallengePrompts, CrownAndCloudSavePromptsEachShowOnce) {
    KVT::Testing::RecordingAuthenticationManager auth;
    // The instance is a plain global pointer to a local object, so it has to be cleared again
    // before this test ends.
    KVT::Common::KVTIAuthenticationManager::SetInstance(&auth);
    int reminders = 0;
    dc.showDailyChallengeCloudSaveReminder = [&] { ++reminders; };
    // One result has the crown won on time without a trophy, the other a trophy with a late crown.
    // Each therefore sets off one of the two prompts, and each prompt keeps its own seen flag.
    KVT::Common::KVTDailyChallengeResults jeweled{Status::CompletedOnTime,
                                                  KVT::Common::KVTDailyChallengeTrophyType::None};
    KVT::Common::KVTDailyChallengeResults trophy{Status::CompletedLate,
                                                 KVT::Common::KVTDailyChallengeTrophyType::Bronze};
    EXPECT_TRUE(dc.AttemptToShowDCCloudSavePopup(jeweled));
    EXPECT_FALSE(dc.AttemptToShowDCCloudSavePopup(jeweled));
    EXPECT_TRUE(dc.AttemptToShowDCCloudSavePopup(trophy));
    EXPECT_FALSE(dc.AttemptToShowDCCloudSavePopup(trophy));
    EXPECT_EQ(reminders, 2);
    // Clearing the flag makes the prompt due again, so the refusal below comes from the player
    // having logged in before.
    dc.hasSeenCloudSavePromptForJeweledCrown = false;
    auth.everLoggedIn = true;
    EXPECT_FALSE(dc.AttemptToShowDCCloudSavePopup(jeweled));
    KVT::Common::KVTIAuthenticationManager::SetInstance(nullptr);

    // The non-perfect crown's prompt needs a game with perfect games.
    const DateTime day(2024, 3, 3);
    dc.SetDataForDay(day, Status::CompletedOnTime, 1, 1, 1);
    // The refusal without perfect games must leave this flag set, since the next attempt succeeds
    // without setting it again. Showing the prompt then clears it.
    dc.needsToShowNonPerfectPrompt = true;
    EXPECT_FALSE(dc.AttemptToShowNonPerfectCrownPrompt(day));
    dc.perfectGames = true;
    EXPECT_TRUE(dc.AttemptToShowNonPerfectCrownPrompt(day));
    EXPECT_FALSE(dc.AttemptToShowNonPerfectCrownPrompt(day));
    EXPECT_EQ(ui.messageBoxes.back().image, "Message Box Images/img_messagebox_icon_purple_crowns");
}

}  // namespace
}  // namespace DailyChallengesTest
