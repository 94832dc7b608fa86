// The month-expiration warning: when it may show, once per run and once every
// 10 days, and what its play button deals.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "ui/framework/popups/KVTDailyChallengeMonthExpirationNotification.h"

namespace UiFrameworkTest {
namespace {

using KVT::System::DateTime;
using KVT::UI::Popups::KVTDailyChallengeMonthExpirationNotification;
using KVT::UI::Popups::KVTIDailyChallengeExpirationServices;
using Trophy = KVTIDailyChallengeExpirationServices::Trophy;

// Stands in for the daily-challenge services so that the warning's rules can be tested without a
// game. The plain fields are the answers a test sets beforehand, and the recorded boxes, deals and
// month are what it checks afterwards. By default the answers allow the warning, so a test changes
// only what it is about. The tests move the date by hand and pass saved data from one warning
// object to another to act out two runs.
struct FakeServices : KVTIDailyChallengeExpirationServices {
    bool freshInstall = false;
    int completed = 5;
    Trophy trophy = Trophy::Silver;
    bool popupShowing = false;
    DateTime now = DateTime(2026, 1, 24);
    std::optional<DateTime> nextDate = DateTime(2025, 12, 30);
    std::vector<MessageBox> boxes;
    std::vector<std::string> dealt;
    DateTime trophyAskedFor;

    bool IsFreshInstall() override { return freshInstall; }
    int CompletedChallengeCount() override { return completed; }
    Trophy TrophyForMonth(DateTime month) override {
        // Keeps the month asked about, which lets a test see whose trophy the decision rests on.
        trophyAskedFor = month;
        return trophy;
    }
    bool IsPopupShowing() override { return popupShowing; }
    DateTime ServerNow() override { return now; }
    DateTime AppNow() override { return now; }
    std::string PromptTitle() override { return "Title"; }
    std::string PromptBody() override { return "Body"; }
    std::string Translate(const std::string& key) override { return "[" + key + "]"; }
    // The box is stored as a copy, so its button actions can be called later, as if the player had
    // pressed them.
    void ShowMessageBox(const MessageBox& box) override { boxes.push_back(box); }
    void DelayNotificationPromptUntil(DateTime) override {}
    std::optional<DateTime> NextAvailableDateInMonthBefore(DateTime) override { return nextDate; }
    void DequeueNextToast() override {}
    void DealDailyChallenge(DateTime date, const std::string& entry) override {
        dealt.push_back(std::to_string(date.Day()) + " " + entry);
    }
};

TEST(MonthExpirationWarning, ShowsOnlyNearTheMonthEndWithoutGold) {
    struct Case {
        int day;
        Trophy trophy;
        int completed;
        bool fresh, popup, expected;
    };
    // January has 31 days: on the 24th seven are left and the warning may show, on the 23rd eight
    // are left and it may not. The other refused rows fail on a gold trophy, on four completed
    // challenges instead of five, on a fresh install or on a popup already showing.
    for (const Case c : {Case{23, Trophy::Silver, 5, false, false, false},
                         Case{24, Trophy::Silver, 5, false, false, true},
                         Case{24, Trophy::None, 5, false, false, true},
                         Case{24, Trophy::Gold, 5, false, false, false},
                         Case{24, Trophy::Bronze, 4, false, false, false},
                         Case{24, Trophy::Bronze, 5, true, false, false},
                         Case{24, Trophy::Bronze, 5, false, true, false}}) {
        FakeServices dc;
        dc.now = DateTime(2026, 1, c.day);
        dc.trophy = c.trophy;
        dc.completed = c.completed;
        dc.freshInstall = c.fresh;
        dc.popupShowing = c.popup;
        KVTDailyChallengeMonthExpirationNotification warning(dc);
        EXPECT_EQ(warning.AttemptToShow(), c.expected) << c.day;
        if (c.expected) {
            // In January the trophy of December decides, the month whose challenges are about to
            // expire.
            EXPECT_EQ(dc.trophyAskedFor.Month(), 12);
        }
    }
}

TEST(MonthExpirationWarning, OncePerRunAndOnceEveryTenDaysAcrossRuns) {
    FakeServices dc;
    KVT::Common::KVTDictionaryStorage store;
    {
        KVTDailyChallengeMonthExpirationNotification warning(dc);
        EXPECT_TRUE(warning.AttemptToShow());
        EXPECT_FALSE(warning.AttemptToShow());
        ASSERT_EQ(dc.boxes.size(), 1u);
        EXPECT_EQ(dc.boxes[0].button2Text, "[DAILY_CHALLENGES_EXPIRATION_AFFIRM_BUTTON]");
        // The play button deals the date the services offer, 30 December, under the entry name of
        // the prompt.
        dc.boxes[0].button2Action();
        EXPECT_EQ(dc.dealt, std::vector<std::string>{"30 DailyChallengePrompt"});
        // Saving has to come after the showing, since the date of that showing is what the next
        // run must learn.
        warning.SaveMyData(store);
    }
    KVTDailyChallengeMonthExpirationNotification nextRun(dc);
    nextRun.LoadMyData(store);
    // The 31st is near enough to the month end, but only seven days after the last showing, so the
    // ten-day rule refuses it.
    dc.now = DateTime(2026, 1, 31);
    EXPECT_FALSE(nextRun.AttemptToShow());
    // By now 29 days have passed and February has six left. The refusal just before did not use up
    // this run's one showing.
    dc.now = DateTime(2026, 2, 22);
    EXPECT_TRUE(nextRun.AttemptToShow());
}

}  // namespace
}  // namespace UiFrameworkTest
