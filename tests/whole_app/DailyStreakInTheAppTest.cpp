// The daily streak in the real executable, headless at 1280x720 with the
// zone pinned: one data folder, a game won on each of three consecutive days
// (the app clock set per start), each showing the streak's end-of-game step
// with the streak one higher; the stored streak record and the reminder
// file afterwards; then a day skipped with the freeze the third win earned,
// and the next start opens the hub by itself and animates the freeze onto
// the missed day. Between them, on the third day, a click on the XP bar's
// tracker over the play menu opens the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/HeardSounds.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/RunZone.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Monday to Wednesday of the streak runs: a won game each morning.
constexpr const char* kWonDays[] = {"2026-06-01T10:00", "2026-06-02T10:00", "2026-06-03T10:00"};

// One start of the app at a local time, until the shot of the event was taken
// (the run then ends by itself). True when the event came.
// The sounds the run started go to `heard` when it is given.
bool RunUntilShot(const fs::path& folder, const fs::path& data, const std::string& appTime,
                  const std::string& event, const fs::path& shot, bool playAGame,
                  const fs::path& inputScript = {},
                  std::vector<PlayAppTest::HeardSound>* heard = nullptr) {
    std::vector<std::string> args{"--headless",
                                  "--size",
                                  "1280x720",
                                  "--data-dir",
                                  data.string(),
                                  "--app-time",
                                  appTime,
                                  "--seed",
                                  "5",
                                  "--players",
                                  "2",
                                  "--target-score",
                                  "10",
                                  "--bot-delay",
                                  "0",
                                  "--frames",
                                  playAGame ? "9000" : "900",
                                  "--shot-at",
                                  event + ":" + shot.string()};
    if (playAGame) args.push_back("--auto-person");
    if (heard) args.push_back("--report-sounds");
    if (!inputScript.empty()) args.insert(args.end(), {"--input-script", inputScript.string()});
    PlayAppProcess app(args, (folder / ("stderr-" + shot.stem().string() + ".txt")).string());
    bool saw = false;
    app.ReadUntil(
        [&](const std::string& l) {
            saw = saw || l.find("layout " + event) != std::string::npos;
            return false;
        },
        std::chrono::seconds(200));
    if (heard) *heard = PlayAppTest::HeardSounds(app.lines());
    return app.Wait() == 0 && saw;
}

TEST(DailyStreakInTheApp, ThreeDaysOfWinsThenAFreezeOpensTheHubAtStartUp) {
    PlayAppTest::RunZone zone;
    ShotFolder shots("rummy-streak-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";

    // Monday to Wednesday, a game a day; each start is a new process.
    for (int d = 0; d < 3; ++d) {
        const fs::path shot = shots.path() / ("step" + std::to_string(d + 1) + ".png");
        std::vector<PlayAppTest::HeardSound> heard;
        ASSERT_TRUE(
            RunUntilShot(shots.path(), data, kWonDays[d], "streak-step", shot, true, {}, &heard))
            << "no streak step on day " << d + 1;
        // The step's celebration is heard once (each layout of the step runs
        // its flow, only the one shown plays it).
        const auto celebrations =
            std::count_if(heard.begin(), heard.end(), [](const PlayAppTest::HeardSound& h) {
                return h.hook == "dailyStreakNormalCelebration";
            });
        EXPECT_EQ(celebrations, 1) << "day " << d + 1;
        std::string error;
        EXPECT_TRUE(Engine::Texture::LoadFile(shot, &error)) << error;
    }
    {
        ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
        KVT::Common::KVTStorageManager storage;
        auto& r = storage.GetAndReloadStorageReader(data.string());
        EXPECT_EQ(r.GetInt("highestWinStreak", 0), 3);
        const std::string won = r.GetString("dailyWinStreakWeekData", "").value_or("");
        for (const char* day : {"20260601", "20260602", "20260603"})
            EXPECT_NE(won.find(day), std::string::npos) << won;
    }
    {
        // The reminders of a living streak sit in the notification file.
        std::ifstream in(data / "notifications.json");
        const auto file = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(file.is_object()) << "no notification file";
        int streakReminders = 0;
        for (const auto& n : file["scheduled"])
            if (n.value("channelId", "") == "ComeBackNotificationChannelID" &&
                n.value("userInfo", "").find("parameter_notification_time_interval") !=
                    std::string::npos)
                ++streakReminders;
        EXPECT_GE(streakReminders, 1) << file.dump(2);
    }
    {
        // Later on Wednesday: the toolbar's Play shows the play menu under the
        // XP bar, and the tracker left of the bar opens the hub (input
        // coordinates from the bottom left).
        const fs::path script = shots.path() / "tracker-clicks.txt";
        std::ofstream(script) << PlayAppTest::ClickScript(7.0, 640, 48)
                              << PlayAppTest::ClickScript(9.0, 458, 680);
        const fs::path shot = shots.path() / "hub-from-tracker.png";
        ASSERT_TRUE(
            RunUntilShot(shots.path(), data, "2026-06-03T18:00", "streak-hub", shot, false, script))
            << "the tracker did not open the hub";
        std::string error;
        auto picture = Engine::Texture::LoadFile(shot, &error);
        ASSERT_TRUE(picture) << error;
        // The hub's panel covers the middle of the screen.
        const Engine::Color32 c = picture->GetPixel(320, 380);
        EXPECT_NEAR(c.r, 28, 24);
        EXPECT_NEAR(c.g, 51, 24);
        EXPECT_NEAR(c.b, 102, 24);
    }
    // Thursday is missed; on Friday the freeze covers it and the hub opens.
    const fs::path hub = shots.path() / "hub.png";
    ASSERT_TRUE(RunUntilShot(shots.path(), data, "2026-06-05T10:00", "streak-hub", hub, false))
        << "the hub did not open at start-up after the freeze";
    std::string error;
    EXPECT_TRUE(Engine::Texture::LoadFile(hub, &error)) << error;
    KVT::Common::KVTStorageManager storage;
    auto& r = storage.GetAndReloadStorageReader(data.string());
    const std::string frozen = r.GetString("dailyWinStreakFreezeWeekData", "").value_or("");
    EXPECT_NE(frozen.find("20260604"), std::string::npos) << "Thursday was not frozen: " << frozen;
}

// A leagues game the person loses still logs the day: the end-of-game step
// comes, counts the streak to 1 and ticks Monday's box, says the streak
// grew without claiming a win, and the day stays in the stored record.
TEST(DailyStreakInTheApp, ALostLeaguesGameTicksTheDayOfTheStreak) {
    PlayAppTest::RunZone zone;
    ShotFolder shots("rummy-streak-lost-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    const fs::path shot = shots.path() / "step.png";
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--app-time",
         "2026-06-01T10:00", "--seed", "5", "--players", "2", "--bot-delay", "0", "--frames",
         "12000", "--auto-person-loses", "--shot-at", "streak-step:" + shot.string()},
        (shots.path() / "stderr.txt").string(), false, true);
    bool saw = false;
    app.ReadUntil(
        [&](const std::string& l) {
            saw = saw || l.find("layout streak-step") != std::string::npos;
            return false;
        },
        std::chrono::seconds(250));
    ASSERT_EQ(app.Wait(), 0);
    ASSERT_TRUE(saw) << "no streak step after the lost game";
    std::string error;
    auto picture = Engine::Texture::LoadFile(shot, &error);
    ASSERT_TRUE(picture) << error;
    // Monday's box (the second of the week, image rows from the top) holds
    // the green tick.
    int green = 0;
    for (int y = 405; y < 452; ++y)
        for (int x = 492; x < 540; ++x) {
            const Engine::Color32 c = picture->GetPixel(x, y);
            green += c.g > 140 && c.r < 110 && c.b < 120;
        }
    EXPECT_GT(green, 300) << "Monday is not ticked";
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& r = storage.GetAndReloadStorageReader(data.string());
    const std::string days = r.GetString("dailyWinStreakWeekData", "").value_or("");
    EXPECT_NE(days.find("20260601"), std::string::npos) << days;
}

// A missed day ends the streak: after Monday's win and no freeze, on
// Wednesday evening the hub from the tracker shows the ended streak (0 in the
// grey, not-earned look) and every streak reminder planned is a come-back
// one, none a living streak's.
TEST(DailyStreakInTheApp, AMissedDayEndsTheStreakInTheHubAndTheReminders) {
    PlayAppTest::RunZone zone;
    ShotFolder shots("rummy-streak-ended-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    ASSERT_TRUE(RunUntilShot(shots.path(), data, "2026-06-01T10:00", "streak-step",
                             shots.path() / "monday.png", true))
        << "no streak step on Monday";
    const fs::path script = shots.path() / "tracker-clicks.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, 640, 48)
                          << PlayAppTest::ClickScript(9.0, 458, 680);
    const fs::path hub = shots.path() / "hub-ended.png";
    ASSERT_TRUE(
        RunUntilShot(shots.path(), data, "2026-06-03T18:00", "streak-hub", hub, false, script))
        << "the tracker did not open the hub";
    std::string error;
    auto picture = Engine::Texture::LoadFile(hub, &error);
    ASSERT_TRUE(picture) << error;
    // The flame left of the week: grey, with nothing of the earned look's colour.
    int grey = 0, coloured = 0;
    for (int y = 215; y < 320; ++y)
        for (int x = 355; x < 420; ++x) {
            const Engine::Color32 c = picture->GetPixel(x, y);
            grey += c.r > 100 && std::abs(c.r - c.g) < 30 && std::abs(c.r - c.b) < 30;
            coloured += std::abs(c.r - c.b) > 80 || std::abs(c.g - c.b) > 80;
        }
    EXPECT_GT(grey, 400) << "no grey flame";
    EXPECT_EQ(coloured, 0) << "the hub shows a living streak";

    std::ifstream in(data / "notifications.json");
    const auto file = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(file.is_object()) << "no notification file";
    int comeBack = 0;
    for (const auto& n : file["scheduled"]) {
        if (n.value("channelId", "") != "ComeBackNotificationChannelID") continue;
        const std::string info = n.value("userInfo", "");
        if (info.find("parameter_notification_time_interval") == std::string::npos) continue;
        EXPECT_NE(info.find("AfterLosing"), std::string::npos)
            << "a living streak's reminder: " << info;
        ++comeBack;
    }
    EXPECT_GE(comeBack, 3) << file.dump(2);
}

}  // namespace

namespace {

// The start-up hub waits while a resumed game's finished round comes to its
// results: after three won days and a round left at its results on
// Wednesday evening, Friday's start (Thursday frozen) shows the round's
// results and does not open the hub under them, nor play its freeze there.
TEST(DailyStreakInTheApp, AResumedRoundsResultsKeepTheStartUpHubAway) {
    PlayAppTest::RunZone zone;
    ShotFolder shots("rummy-streak-resumed-results-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    for (int d = 0; d < 3; ++d)
        ASSERT_TRUE(RunUntilShot(shots.path(), data, kWonDays[d], "streak-step",
                                 shots.path() / ("step" + std::to_string(d + 1) + ".png"), true))
            << "no streak step on day " << d + 1;
    {
        // Wednesday evening: a long game's first round played to its
        // results, the app stopped once they are saved.
        PlayAppProcess app({"--headless",
                            "--size",
                            "1280x720",
                            "--data-dir",
                            data.string(),
                            "--app-time",
                            "2026-06-03T20:00",
                            "--seed",
                            "5",
                            "--players",
                            "2",
                            "--target-score",
                            "500",
                            "--bot-delay",
                            "0",
                            "--auto-person",
                            "--report-saves",
                            "--frames",
                            "20000",
                            "--shot-at",
                            "round-results:" + (shots.path() / "round.png").string()},
                           (shots.path() / "stderr-round.txt").string());
        ASSERT_TRUE(app.ReadUntil(
            [](const std::string& l) {
                return l.find("layout round-results") != std::string::npos;
            },
            std::chrono::seconds(200)));
        app.ReadUntil([](const std::string& l) { return l.rfind("rummy: durable", 0) == 0; },
                      std::chrono::seconds(5));
        app.Kill();
    }
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--app-time",
         "2026-06-05T10:00", "--seed", "5", "--players", "2", "--frames", "900", "--report-sounds",
         "--shot-at", "round-results:" + (shots.path() / "friday-round.png").string(), "--shot-at",
         "streak-hub:" + (shots.path() / "friday-hub.png").string()},
        (shots.path() / "stderr-friday.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    EXPECT_NE(all.find("layout round-results"), std::string::npos)
        << "the resumed round's results did not show";
    EXPECT_EQ(all.find("layout streak-hub"), std::string::npos) << "the hub opened under them";
    EXPECT_FALSE(PlayAppTest::FirstHeard(PlayAppTest::HeardSounds(app.lines()),
                                         "dailyStreakFreezeUsedStart", 0))
        << "the freeze animation played under the results";
}

}  // namespace
