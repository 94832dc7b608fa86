// The goal reminders, the reminder prompt, the switches and the toasts'
// queueing, and the reminder link.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/tests/GoalsTestSupport.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace GoalsTest {
namespace {

using namespace KVT::Goals;
using Prompt = KVTDailyGoalsNotificationPrompt;
using Status = KVT::Common::KVTLinkManager::LinkStatus;

// Members are destroyed in reverse order of declaration, so the manager goes first, while the
// game, the recorders and the pinned zone it works with still exist. Keep zone first and manager
// last when adding members.
class GoalsMessagingTest : public ::testing::Test {
protected:
    GoalsMessagingTest() {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        // In zone UTC0 the clock stands at 23:30 on 1 June 2026, already past the 20:00 reminder
        // hour, so a reminder dated today would lie in the past. The clock is set before the
        // manager is built, and the game and title before its first update.
        PinnedZone::SetNow(2026, 6, 1, 23, 30);
        manager = std::make_unique<KVTGoalsManager>(OneWinGoalPerDifficulty(), false);
        manager->SetGoalGameLogic(&game);
        manager->appTitle = [] { return std::string("Rummy"); };
        manager->DoFirstUpdate();
    }
    // The destructor body runs before the members are destroyed, so the global analytics pointer
    // is cleared before the recorder it points to goes away.
    ~GoalsMessagingTest() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }
    // Matches the exact event name among everything recorded since the fixture was built, so an
    // event from an earlier step of the same test also counts.
    bool Logged(std::string_view name) const {
        for (const auto& e : analytics.events) {
            if (e.name == name) return true;
        }
        return false;
    }

    PinnedZone zone{"UTC0"};
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Testing::RecordingNotificationManager notifications;
    KVT::Testing::RecordingUIManager ui;
    ScriptedGame game;
    std::unique_ptr<KVTGoalsManager> manager;
};

// Counted from 1 June, the offsets 1, 2, 3, 7 and 30 give 20:00 on 2, 3, 4 and 8 June and on 1
// July. Turning reminders off again must empty the list.
TEST_F(GoalsMessagingTest, RemindersFireAtEightOnTheGoalDaysAfterToday) {
    EXPECT_TRUE(manager->GetLocalNotificationsToSchedule().empty());  // reminders off
    // Even with permission already allowed, switching reminders on is expected to register once
    // and refresh the schedule once.
    notifications.permissionStatus =
        KVT::Common::KVTINotificationManager::PermissionStatus::Allowed;
    manager->SetGoalNotificationsEnabled(true);
    EXPECT_TRUE(manager->goalNotificationsEnabled);
    EXPECT_EQ(notifications.registrations, 1);
    EXPECT_EQ(notifications.refreshes, 1);
    EXPECT_TRUE(Logged("SettingGoalsNotificationOn"));
    const auto list = manager->GetLocalNotificationsToSchedule();
    ASSERT_EQ(list.size(), 5u);
    const int days[] = {1, 2, 3, 7, 30};
    // Request codes are not the loop index: code 2 is not among them, so the third reminder
    // carries 4.
    const int codes[] = {1, 3, 4, 5, 6};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(list[k].fireDate, DateTime(2026, 6, 1, 20, 0, 0).AddDays(days[k])) << k;
        EXPECT_EQ(list[k].requestCode, codes[k]);
        EXPECT_EQ(list[k].notificationChannelID, "NewGoalsNotificationChannelID");
        // The assertion ends the test before the next line would dereference an empty optional.
        ASSERT_TRUE(list[k].userInfo.has_value());
        EXPECT_EQ(std::get<bool>(list[k].userInfo->at("isNewGoalsReminder")), true);
    }
    manager->SetGoalNotificationsEnabled(false);
    EXPECT_TRUE(manager->GetLocalNotificationsToSchedule().empty());
}

// Switching on is only a request: when registration is refused, the flag must end up false and the
// player gets a single message box instead.
TEST_F(GoalsMessagingTest, ARefusedPermissionLeavesRemindersOffAndOffersTheSettings) {
    notifications.grantOnRegister = false;
    manager->SetGoalNotificationsEnabled(true);
    EXPECT_FALSE(manager->goalNotificationsEnabled);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].title, "Stay in the Loop");
    // Notifications switched off at system level turn reminders off at resume.
    manager->goalNotificationsEnabled = true;
    // The flag was set directly, since going through SetGoalNotificationsEnabled would register
    // again and be refused. The resume must then clear it and refresh the settings menu once.
    int refreshed = 0;
    manager->refreshSettingsMenu = [&] { ++refreshed; };
    manager->OnAppResume();
    EXPECT_FALSE(manager->goalNotificationsEnabled);
    EXPECT_EQ(refreshed, 1);
}

// ShouldShow takes all its inputs as arguments, so each row varies one reason to refuse. An empty
// DateTime stands for no date. From 14 June 13:00 to now is 5 days 23 hours, which is too soon;
// from 13 June 12:00 it is exactly seven days, which is enough. Two earlier showings still allow a
// third, three do not.
TEST(GoalsReminderPrompt, ShowsAtMostThriceAWeekApartAndNeverWhileRemindersAreOn) {
    const DateTime now(2026, 6, 20, 12, 0, 0);
    struct Case {
        const char* what;
        int times;
        bool remindersOn;
        DateTime earliest, last;
        bool shows;
    };
    const Case cases[] = {
        {"never shown", 0, false, {}, {}, true},
        {"shown three times", 3, false, {}, {}, false},
        {"reminders on", 0, true, {}, {}, false},
        {"forbidden until later", 1, false, DateTime(2026, 6, 21, 0, 0, 0), {}, false},
        {"six days ago", 1, false, {}, DateTime(2026, 6, 14, 13, 0, 0), false},
        {"seven days ago", 2, false, {}, DateTime(2026, 6, 13, 12, 0, 0), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Prompt::ShouldShow(c.times, c.remindersOn, now, c.earliest, c.last), c.shows)
            << c.what;
    }
}

// Follows one prompt through showing, closing, forbidding and accepting, then through a save and a
// load.
TEST_F(GoalsMessagingTest, ThePromptCountsItsShowingsAndItsDateOnlyMovesLater) {
    auto& prompt = manager->notificationPrompt();
    int closed = 0;
    EXPECT_TRUE(prompt.AttemptToShow([&] { ++closed; }));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].title, "Goal Reminders");
    // The box reports its dismissal twice, yet the caller's closing callback must run once.
    ui.messageBoxes[0].onDismissed(false);
    ui.messageBoxes[0].onDismissed(false);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(prompt.numTimesDisplayed, 1);
    EXPECT_FALSE(prompt.AttemptToShow(nullptr));  // within the week
    // The later date comes first and the earlier one second: 5 June must not pull the limit back
    // from 1 July.
    prompt.ForbidPromptUntilDate(DateTime(2026, 7, 1, 0, 0, 0));
    prompt.ForbidPromptUntilDate(DateTime(2026, 6, 5, 0, 0, 0));
    EXPECT_EQ(prompt.earliestDisplayDate, DateTime(2026, 7, 1, 0, 0, 0));
    // The recorder keeps the box after its dismissal, so its button can still be pressed here.
    // Accepting switches the reminders on and logs the answer.
    ui.messageBoxes[0].button2.action();  // "Remind Me"
    EXPECT_TRUE(manager->goalNotificationsEnabled);
    EXPECT_TRUE(Logged("NotificationPromptYesGoals"));

    // The showings and dates are kept with the goals, under the prompt's prefix.
    KVT::Common::KVTDictionaryStorage store;
    manager->SaveMyData(store);
    EXPECT_EQ(store.GetInt("KVTDailyGoalsNotificationPromptNumTimesDisplayed", 0), 1);
    // A second manager with its own library starts without showings or dates, so what it reports
    // after loading can only come from the store.
    KVTGoalsManager back(OneWinGoalPerDifficulty(), false);
    back.LoadMyData(store);
    EXPECT_EQ(back.notificationPrompt().numTimesDisplayed, 1);
    EXPECT_EQ(back.notificationPrompt().earliestDisplayDate, DateTime(2026, 7, 1, 0, 0, 0));
    EXPECT_EQ(back.notificationPrompt().lastTimeDisplayed, prompt.lastTimeDisplayed);
}

// Four cases share one manager. A fresh install waits 1.5 seconds and a later start 0.1; a refresh
// from the button or with animations off queues no toast.
TEST_F(GoalsMessagingTest, TheNewGoalsToastWaitsItsDelayUnlessTheButtonRefreshed) {
    struct Case {
        const char* what;
        bool fresh;
        bool fromButton;
        bool animations;
        bool queued;
        float delay;
    };
    const Case cases[] = {
        {"a fresh install", true, false, true, true, 1.5f},
        {"a later start", false, false, true, true, 0.1f},
        {"the new-goals button", false, true, true, false, 0.0f},
        {"animations off", false, false, false, false, 0.0f},
    };
    for (const auto& c : cases) {
        // Cleared for each case, as the first two leave it true and the last two expect false.
        manager->isNewGoalsToastQueued = false;
        manager->isFreshInstall = [&c] { return c.fresh; };
        manager->goalAnimationsEnabled = c.animations;
        if (c.fromButton) {
            manager->RefreshGoalsFromNewGoalsButton();
        } else {
            manager->RefreshGoalsIfNeeded(true);
        }
        EXPECT_EQ(manager->isNewGoalsToastQueued, c.queued) << c.what;
        // The button's mark must be used up within the refresh, or the next ordinary refresh would
        // lose its toast too.
        EXPECT_FALSE(manager->goalsRefreshedFromNewGoalsButton) << c.what;
        if (c.queued) {
            EXPECT_FLOAT_EQ(manager->GetNewGoalsToastDelay(), c.delay) << c.what;
        }
    }
    // Switching animations off must also dismiss the goal progress toasts already showing or
    // waiting, not just stop new ones.
    manager->SetGoalAnimationsEnabled(false);
    EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "DismissToasts:GoalProgress"),
              ui.calls.end());
}

// The answers have an order: goals already on top cancels the link, another screen makes it wait,
// and otherwise it is handled.
TEST_F(GoalsMessagingTest, AReminderLinkIsRefusedOrKeptByWhatIsOnScreen) {
    KVT::Common::KVTLinkManager::PendingLink link;
    const auto ctx = KVT::Common::KVTLinkManager::LinkReceived;
    bool goalsOnTop = false, otherOnTop = false;
    int opened = 0;
    manager->isGoalsScreenOnTop = [&] { return goalsOnTop; };
    manager->isOtherScreenThanPlayMenuOnTop = [&] { return otherOnTop; };
    manager->openGoalsFromLink = [&] { ++opened; };
    otherOnTop = true;
    EXPECT_EQ(manager->AttemptHandleLink(link, ctx), Status::Wait);
    // otherOnTop is still true here, so this shows that the goals screen is asked about before the
    // other screens.
    goalsOnTop = true;
    EXPECT_EQ(manager->AttemptHandleLink(link, ctx), Status::Cancel);
    goalsOnTop = otherOnTop = false;
    EXPECT_EQ(manager->AttemptHandleLink(link, ctx), Status::Handle);
    EXPECT_EQ(opened, 1);
    // Overrides availability alone. This manager gets no library and none of the screen hooks set
    // above, so the refusal does not depend on what is on screen.
    struct Off : KVTGoalsManager {
        using KVTGoalsManager::KVTGoalsManager;
        bool AreGoalsAvailable() const override { return false; }
    };
    manager.reset();
    Off off(nullptr, false);
    EXPECT_EQ(off.AttemptHandleLink(link, ctx), Status::Cancel);  // goals off
}

}  // namespace
}  // namespace GoalsTest
