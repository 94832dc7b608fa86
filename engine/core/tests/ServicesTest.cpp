/*
 * Exercises the services a World offers beside its scenes: resources, preferences, the screen and
 * random numbers. Each test builds its Worlds from TestSettings, and a TempFolder supplies the
 * files where they matter. Worlds made over the same folder share one preferences file, which is
 * how a test sees what was really written.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "engine/core/Resources.h"
#include "platform/prefs/KVTIPreferenceStore.h"

using namespace Engine;
using namespace EngineTest;

namespace {
// Creates the parent folders first, since ofstream makes only the file, and writes in binary mode
// so the bytes stay as given.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Keeps the raw bytes it was given, so the loader can be checked without decoding an image.
class Picture : public Asset {
public:
    explicit Picture(std::string b) : bytes(std::move(b)) {}
    std::string bytes;
};
}  // namespace

TEST(ResourcesTest, SharedWhileHeldAndReleasedAfterTheLastHandle) {
    TempFolder folder;
    WriteFile(folder.Path() / "assets/config/bots.json", R"({"level": 3})");
    WriteFile(folder.Path() / "assets/art/back.png", "not really a png");
    WriteFile(folder.Path() / "assets/art/broken.png", "");
    World world(TestSettings(folder.Path()));
    Resources& res = world.GetResources();
    // A loader reports failure by throwing. Load turns that into a null handle and a logged
    // exception, as the empty "broken.png" shows further down.
    res.RegisterLoader<Picture>({".png", ".jpg"}, [](const std::string&, std::string bytes) {
        if (bytes.empty()) throw std::runtime_error("empty image");
        return std::make_shared<Picture>(std::move(bytes));
    });

    auto a = res.Load<TextAsset>("config/bots");
    // With or without the extension, the path leads to the same shared asset, which is stored
    // under its full name.
    auto b = res.Load<TextAsset>("config/bots.json");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->Path(), "config/bots.json");
    EXPECT_EQ(a->Text(), R"({"level": 3})");
    // The count covers a and b alone; the service's own record of the asset does not add to it.
    EXPECT_EQ(res.ReferenceCount("config/bots"), 2);
    auto picture = res.Load<Picture>("art/back");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bytes, "not really a png");

    // A weak_ptr sees the asset end without keeping it alive itself.
    std::weak_ptr<TextAsset> watch = a;
    a.reset();
    EXPECT_EQ(res.ReferenceCount("config/bots"), 1);
    b.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(res.ReferenceCount("config/bots"), 0);
    // Only picture is still held.
    EXPECT_EQ(res.LoadedCount(), 1u);
    EXPECT_NE(res.Load<TextAsset>("config/bots"), nullptr);  // loaded afresh

    // Capture starts here, so the counts below cover only the failures that follow.
    LogCapture log;
    EXPECT_EQ(res.Load<TextAsset>("config/none"), nullptr);  // missing: null, quietly
    EXPECT_TRUE(log.errors.empty() && log.exceptions.empty());
    // Paths that climb up, start at the root, use backslashes or are empty give null like a
    // missing file, but each also logs an error, five in all.
    for (const char* bad : {"../secret", "config/../../x", "/etc/passwd", "a\\b", ""})
        EXPECT_EQ(res.Load<TextAsset>(bad), nullptr) << bad;
    EXPECT_EQ(log.errors.size(), 5u);
    EXPECT_EQ(res.Load<Picture>("art/broken"), nullptr);
    EXPECT_EQ(log.exceptions.size(), 1u);
}

TEST(PreferencesTest, ChangesReachTheFileOnlyWhenFlushed) {
    TempFolder folder;
    {
        World world(TestSettings(folder.Path()));
        auto& prefs = world.Preferences();
        prefs.SetInt("volume", 7);
        prefs.SetString("name", "Ana");
        // A second World over the same folder knows only what is in the file, so it cannot see
        // values that are still in the first one's memory.
        World other(TestSettings(folder.Path()));
        EXPECT_FALSE(other.Preferences().HasKey("volume"));  // not flushed yet
        EXPECT_TRUE(prefs.Save());
    }
    {
        World world(TestSettings(folder.Path()));
        EXPECT_EQ(world.Preferences().GetInt("volume"), 7);
        EXPECT_EQ(world.Preferences().GetString("name"), "Ana");
        // Clears the values without calling Save, leaving it to SendQuit to write the change out.
        world.Preferences().DeleteAll();
        world.SendQuit();  // quitting flushes
    }
    World world(TestSettings(folder.Path()));
    EXPECT_FALSE(world.Preferences().HasKey("volume"));
    EXPECT_TRUE(std::filesystem::is_regular_file(world.FilesFolder() / "engine-preferences.txt"));
}

TEST(ScreenTest, DensityFallbackSafeAreaAndOrientation) {
    World world(TestSettings());
    Screen& screen = world.GetScreen();
    // Before a density is set, 240 stands in for it. The -1 below counts as unknown and gives the
    // same 240, not an error.
    EXPECT_FLOAT_EQ(screen.EffectiveDpi(), 240.0f);
    screen.SetDpi(-1);
    EXPECT_FLOAT_EQ(screen.EffectiveDpi(), 240.0f);
    screen.SetDpi(326);
    EXPECT_FLOAT_EQ(screen.EffectiveDpi(), 326.0f);

    screen.SetSize(1080, 1920);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(screen.SafeArea(), Rect(0, 0, 1080, 1920));
    screen.SetSafeArea(Rect(0, 60, 1080, 1800));
    // A safe area that was set stays as it is when the size changes. Without one, or after
    // ClearSafeArea, it is the whole screen at its current size.
    screen.SetSize(1920, 1080);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen.SafeArea(), Rect(0, 60, 1080, 1800));
    screen.ClearSafeArea();
    EXPECT_EQ(screen.SafeArea(), Rect(0, 0, 1920, 1080));
}

TEST(RandomTest, TheSharedSourceRepeatsForTheSameSeed) {
    World a(TestSettings()), b(TestSettings());
    // TestSettings gives both Worlds the same seed, so their sequences agree draw by draw.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Random().Next(0, 1000), b.Random().Next(0, 1000));
    a.Random().Reseed(9);
    b.Random().Reseed(9);
    EXPECT_EQ(a.Random().Next(), b.Random().Next());
}
