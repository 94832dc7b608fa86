// The developer tools switched on in a run's configuration and opened with
// their key chords, seen at 1280x720: the frame-time report's Record panel
// leaves the header's settings button uncovered, and the bug-report form's
// three entries and two choosers say what they are before anything is typed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Image rectangles (pixels from the top left) at 1280x720.
struct Box {
    int x0, y0, x1, y1;
};
// The header's settings button.
constexpr Box kSettingsButton{14, 8, 64, 59};
// The bug-report form: the user name, title and description entries, and
// the project and parent-issue choosers.
constexpr Box kEntries[] = {{492, 180, 788, 209}, {492, 229, 788, 259}, {492, 272, 788, 357}};
constexpr Box kChoosers[] = {{495, 393, 630, 419}, {650, 393, 785, 419}};

std::string KeyChord(double at, const char* key) {
    return std::to_string(at) + " key down LeftControl\n" + std::to_string(at + 0.02) +
           " key down LeftShift\n" + std::to_string(at + 0.05) + " key down " + key + "\n" +
           std::to_string(at + 0.1) + " key up " + key + "\n" + std::to_string(at + 0.15) +
           " key up LeftShift\n" + std::to_string(at + 0.2) + " key up LeftControl\n";
}

template <typename Test>
int Count(const Engine::Texture& shot, Box b, Test test) {
    int n = 0;
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) n += test(shot.GetPixel(x, y));
    return n;
}

// The Record button's green.
bool RecordGreen(Engine::Color32 c) {
    return std::abs(c.r - 51) < 20 && std::abs(c.g - 166) < 20 && std::abs(c.b - 77) < 20;
}

}  // namespace

TEST(DebugToolsShots, TheRecordPanelLeavesTheSettingsButtonAndTheBugFormIsLabelled) {
    ShotFolder shots("rummy-debug-tools-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    // A first run writes the configuration; the tools are then switched on.
    {
        PlayAppProcess first(
            {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--frames", "30"},
            (folder / "first.txt").string());
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    std::ofstream(data / "app-configuration.txt", std::ios::app) << "DebugToolsEnabled = true\n";
    // The seasonal new-theme notice, which depends on the date, stays away.
    {
        ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
        KVT::Common::KVTStorageManager storage;
        storage.GetAndReloadStorageReader(data.string());
        storage.GetStorageWriter(data.string())
            .SetBool("KVTThemeEvents_EnableInGameNotificationKey", false);
        ASSERT_TRUE(storage.WriteStorageValues(data.string()));
        KVT::Common::KVTSaveWriter::WaitForAll();
    }
    std::ofstream(folder / "keys.txt") << KeyChord(6.0, "F") << KeyChord(8.0, "B");
    PlayAppProcess app({"--headless", "--size", "1280x720", "--data-dir", data.string(),
                        "--input-script", (folder / "keys.txt").string(), "--frames", "600",
                        "--screenshot", "300:" + (folder / "table.png").string(), "--screenshot",
                        "450:" + (folder / "record.png").string(), "--screenshot",
                        "590:" + (folder / "bug.png").string()},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    const auto table = shots.Shot("table"), record = shots.Shot("record"), bug = shots.Shot("bug");
    ASSERT_TRUE(table && record && bug);

    // The report's Record button is up, and the settings button looks as it
    // did before: nothing of the panel lies over it.
    EXPECT_GT(Count(*record, {0, 0, 1279, 719}, RecordGreen), 200) << "no Record button";
    int changed = 0;
    for (int y = kSettingsButton.y0; y <= kSettingsButton.y1; ++y)
        for (int x = kSettingsButton.x0; x <= kSettingsButton.x1; ++x) {
            const auto a = table->GetPixel(x, y), b = record->GetPixel(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
        }
    EXPECT_EQ(changed, 0) << "the settings button is covered";

    // Empty entries show their grey placeholder text on white; the choosers
    // their white names on grey.
    for (const Box& b : kEntries)
        EXPECT_GT(Count(*bug, b, [](Engine::Color32 c) { return c.r < 200 && c.r > 60; }), 40)
            << "an entry at " << b.x0 << "," << b.y0 << " says nothing";
    for (const Box& b : kChoosers)
        EXPECT_GT(Count(*bug, b, [](Engine::Color32 c) { return c.r > 200 && c.g > 200; }), 40)
            << "a chooser at " << b.x0 << "," << b.y0 << " says nothing";
}
