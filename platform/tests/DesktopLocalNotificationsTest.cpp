// The desktop's notification file: scheduling by request code, cancelling,
// clearing what was delivered, channels, the permission setting, and files
// that do not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log/KVTEngineLog.h"
#include "platform/notifications/KVTDesktopLocalNotifications.h"

namespace {

using KVT::Platform::KVTDesktopLocalNotifications;
using KVT::Platform::KVTNotificationPermission;
using KVT::Platform::KVTPlatformNotification;

// Gives each test its own file path and a clock it can set. The folder is named after the process
// and the test, and is removed but not created here, so a device has to make it when it first
// writes.
struct DesktopNotifications : ::testing::Test {
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("desktop_notifications_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        file = folder / KVTDesktopLocalNotifications::FILE_NAME;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The clock reads nowMs at the time of each call, through this fixture, so a device must not
    // outlive the test that opened it.
    KVTDesktopLocalNotifications Open(bool allowed = true) {
        return KVTDesktopLocalNotifications(file, allowed, [this] { return nowMs; });
    }
    // Fills in the fields the tests look at and leaves the others at their defaults.
    static KVTPlatformNotification Note(int code, std::int64_t at, std::string title = "t") {
        KVTPlatformNotification n;
        n.requestCode = code;
        n.fireTimeUtcMs = at;
        n.title = std::move(title);
        n.userInfo = R"({"comeBackNotificationDay":1})";
        return n;
    }
    std::filesystem::path folder;
    std::filesystem::path file;
    std::int64_t nowMs = 1000;
};

TEST_F(DesktopNotifications, ScheduledNotificationsLiveInTheFileByRequestCode) {
    {
        // The first device ends with this scope, so what the second one knows can only come from
        // the file.
        auto device = Open();
        device.CreateNotificationChannel({"ComeBackNotificationChannelID", "Rummy Notifications",
                                          "Notifications for Rummy", 2, true});
        device.ScheduleNotification(Note(7, 5000, "first"));
        device.ScheduleNotification(Note(8, 6000));
        // Code 7 is already scheduled, so this replaces the entry instead of adding a second. With
        // 8 cancelled and 42 unknown, one notification is left.
        device.ScheduleNotification(Note(7, 7000, "replaced"));
        device.CancelNotification(8);
        device.CancelNotification(42);  // nothing of that code
    }
    auto again = Open();
    ASSERT_EQ(again.GetScheduledNotifications().size(), 1u);
    EXPECT_EQ(again.FindScheduled(7)->title, "replaced");
    EXPECT_EQ(again.FindScheduled(7)->userInfo, R"({"comeBackNotificationDay":1})");
    EXPECT_FALSE(again.FindScheduled(8));
    ASSERT_EQ(again.GetNotificationChannels().size(), 1u);
    EXPECT_EQ(again.GetNotificationChannel("ComeBackNotificationChannelID")->name,
              "Rummy Notifications");
    // No temporary file may stay beside the real one once a write is done.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    // Readable by its owner only, as the saves are.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DesktopNotifications, ClearingRemovesOnlyWhatWasDelivered) {
    auto device = Open();
    device.ScheduleNotification(Note(1, 500));
    // The clock stands at 1000, and a time equal to it counts as delivered. So 500 and 1000 are
    // delivered, and 2000 is still to come.
    device.ScheduleNotification(Note(2, 1000));  // due exactly now
    device.ScheduleNotification(Note(3, 2000));
    EXPECT_EQ(device.DeliveredNotificationCount(), 2);
    // Despite its name this keeps notifications that are still due; only the two delivered ones
    // go.
    device.ClearAllNotifications();
    ASSERT_EQ(device.GetScheduledNotifications().size(), 1u);
    EXPECT_EQ(device.GetScheduledNotifications()[0].requestCode, 3);
}

TEST_F(DesktopNotifications, ThePermissionComesFromTheSetting) {
    EXPECT_EQ(Open(true).GetPermissionStatus(), KVTNotificationPermission::Allowed);
    // A refusing device still starts as NotRequested. It turns to Denied only once the permission
    // has been asked for, so callers see the same steps as on a first request.
    auto refused = Open(false);
    EXPECT_EQ(refused.GetPermissionStatus(), KVTNotificationPermission::NotRequested);
    refused.RequestPermission();
    EXPECT_EQ(refused.GetPermissionStatus(), KVTNotificationPermission::Denied);
}

TEST_F(DesktopNotifications, AFileThatDoesNotReadStartsEmpty) {
    // Three ways to fail: text that is no JSON, JSON with a list where an object belongs, and a
    // request code of the wrong type.
    for (const char* text : {"{not json", "[1,2]", R"({"scheduled":[{"requestCode":"seven"}]})"}) {
        std::filesystem::create_directories(folder);
        std::ofstream(file) << text;
        auto device = Open();
        EXPECT_TRUE(device.GetScheduledNotifications().empty()) << text;
        device.ScheduleNotification(Note(9, 5000));
        // Reading the file afresh shows that the write replaced the bad content and did not merely
        // change the list in memory.
        EXPECT_EQ(KVTDesktopLocalNotifications::ReadFile(file)->scheduled.size(), 1u) << text;
    }
}

// A folder, an empty file or random bytes in the file's place: the device
// starts empty, sets the file aside with a log line, and its next write works.
TEST_F(DesktopNotifications, AnUnreadableFileIsSetAsideAndTheListStartsEmpty) {
    std::vector<std::string> logged;
    // The sink refers to the local vector, so it is taken out again at the end of the test, before
    // the vector is gone.
    KVT::Platform::SetEngineWarningSink([&](std::string_view l) { logged.emplace_back(l); });
    for (const char* kind : {"folder", "empty", "bytes"}) {
        // Starting from an empty folder for each kind means the ".damaged" file found below was
        // made in this round.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // A folder in the file's place can be neither read nor overwritten as a file. The random
        // bytes are given with their length, 4, because one of them is zero and would otherwise
        // end the string early.
        if (std::string(kind) == "folder")
            std::filesystem::create_directory(file);
        else
            std::ofstream(file, std::ios::binary)
                << (std::string(kind) == "empty" ? std::string() : std::string("\x9c\0\xff{", 4));
        // Lines from the previous round must not count towards the single line expected below.
        logged.clear();
        auto device = Open();
        EXPECT_TRUE(device.GetScheduledNotifications().empty()) << kind;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged")) << kind;
        ASSERT_EQ(logged.size(), 1u) << kind;
        EXPECT_NE(logged[0].find("notifications.json.damaged"), std::string::npos) << logged[0];
        // This write can only succeed if the damaged item was really moved out of the way, which
        // matters most for the folder.
        device.ScheduleNotification(Note(9, 5000));
        ASSERT_TRUE(KVTDesktopLocalNotifications::ReadFile(file)) << kind;
        EXPECT_EQ(KVTDesktopLocalNotifications::ReadFile(file)->scheduled.size(), 1u) << kind;
    }
    KVT::Platform::SetEngineWarningSink({});
}

// Numbers that are no whole numbers refuse the file like a wrong type: a
// fraction or 1e300 read into an integer field was an undefined conversion.
TEST_F(DesktopNotifications, AFileWithAFractionForAWholeNumberDoesNotRead) {
    // Both texts stop right before a number, and each case adds the number and the closing
    // brackets, so the cases differ in nothing else.
    const std::string channel =
        R"({"channels":[{"id":"a","name":"b","description":"c","enabled":true,"importance":)";
    const std::string note =
        R"({"scheduled":[{"requestCode":1,"notificationId":1,"channelId":"a","title":"t",)"
        R"("body":"b","smallIcon":"s","largeIcon":"l","repeatIntervalMs":0,"userInfo":"",)"
        R"("fireTimeUtcMs":)";
    std::filesystem::create_directories(folder);
    // 2.5 has a fraction and 1e300 fits no integer type. -1e19 is a whole number but lies below
    // the smallest 64-bit value, about -9.22e18, so the range has to be checked as well.
    for (const std::string& text :
         {channel + "1e300}]}", channel + "2.5}]}", note + "1e300}]}", note + "-1e19}]}"}) {
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(KVTDesktopLocalNotifications::ReadFile(file)) << text;
    }
    // The same channel text with a plain 3 does read, which shows that the number alone caused the
    // refusals of that text above.
    std::ofstream(file, std::ios::trunc) << channel + "3}]}";
    ASSERT_TRUE(KVTDesktopLocalNotifications::ReadFile(file));
    EXPECT_EQ(KVTDesktopLocalNotifications::ReadFile(file)->channels[0].importance, 3);
}

TEST_F(DesktopNotifications, AChannelSwitchedOffStaysOffWhenCreatedAgain) {
    auto device = Open();
    device.CreateNotificationChannel({"a", "A", "d", 2, false});
    // Creating an existing channel updates its name but not its enabled flag, so a channel that
    // was switched off cannot be switched on by creating it again at the next start.
    device.CreateNotificationChannel({"a", "A2", "d", 2, true});
    EXPECT_FALSE(device.GetNotificationChannel("a")->enabled);
    EXPECT_EQ(device.GetNotificationChannel("a")->name, "A2");
    device.DeleteNotificationChannel("a");
    EXPECT_FALSE(device.GetNotificationChannel("a"));
}

TEST_F(DesktopNotifications, ChangesTogetherAreWrittenOnceAtTheirEnd) {
    auto device = Open();
    // Changes nest: each BeginChanges needs its own EndChanges, and the file is written when the
    // outermost one ends.
    device.BeginChanges();
    device.BeginChanges();
    device.ScheduleNotification(Note(7, 5000));
    device.EndChanges();
    EXPECT_FALSE(std::filesystem::exists(file));  // still inside the outer changes
    // 7 is scheduled and cancelled within the same group, so it never reaches the file; only 8
    // does.
    device.CancelNotification(7);
    device.ScheduleNotification(Note(8, 5000));
    device.EndChanges();
    ASSERT_TRUE(KVTDesktopLocalNotifications::ReadFile(file));
    ASSERT_EQ(KVTDesktopLocalNotifications::ReadFile(file)->scheduled.size(), 1u);
    EXPECT_EQ(KVTDesktopLocalNotifications::ReadFile(file)->scheduled[0].requestCode, 8);
}

}  // namespace
