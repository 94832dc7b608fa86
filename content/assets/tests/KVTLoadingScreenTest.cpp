#include <gtest/gtest.h>

#include "platform/prefs/KVTPreferenceStore.h"

#include "content/assets/KVTLoadingScreenController.h"
#include "content/assets/KVTTextHintsLoader.h"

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

}  // namespace
}  // namespace KVT::Assets
