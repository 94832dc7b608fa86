// The weekly objective events in the real executable: the app creates no
// weekly events manager, so a played and won game saves none of its keys,
// no deal carries an objective (no intro or completion of the header's
// objective plays) and no weekly events button is made. The header's
// objective area is built with the header and stays out of sight, its
// spacing nothing, in either orientation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/TableCoverRects.h"
#include "tests/whole_app/WonGameRun.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(WeeklyEventsAbsent, AWonGameSavesNoWeeklyKeysAndShowsNoObjective) {
    ShotFolder shots("rummy-weekly-absent-");
    PlayAppTest::WonGameRun run(
        shots.path(),
        "SaveStoreCipherKey = 0123456789abcdef\nWeeklyEventsRestoreMD5Salt = salt1234567890\n");
    ASSERT_EQ(run.exitStatus(), 0);
    ASSERT_TRUE(run.won()) << "the game was not won";
    EXPECT_EQ(run.layouts().find("Weekly"), std::string::npos) << run.layouts();

    auto* saved = run.Saved();
    ASSERT_NE(saved, nullptr);
    for (const char* key :
         {"WeeklyEventDealsCompleted", "WeeklyEventStarted", "WeeklyEventRefresh",
          "KVTWeeklyEventsArchiveNumWeekArchives", "WeeklyEventsLatestDateTimeEver",
          "EventBadgeLevels", "DelayStartDateForNewUsers", "saga_map_blocker_level_distance"})
        EXPECT_FALSE(saved->HasKey(key)) << key;
    EXPECT_EQ(run.log().find("Objective goal:"), std::string::npos);
    EXPECT_EQ(run.log().find("Objective header:"), std::string::npos);
}

TEST(WeeklyEventsAbsent, TheHeadersObjectiveAreaStaysOutOfSightAndTakesNoSpace) {
    ShotFolder shots("rummy-weekly-header-");
    struct Run {
        const char* size;
        int width, height;
    };
    for (const Run run : {Run{"1280x720", 1280, 720}, Run{"720x1280", 720, 1280}}) {
        SCOPED_TRACE(run.size);
        const std::string name = std::string("header-") + run.size;
        const fs::path data = shots.path() / (name + "-data");
        fs::create_directories(data);
        PlayAppProcess app(
            {"--headless", "--size", run.size, "--data-dir", data.string(), "--seed", "5",
             "--players", "2", "--bot-delay", "0", "--frames", "3000", "--auto-person", "--shot-at",
             "dealt:" + (shots.path() / (name + ".png")).string()},
            (shots.path() / (name + "-stderr.txt")).string());
        app.ReadUntil({}, std::chrono::seconds(200));
        ASSERT_EQ(app.Wait(), 0);
        const auto events = PlayAppTest::TableRectsByEvent(app.lines());
        ASSERT_TRUE(events.count("dealt"));
        // The header's buttons stand at the top: no objective spacing pushes
        // the header down.
        float buttonsTop = 0, buttonsBottom = float(run.height);
        for (const auto& [part, r] : events.at("dealt"))
            if (part.rfind("headerbutton", 0) == 0) {
                buttonsTop = std::max(buttonsTop, r.y + r.height);
                buttonsBottom = std::min(buttonsBottom, r.y);
            }
        EXPECT_GT(buttonsTop, run.height - 0.1f * run.height);
        // No pixel of the objective bar's panel colour in the header's band
        // (down to its buttons' lowest edge; rows counted from the top).
        std::string error;
        const auto shot = Engine::Texture::LoadFile(shots.path() / (name + ".png"), &error);
        ASSERT_TRUE(shot) << error;
        const int bandRows = std::min(shot->Height(), run.height - static_cast<int>(buttonsBottom));
        EXPECT_GT(bandRows, 0);
        int panel = 0;
        for (int y = 0; y < bandRows; ++y)
            for (int x = 0; x < shot->Width(); ++x) {
                const auto c = shot->GetPixel(x, y);
                panel +=
                    std::abs(c.r - 31) <= 2 && std::abs(c.g - 46) <= 2 && std::abs(c.b - 92) <= 2;
            }
        EXPECT_EQ(panel, 0);
    }
}
