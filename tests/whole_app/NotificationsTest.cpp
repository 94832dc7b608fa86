// The local notifications in the app: a headless run with the app clock set
// leaves the three come-back reminders in the data folder's notification
// file at 19:00 local time across a daylight-saving change, and a second run started as if one of
// them had been tapped hands its data to the router and logs the click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "foundations/time/DateTime.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/RunZone.h"

namespace {

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Milliseconds since 1970 of a UTC time.
std::int64_t UtcMs(int y, int mo, int d, int h) {
    const KVT::System::DateTime t(y, mo, d, h, 0, 0, KVT::System::DateTimeKind::Utc);
    return (t - KVT::System::DateTime::UnixEpoch()).Ticks() /
           KVT::System::TimeSpan::TicksPerMillisecond;
}

int RunApp(const fs::path& folder, const fs::path& data, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--data-dir", data.string(), "--frames", "240"};
    args.insert(args.end(), extra.begin(), extra.end());
    PlayAppProcess app(args, (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    return app.Wait();
}

TEST(Notifications, TheRemindersAreStoredAndATappedOneReachesTheRouter) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-notifications-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // A zone with daylight saving (summer time from 2027-03-28 to 2027-10-31).
    PlayAppTest::RunZone zone("Europe/Berlin");
    struct Case {
        const char* name;
        const char* appTime;
        std::int64_t expected[3];  // 19:00 local after 14, 30 and 60 days
    };
    const Case cases[] = {
        // Spring: summer time begins between now and the reminders.
        {"spring",
         "2027-03-20T09:00",
         {UtcMs(2027, 4, 3, 17), UtcMs(2027, 4, 19, 17), UtcMs(2027, 5, 19, 17)}},
        // Autumn: it ends between now and the reminders.
        {"autumn",
         "2027-10-20T09:00",
         {UtcMs(2027, 11, 3, 18), UtcMs(2027, 11, 19, 18), UtcMs(2027, 12, 19, 18)}},
    };
    fs::path data;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appTime);
        data = folder / c.name;
        fs::create_directories(data);
        std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                      << "AdParamsFile = ad-params.json\n";
        std::ofstream(data / "ad-params.json")
            << R"({"treasuredata": true, "ComeBackNotificationsDay2": 30})";
        ASSERT_EQ(RunApp(folder, data, {"--app-time", c.appTime}), 0);

        const auto file = ReadJson(data / "notifications.json");
        ASSERT_TRUE(file.is_object()) << "no notification file";
        std::vector<std::string> channels;
        for (const auto& ch : file["channels"]) channels.push_back(ch.value("id", ""));
        EXPECT_EQ(channels, (std::vector<std::string>{"ComeBackNotificationChannelID",
                                                      "NewGoalsNotificationChannelID"}));
        ASSERT_EQ(file["scheduled"].size(), 3u) << file.dump(2);
        const int days[] = {14, 30, 60};
        for (int i = 0; i < 3; ++i) {
            const auto& n = file["scheduled"][i];
            EXPECT_EQ(n.value("requestCode", 0), 7 + i);
            EXPECT_EQ(n.value("channelId", ""), "ComeBackNotificationChannelID");
            EXPECT_EQ(n.value("fireTimeUtcMs", std::int64_t{0}), c.expected[i]) << n.dump();
            const auto info = nlohmann::json::parse(n.value("userInfo", ""), nullptr, false);
            EXPECT_EQ(info.value("comeBackNotificationDay", 0), i + 1);
            EXPECT_EQ(info.value("parameter_notification_time_interval", 0), days[i]);
        }
    }

    // Started as if the first reminder had been tapped: its data reaches the
    // router (no handler takes a come-back reminder) and the click is logged.
    fs::remove(data / "analytics.log");
    ASSERT_EQ(RunApp(folder, data, {"--open-notification", "7"}), 0);
    // The warnings reach the crash reporter's breadcrumbs.
    std::ifstream crash(data / "crash_reports.log");
    const std::string crashText((std::istreambuf_iterator<char>(crash)), {});
    EXPECT_NE(crashText.find("Notification launch: the data names no link handler; dropped"),
              std::string::npos);
    std::ifstream log(data / "analytics.log");
    bool clicked = false;
    for (std::string line; std::getline(log, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("name", "") == "NotificationClicked")
            clicked = event["parameters"].value("parameter_notification_id", "") == "7";
    }
    EXPECT_TRUE(clicked);
    if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
