// The local notifications in the app: a headless run leaves the three
// come-back reminders in the data folder's notification file at 19:00 local
// time, and a second run started as if one of them had been tapped hands
// its data to the router and logs the click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/whole_app/PlayAppProcess.h"

namespace {

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The local date `days` after the local date of `t`, at 19:00, as UTC
// milliseconds (mktime normalises the day and finds the zone's offset).
std::int64_t SevenPmAfter(std::time_t t, int days) {
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_mday += days;
    local.tm_hour = 19;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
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
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ad-params.json\n";
    std::ofstream(data / "ad-params.json")
        << R"({"treasuredata": true, "ComeBackNotificationsDay2": 30})";
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(RunApp(folder, data, {}), 0);
    const std::time_t after = std::time(nullptr);

    const auto file = ReadJson(data / "notifications.json");
    ASSERT_TRUE(file.is_object()) << "no notification file";
    std::vector<std::string> channels;
    for (const auto& c : file["channels"]) channels.push_back(c.value("id", ""));
    EXPECT_EQ(channels, (std::vector<std::string>{"ComeBackNotificationChannelID",
                                                  "NewGoalsNotificationChannelID"}));
    ASSERT_EQ(file["scheduled"].size(), 3u) << file.dump(2);
    const int days[] = {14, 30, 60};
    for (int i = 0; i < 3; ++i) {
        const auto& n = file["scheduled"][i];
        EXPECT_EQ(n.value("requestCode", 0), 7 + i);
        EXPECT_EQ(n.value("channelId", ""), "ComeBackNotificationChannelID");
        const auto at = n.value("fireTimeUtcMs", std::int64_t{0});
        // The run may straddle midnight: either day's evening is right.
        EXPECT_TRUE(at == SevenPmAfter(before, days[i]) || at == SevenPmAfter(after, days[i]))
            << n.dump();
        const auto info = nlohmann::json::parse(n.value("userInfo", ""), nullptr, false);
        EXPECT_EQ(info.value("comeBackNotificationDay", 0), i + 1);
        EXPECT_EQ(info.value("parameter_notification_time_interval", 0), days[i]);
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
