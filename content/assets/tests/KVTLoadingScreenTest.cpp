#include <gtest/gtest.h>

#include "platform/prefs/KVTPreferenceStore.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "content/assets/KVTLoadingScreenController.h"
#include "content/assets/KVTResourcesAssetLoader.h"
#include "content/assets/KVTTextHintsLoader.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Assets {
namespace {

using Phase = KVTLoadingScreenController::Phase;

// Steps the dismissal with the given frame times (cycled) until the screen
// becomes invisible; returns the real time that took.
double TimeToInvisible(const std::vector<float>& steps) {
    KVTLoadingScreenController screen;
    screen.BeginLoadingGame();
    double now = 0.0;
    screen.DismissLoadingScreen(now);
    for (std::size_t i = 0; KVTLoadingScreenController::isLoadingScreenVisible(); ++i) {
        const float step = steps[i % steps.size()];
        now += step;
        screen.Step(step, now);
        if (i > 10000) break;
    }
    return now;
}

TEST(LoadingScreenDismissal, WaitsForTenSteadyFramesOrGivesUp) {
    // The first frame of the routine and ten steady ones after it: the 11th frame ends the wait.
    EXPECT_NEAR(TimeToInvisible({0.016f}), 11 * 0.016, 1e-4);
    const double unsettled = TimeToInvisible({0.016f, 0.2f});
    EXPECT_GE(unsettled, 2.0);
    EXPECT_LT(unsettled, 2.2);
}

TEST(LoadingScreenDismissal, FadesOutOverFadeTimeAndOnlyAfterPermission) {
    KVTLoadingScreenController screen;
    screen.BeginLoadingGame();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(screen.Step(1.0f / 60, i), Phase::Waiting);
    EXPECT_TRUE(KVTLoadingScreenController::isLoadingScreenVisible());
    screen.DismissLoadingScreen(0.0);
    double now = 0.0;
    while (screen.phase() == Phase::Stabilizing) screen.Step(1.0f / 60, now += 1.0 / 60);
    const double fadeStart = now;
    // The frame after the wait ends is the fade's first.
    screen.Step(1.0f / 60, now += 1.0 / 60);
    EXPECT_NEAR(screen.canvasAlpha(), 1.0f - 1.0f / 60, 1e-5);
    while (screen.phase() == Phase::Fading) screen.Step(1.0f / 60, now += 1.0 / 60);
    EXPECT_NEAR(now - fadeStart, 1.0, 0.05);
    EXPECT_EQ(screen.canvasAlpha(), 0.0f);
}

// The engine's store, kept in memory (never saved) for the test.
struct MemoryPrefs : Platform::KVTPreferenceStore {
    MemoryPrefs() : KVTPreferenceStore(::testing::TempDir() + "hints_prefs_unsaved.txt") {}
};

TEST(LoadingTips, StoredTipsShowInTurnAcrossStarts) {
    MemoryPrefs prefs;
    prefs.SetString("Hints", "A{B{C");
    prefs.SetInt("Hint_Index", 5);
    KVTTextHintsLoader first(prefs, true);
    first.ShowHintIfAble(false, "");
    EXPECT_EQ(first.label.text, "A");
    EXPECT_EQ(prefs.GetInt("Hint_Index"), 1);
    KVTTextHintsLoader second(prefs, true);
    second.ShowHintIfAble(false, "");
    EXPECT_EQ(second.label.text, "B");
}

TEST(LoadingTips, EmptyTipsOrAnotherLanguageFallBackToTheDefault) {
    MemoryPrefs prefs;
    prefs.SetString("Hints", "");
    KVTTextHintsLoader empty(prefs, true);
    empty.HideHint();
    empty.ShowHintIfAble(true, "Keep your melds in view.");
    EXPECT_EQ(empty.label.text, "Keep your melds in view.");
    EXPECT_TRUE(empty.isShowingHint());

    prefs.SetString("Hints", "A{B");
    KVTTextHintsLoader french(prefs, false);
    EXPECT_FALSE(french.isShowingHint());
    french.ShowHintIfAble(false, "");
    EXPECT_EQ(french.label.text, "");
    EXPECT_FALSE(french.isShowingHint());
    EXPECT_FALSE(prefs.HasKey("Hint_Index"));
}

// The controller on a loading canvas in a running world, from its start to
// the destruction of its root.
struct LoadingScreenInWorld : ::testing::Test {
    // Folders of this test's own: the tests run side by side in processes of
    // their own, and each removes its resources at the end.
    std::string unique = std::to_string(::getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::path resources =
        std::filesystem::path(::testing::TempDir()) / ("loading_screen_resources-" + unique);
    Engine::World world{[this] {
        Engine::WorldSettings s;
        s.filesFolder = ::testing::TempDir() + "loading_screen_files-" + unique;
        return s;
    }()};
    MemoryPrefs prefs;
    Engine::Object& root = world.CreateObject("LoadingScreen");
    Engine::UI::CanvasGroup& group = root.Add<Engine::UI::CanvasGroup>();
    Engine::UI::Label* tip = nullptr;
    KVTLoadingScreenController* controller = nullptr;
    bool permission = false;
    int dismissed = 0;
    // The canvas group's alpha when the dismissal was reported (the root,
    // and the group with it, are destroyed right after).
    float alphaAtDismissal = -1.0f;

    void SetUp() override {
        KVTLoadingScreenController::ResetForTests();
        Engine::Object& tipObject = world.CreateObject("TipLabel", root);
        tipObject.Add<Engine::UI::RectTransform>();
        tip = &tipObject.Add<Engine::UI::Label>();
        controller = &root.Add<KVTLoadingScreenController>();
        controller->dismissLoadingScreen = [this] { return permission; };
        controller->onLoadingScreenDismissed = [this] {
            ++dismissed;
            alphaAtDismissal = group.Alpha();
        };
        std::filesystem::create_directories(resources / "Loading");
        KVTResourcesAssetLoader::SetResourcesRoot(resources);
    }
    void TearDown() override {
        KVTLoadingScreenController::ResetForTests();
        std::filesystem::remove_all(resources);
    }
    // A file of its own per test: loaded assets are kept a moment after release.
    void Config(const std::string& name, const std::string& json) {
        std::ofstream(resources / "Loading" / (name + ".json")) << json;
        controller->loadingScreenConfigReference = "Resources/Loading/" + name;
    }
};

TEST_F(LoadingScreenInWorld, DrawsTwoFramesWithTheTipThenLoadsAndGoesOnlyWithPermission) {
    Config("Steady", R"({"useDefaultTip": true, "defaultTip": "Melds first.",
               "renderFrameBeforeLoadingMainScene": true})");
    // Another language: downloaded tips never show, the default tip does.
    prefs.SetString("Hints", "A{B");
    controller->loadingScreenTips = std::make_unique<KVTTextHintsLoader>(prefs, false);
    EXPECT_EQ(KVTLoadingScreenController::instance(), controller);

    world.RunFrame(0.016);  // started: the first of the two drawn frames
    EXPECT_EQ(tip->GetText(), "Melds first.");
    EXPECT_TRUE(tip->IsEnabled());
    EXPECT_FALSE(KVTLoadingScreenController::isLoadingScreenVisible());
    world.RunFrame(0.016);
    world.RunFrame(0.016);
    EXPECT_TRUE(KVTLoadingScreenController::isLoadingScreenVisible());
    for (int i = 0; i < 60; ++i) world.RunFrame(0.016);
    EXPECT_EQ(controller->phase(), KVTLoadingScreenController::Phase::Waiting);

    permission = true;
    int frames = 0;
    while (KVTLoadingScreenController::isLoadingScreenVisible() && frames < 500)
        world.RunFrame(0.016), ++frames;
    EXPECT_EQ(frames, 11);  // the frame-time wait: ten steady frames after the first
    const Engine::Handle<Engine::Object> rootHandle = root.GetHandle();
    while (dismissed == 0 && frames < 500) world.RunFrame(0.016), ++frames;
    EXPECT_EQ(alphaAtDismissal, 0.0f);
    EXPECT_EQ(dismissed, 1);
    world.RunFrame(0.016);
    EXPECT_FALSE(rootHandle.IsAlive());
    EXPECT_EQ(dismissed, 1);
}

TEST_F(LoadingScreenInWorld, WithoutAUsableConfigurationItLoadsAtOnceWithoutADefaultTip) {
    Testing::LogCapture log;
    Config("Broken", "not json");
    world.RunFrame(0.016);
    EXPECT_TRUE(KVTLoadingScreenController::isLoadingScreenVisible());
    EXPECT_FALSE(controller->useDefaultTip());
    EXPECT_TRUE(log.Contains("Loading screen configuration"));

    // A second controller does nothing.
    KVTLoadingScreenController::ResetForTests();
    Engine::Object& other = world.CreateObject("Other");
    auto& first = other.Add<KVTLoadingScreenController>();
    Engine::Object& another = world.CreateObject("Another");
    another.Add<KVTLoadingScreenController>();
    EXPECT_EQ(KVTLoadingScreenController::instance(), &first);
}

}  // namespace
}  // namespace KVT::Assets
