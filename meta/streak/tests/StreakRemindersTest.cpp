// The reminder plan, the catalogue's choices, the badge pictures and the
// popups that invite the player to allow reminders.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "meta/streak/KVTDailyStreakBadge.h"
#include "meta/streak/KVTDailyStreakSceneData.h"
#include "meta/streak/tests/StreakFixture.h"

namespace StreakTest {
namespace {

namespace fs = std::filesystem;
using KVT::DailyStreak::GroupId;
using KVT::DailyStreak::KVTDailyStreakBadge;
using KVT::DailyStreak::KVTDailyStreakNotificationData;
using KVT::Testing::RecordingNotificationManager;
using Texture = KVT::DailyStreak::KVTDailyStreakNotificationTextureType;

// One message per group named after its group; the generic group has a
// second, winter-only message and the freeze group a forbidden value.
nlohmann::json Catalogue() {
    // Builds a message whose body equals its name, so the bodies of a plan tell which messages
    // were chosen. The default extra is null, not an object, and so merges nothing.
    const auto object = [](const std::string& name, int code, nlohmann::json extra = {}) {
        nlohmann::json o = {{"name", name}, {"message", name}, {"requestCodeId", code}};
        if (extra.is_object()) o.update(extra);
        return o;
    };
    nlohmann::json groups = nlohmann::json::array();
    // Indexed by group id. The entries at 7, 9 and 10 only hold their positions, since those ids
    // build their messages in branches of their own below.
    const char* names[] = {"M100",        "M30",           "M15",         "M10",
                           "M7",          "AlmostPerfect", "Longest",     "Generic",
                           "OneDayAfter", "DaysAfter",     "FreezesLeft", "FreezesEmpty"};
    for (int id = 0; id < 12; ++id) {
        nlohmann::json objects = nlohmann::json::array();
        if (id == 7) {
            // The winter message must stay first in its group: the rotation test starts at index 0
            // and expects June to pass over it to the message at index 1.
            objects.push_back(
                object("GenericWinter", 29, {{"monthsRangeToShowMessage", {12, 1, 2}}}));
            objects.push_back(object("Generic", 22, {{"notificationTextureType", 1}}));
        } else if (id == 9) {
            // Request codes differ across the whole catalogue: 18 to 21 here, 22 and 29 in the
            // generic group, 42 and 43 in the freeze group, and 30 + id for the others.
            for (int i = 0; i < 4; ++i)
                objects.push_back(object("DaysAfter" + std::to_string(i), 18 + i));
        } else if (id == 10) {
            // The value 5 rules this message out, while 1 lets it through. One test below needs
            // each outcome, and FreezesLeft1 is there as the alternative for 5.
            objects.push_back(object("FreezesLeft0", 42,
                                     {{"forbiddenStreakDaysToShowMessage", {5}},
                                      {"messageReplacementKeys", {5}},
                                      {"notificationTextureType", 2}}));
            objects.push_back(object("FreezesLeft1", 43));
        } else {
            objects.push_back(object(names[id], 30 + id));
        }
        // Groups are appended in id order, so the first element of the loaded data is group 0; the
        // test that erases the first group counts on it.
        groups.push_back({{"groupId", id}, {"objects", objects}});
    }
    return {{"groups", groups}};
}

// Gives the fixture's manager the small catalogue above, so that a test can predict each message
// of a plan by name.
class StreakReminders : public StreakFixture {
protected:
    StreakReminders() {
        m._notificationData = KVTDailyStreakNotificationData::FromJson(Catalogue());
        m.hooks.appTitleForNotifications = [] { return std::string("Rummy"); };
    }
    // The message names of the plan, in order.
    std::vector<std::string> PlanNames() {
        // Asking for a plan changes the manager: it can move the generic rotation index. A test
        // that asks again after changing the date therefore puts that index back first.
        std::vector<std::string> names;
        for (const auto& n : m.GetLocalNotificationsToSchedule()) names.push_back(n.body);
        return names;
    }
    // Tests set its permissionStatus to act out the player's answer and read registrations to see
    // whether permission was asked for.
    RecordingNotificationManager notifications;
};

TEST_F(StreakReminders, APlayerWhoNeverWonGetsNoReminders) {
    EXPECT_TRUE(m.GetLocalNotificationsToSchedule().empty());
}

TEST_F(StreakReminders, StreakSixPlayedTodayStartsWithTheWeekMilestone) {
    // The next win would be the seventh, hence M7 for tomorrow. The six entries are that
    // milestone, one message for the day after and the four come-back messages.
    WinDays(Day(2026, 6, 5), 6);  // 5 to 10 June, today played
    const auto plan = m.GetLocalNotificationsToSchedule();
    ASSERT_EQ(plan.size(), 6u);
    EXPECT_EQ(plan[0].body, "M7");
    EXPECT_EQ(plan[0].fireDate, DateTime(2026, 6, 11, 19, 0, 0));
    EXPECT_EQ(plan[0].notificationChannelID, "ComeBackNotificationChannelID");
    EXPECT_EQ(plan[0].title, "Rummy");
    EXPECT_EQ(plan[0].iconName, "ic_stat_onesignal_default");
    EXPECT_EQ(plan[1].body, "OneDayAfter");
    EXPECT_EQ(plan[2].body, "DaysAfter0");
    EXPECT_EQ(plan[5].body, "DaysAfter3");
    // The stored value must be a 64-bit integer: std::get throws for any other type held, and the
    // test then fails even if the number is right.
    EXPECT_EQ(std::get<std::int64_t>(plan[5].userInfo->at("parameter_notification_time_interval")),
              6);
}

TEST_F(StreakReminders, TodaysReminderIsSkippedOnceSevenHasPassed) {
    // One hour past the 19:00 at which reminders fire. Today's reminder can no longer be sent, so
    // the plan opens with tomorrow's and holds five entries, not six.
    SetNow(2026, 6, 10, 20, 0);
    WinDays(Day(2026, 6, 6), 4);  // streak 4, today not played
    const auto plan = m.GetLocalNotificationsToSchedule();
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0].fireDate, DateTime(2026, 6, 11, 19, 0, 0));
    EXPECT_EQ(plan.size(), 5u);
}

TEST_F(StreakReminders, FreezesTellWhatRemainsThenTheStreakIsLost) {
    WinDays(Day(2026, 6, 6), 5);  // streak 5 with today played
    // Two freezes stretch the streak over two missed days, so the message for the day after losing
    // it moves from second to fourth place.
    m.streakFreezeInventory->freezesAvailable = 2;
    const auto names = PlanNames();
    // Day 2: remaining 1 (message 0, forbidden value 1 is not forbidden);
    // day 3: none remain; day 4 the day after; days 5 and 6 come-back 2, 3.
    ASSERT_EQ(names.size(), 6u);
    // Tomorrow would be day 6 of the streak, which is no milestone here, so the generic group is
    // used; in June that leaves its second message.
    EXPECT_EQ(names[0], "Generic");
    EXPECT_EQ(names[1], "FreezesLeft0");
    EXPECT_EQ(names[2], "FreezesEmpty");
    EXPECT_EQ(names[3], "OneDayAfter");
    // Come-back messages go by the day of the plan, not by how many were sent: day 3 maps to 0 and
    // day 6 to 3. The freezes took days 3 and 4, so messages 0 and 1 never appear.
    EXPECT_EQ(names[4], "DaysAfter2");
    EXPECT_EQ(names[5], "DaysAfter3");
}

// The clock set back two days before the last win: no negative days since
// the streak, so the plan is a living streak's (not the day after losing it).
TEST_F(StreakReminders, AClockSetBackBeforeTheLastWinKeepsTheLivingStreaksPlan) {
    WinDays(Day(2026, 6, 8), 5);  // 8 to 12 June
    SetNow(2026, 6, 10, 12, 0);
    // The last win is on 12 June and the clock says 10 June; the difference of -2 is reported as
    // 0.
    EXPECT_EQ(m.GetDaysSinceLastStreakOrFreeze(), 0);
    const auto names = PlanNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "Generic");
    EXPECT_EQ(names[1], "OneDayAfter");
}

TEST_F(StreakReminders, TheFourteenthAndTheMonthsChooseTheMessage) {
    SetNow(2026, 6, 14, 10, 0);
    // The next win would only make the streak 6, yet M15 is chosen: with the clock on the 14th,
    // the date decides before the length does.
    WinDays(Day(2026, 6, 10), 5);  // streak 5, today played
    EXPECT_EQ(PlanNames().front(), "M15") << "the streak length does not matter";
    SetNow(2026, 6, 20, 10, 0);
    // Drops the wins of 10 to 14 June, so that the streak consists of the five new days alone.
    m.activityDates.clear();
    WinDays(Day(2026, 6, 16), 5);
    // June: the winter message is skipped and the next of the rotation used.
    m.nextGenericDailyStreakNotificationIndex = 0;
    EXPECT_EQ(PlanNames().front(), "Generic");
    // The search began at 0, passed over the winter message and ended at 1, the position of the
    // message it used.
    EXPECT_EQ(m.nextGenericDailyStreakNotificationIndex, 1);
    SetNow(2026, 12, 20, 10, 0);
    m.activityDates.clear();
    WinDays(Day(2026, 12, 16), 5);
    m.nextGenericDailyStreakNotificationIndex = 0;
    // Put back together with the index, so that nothing from the June plan carries over into the
    // choice for December.
    m.lastGenericNextDayScheduled = DateTime::MinValue();
    EXPECT_EQ(PlanNames().front(), "GenericWinter");
}

TEST_F(StreakReminders, TheRandomChoiceHonoursForbiddenValuesAndMissingGroups) {
    auto& data = *m._notificationData;
    data.SetCurrentStreak(5);
    // The group has two messages and the value 5 forbids the first, so the random choice has a
    // single possible result and the test cannot vary between runs.
    EXPECT_EQ(data.GetRandomMessageFromNotificationsGroup(GroupId::StreakFreezesRemaining, 5)->name,
              "FreezesLeft1");
    data.notificationData.erase(data.notificationData.begin());  // no Milestone_100 group
    // Runs after the erase and before the lookup, so the data is set up again from the shortened
    // list.
    data.OnEnable();
    EXPECT_EQ(data.GetRandomMessageFromNotificationsGroup(GroupId::Milestone_100), nullptr);
    EXPECT_TRUE(HasError(log, "Group 0 not found in notification data."));
    EXPECT_EQ(data.GetStreakFreezeMessage(2, 0), nullptr) << "used 0 gives index -1";
}

// Adds a picture tree on disk and points the manager's path hooks at it, so that badges are really
// drawn, saved and loaded again.
class StreakBadges : public StreakReminders {
protected:
    StreakBadges() {
        fs::create_directories(pictures / "Collected");
        fs::create_directories(pictures / "Uncollected");
        fs::create_directories(pictures / "Numbers");
        // The base is pure blue and the digits pure red, so the red channel alone tells whether a
        // pixel belongs to a digit.
        Engine::Texture base(256, 256);
        base.Fill({0, 0, 255, 255});
        base.SavePng(pictures / "Collected/img_daily_streak_collected_notification.png");
        base.SavePng(pictures / "Uncollected/img_daily_streak_uncollected_notification.png");
        Engine::Texture digit(10, 10);
        digit.Fill({255, 0, 0, 255});
        for (int d = 0; d <= 9; ++d)
            digit.SavePng(pictures /
                          ("Numbers/img_notification_number_" + std::to_string(d) + ".png"));
        // Badges are written under one directory and the source pictures read from another, both
        // below root, so removing root clears everything.
        m.hooks.persistentDataPath = [this] { return files.string(); };
        m.hooks.resourcesPath = [this] { return root.string(); };
    }
    ~StreakBadges() override { fs::remove_all(root); }
    // The process id keeps test processes running side by side out of each other's files. root
    // must stay declared before pictures and files, because members are initialised in order of
    // declaration and both are built from it.
    fs::path root = fs::temp_directory_path() / ("streak-badges-" + std::to_string(::getpid()));
    fs::path pictures = root / "DailyStreak/Notifications";
    // The constructor does not create this directory, so saving a badge has to make it, along with
    // Attachments, first.
    fs::path files = root / "files";
};

TEST_F(StreakBadges, FourDigitsLandAtTheirPlacesAndTheBadgeIsCached) {
    const std::string path =
        m.PrepareNotificationBadgeImageWithNumber(1234, Texture::GoldBadgeWithNumber, 1);
    ASSERT_EQ(path, (files / "Attachments/GoldBadgeWithNumber_badgeWithNumber.png").string());
    EXPECT_EQ(m.lastSavedGoldTextureInfo, "GoldBadgeWithNumber_1234");
    const auto badge = Engine::Texture::LoadFile(path);
    ASSERT_TRUE(badge);
    // Digits at x 31, 70, 111, 152, y 85 from the bottom, scale 0.52 (10 px -> 5 px).
    const auto red = [&](int x, int yFromBottom) {
        // GetPixel counts rows from the top: 85 from the bottom of a 256-pixel picture is row 255
        // - 85 = 170.
        return badge->GetPixel(x, 255 - yFromBottom).r == 255;
    };
    // Each digit covers five pixels, x to x + 4 and 85 to 89 from the bottom. The checks take two
    // opposite corners and the first pixel to the right; those after the loop look just left of
    // and just below the first digit.
    for (const int x : {31, 70, 111, 152}) {
        EXPECT_TRUE(red(x, 85)) << x;
        EXPECT_TRUE(red(x + 4, 89)) << x;
        EXPECT_FALSE(red(x + 5, 85)) << x;
    }
    EXPECT_FALSE(red(30, 85));
    EXPECT_FALSE(red(31, 84));
    const auto written = fs::last_write_time(path);
    // Only the last argument differs from the first call. The number and texture type are the
    // same, so the saved picture is reused.
    EXPECT_EQ(m.PrepareNotificationBadgeImageWithNumber(1234, Texture::GoldBadgeWithNumber, 2),
              path);
    EXPECT_EQ(fs::last_write_time(path), written) << "the cached picture is not drawn again";
    // No temporary file may remain beside the finished badge.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(StreakBadges, MissingOversizedOrDamagedBasesGiveTheDefaultIcon) {
    EXPECT_EQ(m.PrepareNotificationBadgeImageWithNumber(3, Texture::None, 1), "");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next call tries to load the picture.
    std::ofstream(pictures / "Uncollected/img_daily_streak_uncollected_notification.png")
        << "not a picture";
    EXPECT_EQ(m.PrepareNotificationBadgeImageWithNumber(3, Texture::SilverBadgeWithNumber, 1), "");
    // A width of 300 is past the limit although the height of 200 is below the usual 256, so one
    // side is enough to refuse the base.
    Engine::Texture large(300, 200);
    large.SavePng(pictures / "Collected/img_daily_streak_collected_notification.png");
    EXPECT_EQ(m.PrepareNotificationBadgeImageWithNumber(3, Texture::GoldBadgeWithNumber, 1), "");
    EXPECT_TRUE(HasError(log, "Notification badge texture is too large."));
    // A plan whose badge cannot be made uses the manager's default icon.
    WinDays(Day(2026, 6, 5), 5);
    const auto plan = m.GetLocalNotificationsToSchedule();
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0].largeIconName, "");
    // Takes away the middle digit of 435. The missing picture is logged, but the call still
    // succeeds; only the negative number makes it return false.
    fs::remove(pictures / "Numbers/img_notification_number_3.png");
    Engine::Texture base(256, 256);
    EXPECT_TRUE(KVTDailyStreakBadge::AddNumberToTexture(&base, 435, true, pictures));
    EXPECT_TRUE(HasError(log, "Number texture is null for path: "));
    EXPECT_FALSE(KVTDailyStreakBadge::AddNumberToTexture(&base, -1, true, pictures));
}

TEST_F(StreakReminders, PopupsShowOncePerLengthAndNeverOnConsecutiveLengths) {
    // Two neighbouring lengths, 6 and 7, each with a popup of its own, are what the rule against
    // consecutive lengths needs to be tested.
    m.dailyStreakPopupConfig = {{7, "", 0, "DAILY_STREAK_POP_UP_NOTIFICATION_STREAK_7"},
                                {6, "", 0, "DAILY_STREAK_POP_UP_NOTIFICATION_STREAK_7"}};
    std::vector<std::string> shown;
    m.hooks.showDailyStreakPrompt = [&shown](const auto& texts, std::int32_t streak, bool generic,
                                             auto, auto) {
        // Records the text, the kind and the length of each popup, so the test can tell the
        // generic one from one tied to a length.
        shown.push_back(texts.mainText + (generic ? " generic" : "") + " " +
                        std::to_string(streak));
        return std::function<void()>([] {});
    };
    bool won = true;
    m.hooks.hasGameBeenWon = [&won] { return won; };
    WinDays(Day(2026, 6, 5), 6);
    EXPECT_TRUE(m.AttemptToShowDailyStreakNotification());
    EXPECT_EQ(m.lastPopupStreakShown, 6);
    // Adds the seventh day directly. Length 7 has a popup, but 6 was the last length shown, so the
    // generic popup takes its place; once that is seen, a further attempt shows nothing.
    m.activityDates.insert(Code(Day(2026, 6, 11)));
    SetNow(2026, 6, 11);
    EXPECT_TRUE(m.AttemptToShowDailyStreakNotification()) << "the generic popup instead";
    EXPECT_TRUE(m.seenGenericDailyStreakNotification);
    EXPECT_FALSE(m.AttemptToShowDailyStreakNotification());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("generic"), std::string::npos);
    EXPECT_TRUE(Logged("PopupShown") || !analytics.events.empty());
    notifications.permissionStatus = RecordingNotificationManager::PermissionStatus::Allowed;
    EXPECT_FALSE(m.AttemptToShowDailyStreakNotification()) << "the channel is already on";
}

TEST_F(StreakReminders, EnableAfterADenialOpensTheSettingsWithoutAsking) {
    m.dailyStreakPopupConfig = {{3, "", 0, "DAILY_STREAK_POP_UP_NOTIFICATION_STREAK_3"}};
    std::function<void()> enable;
    int dismissed = 0, settings = 0;
    m.hooks.showDailyStreakPrompt = [&](const auto&, std::int32_t, bool, auto onEnable, auto) {
        // Keeps the prompt's enable callback so that the test can press the button itself later;
        // the function returned is the one the manager calls to dismiss the prompt.
        enable = onEnable;
        return std::function<void()>([&dismissed] { ++dismissed; });
    };
    m.hooks.openAppNotificationsPage = [&settings] { ++settings; };
    WinDays(Day(2026, 6, 8), 3);
    notifications.permissionStatus = RecordingNotificationManager::PermissionStatus::Denied;
    ASSERT_TRUE(m.AttemptToShowDailyStreakNotification());
    // After a denial the press leads to the settings page and closes the prompt once. The
    // registration count stays 0, so permission is not requested again.
    enable();
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(notifications.registrations, 0);
    EXPECT_TRUE(Logged("GoToOSSettings"));
}

TEST_F(StreakReminders, TheAuthoredSceneDataPassesTheRemoteRules) {
    KVT::Testing::LogCapture capture;
    // A second manager, separate from the fixture's, so the authored files are checked without the
    // test catalogue.
    KVT::DailyStreak::KVTDailyStreakManager authored;
    ASSERT_TRUE(KVT::DailyStreak::LoadDailyStreakSceneData(
        authored, fs::path(RUMMY_SOURCE_DIR) / "assets/streak"));
    // Must follow the loading: it applies the remote rules to the loaded values, and the log
    // checks below look for any value that was reset or could not be read.
    authored.ActivateRemoteConfigValues();
    // The only line is the second manager's (the fixture's is the instance).
    EXPECT_FALSE(HasError(capture, "resetting")) << capture.All();
    EXPECT_FALSE(HasError(capture, "does not read")) << capture.All();
    ASSERT_TRUE(authored._notificationData);
    EXPECT_EQ(authored._notificationData->notificationsGroups.size(), 13u);
    EXPECT_EQ(authored.streakFreezeInventory->streakRequiredToUnlock, 3)
        << "a freeze is held after three daily wins";
    EXPECT_FALSE(authored.dailyStreakPopupConfig.empty());
}

}  // namespace
}  // namespace StreakTest
