// The turn countdown: the time label and overlay of a seat, the low-time
// colour judged by the whole time left, restarts, the countdown sound's
// checkpoints and the refusal outside a turn.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDTurnTimerManager.h"
#include "game/table/RummyHUDTurnTimerUIController.h"
#include "game/table/tests/HudTestSupport.h"

namespace {

using namespace TableTest;
using Rummy::Table::RummyHUDAvatarView;
using Phase = Rummy::Table::RummyHUDTurnTimerPhase;

// Alpha is left out of the comparison. The channels are compared exactly, so this holds only while
// the label takes the avatar's colour unchanged.
bool IsLowTimeColour(const RummyHUDAvatarView& avatar) {
    const auto c = avatar.timerText->GetColor();
    const auto want = avatar.lowOnTimeTextColor;
    return c.r == want.r && c.g == want.g && c.b == want.b;
}

TEST_F(HudScreen, TheTimeLabelReadsMinutesAndSecondsAndTurnsRedOnlyWhenLittleTimeIsLeft) {
    auto* avatar = hud->GetAvatarHUDForPlayer(0);
    ASSERT_NE(avatar, nullptr);
    struct Case {
        float completion, duration;
        const char* text;
        bool low;
    };
    // 62 s left is not "2 s left": the whole time decides.
    for (const Case& c : {Case{0.0f, 62.0f, "1:02", false}, Case{0.0f, 65.0f, "1:05", false},
                          Case{0.5f, 14.0f, "0:07", false}, Case{0.5f, 6.0f, "0:03", true},
                          Case{0.0f, 2.5f, "0:03", true}}) {
        avatar->ResetTimerUI();
        // Time left is duration times (1 - completion): 14 s at 0.5 leaves 7 s in the normal
        // colour, 6 s at 0.5 leaves 3 s in the low one. The last case has 2.5 s left and reads
        // 0:03, so the part second is not cut off.
        avatar->SetTimerCompletion(c.completion, c.duration, Phase::Turn);
        EXPECT_EQ(avatar->timerText->GetText(), c.text);
        EXPECT_EQ(IsLowTimeColour(*avatar), c.low) << c.text << " of " << c.duration;
    }
    // Out of range completions change nothing; between rounds nothing shows.
    avatar->ResetTimerUI();
    // Sets a known 1:05 for the next two calls to leave alone; if the Round call were handled, 0.5
    // of 10 s would read 0:05.
    avatar->SetTimerCompletion(0.0f, 65.0f, Phase::Turn);
    avatar->SetTimerCompletion(1.5f, 65.0f, Phase::Turn);
    avatar->SetTimerCompletion(0.5f, 10.0f, Phase::Round);
    EXPECT_EQ(avatar->timerText->GetText(), "1:05");
    // The overlay slides down by the completion.
    avatar->SetTimerCompletion(0.25f, 65.0f, Phase::Turn);
    // Both anchors drop by the same 0.25, from 0 and 1 to -0.25 and 0.75, so the overlay moves
    // without changing height.
    EXPECT_FLOAT_EQ(avatar->timerTransform->AnchorMin().y, -0.25f);
    EXPECT_FLOAT_EQ(avatar->timerTransform->AnchorMax().y, 0.75f);
    // A reset leaves the label hidden in its first colour.
    avatar->SetTimerCompletion(0.95f, 30.0f, Phase::Turn);
    // 0.95 of 30 s leaves 1.5 s, so the low colour is on before this reset and the colour check
    // below has something to undo.
    avatar->ResetTimerUI();
    EXPECT_FALSE(avatar->timerText->GetObject().IsActiveSelf());
    EXPECT_FALSE(IsLowTimeColour(*avatar));
    EXPECT_EQ(avatar->timerText->GetText(), "0:00");
}

TEST_F(HudScreen, ARestartedCountdownEndsTheOldOneWithoutItsCompletion) {
    Deal(2, 1, 11);
    // A turn must be under way first, since outside one StartTurnTimer ends at once and nothing
    // would be left to restart.
    ASSERT_TRUE(UntilThePersonDraws());
    auto& timers = *hud->turnTimerManager;
    int first = 0, second = 0;
    timers.StartTurnTimer(
        1, 1.0f, 10.0f, [&] { ++first; }, 0.0f, 1.0f);
    Frames(5);
    // Proves the first countdown is in progress, so the second call replaces a live one on the
    // same seat.
    EXPECT_GT(timers.timerCompletionAmounts[1], 0.0f);
    timers.StartTurnTimer(
        1, 0.5f, 10.0f, [&] { ++second; }, 0.0f, 1.0f);
    Frames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The amount stays at 1 after the end, so IsRunning, not the amount, tells whether a countdown
    // is live.
    EXPECT_FLOAT_EQ(timers.timerCompletionAmounts[1], 1.0f);
    EXPECT_FALSE(timers.IsRunning(1));
}

TEST_F(HudScreen, TheCountdownSoundMarksEachOfTheLastSecondsOnce) {
    auto& timers = *hud->turnTimerManager;
    int sounds = 0;
    timers.playCountdownTimerSound = [&] { ++sounds; };
    timers.Init(5);
    timers.PlayCountdownSound(2.0f);
    EXPECT_EQ(sounds, 0) << "checkpoints start disarmed";
    // Called here to arm the checkpoints, which Init leaves disarmed; no countdown was started.
    timers.CancelAllTurnTimers(false);
    // Two seconds left: every checkpoint at or above the second second.
    timers.PlayCountdownSound(2.0f);
    // One call sounds all four checkpoints already reached, so a late first call catches up.
    EXPECT_EQ(sounds, 4);
    timers.PlayCountdownSound(1.5f);
    EXPECT_EQ(sounds, 4);
    timers.PlayCountdownSound(0.5f);
    // The fifth checkpoint lies between 1.5 and 0.5 s; at 0 none is left to sound.
    EXPECT_EQ(sounds, 5);
    timers.PlayCountdownSound(0.0f);
    EXPECT_EQ(sounds, 5);
}

TEST_F(HudScreen, ACountdownOutsideATurnEndsAtOnceWithAnError) {
    KVT::Testing::LogCapture log;
    int ended = 0;
    hud->turnTimerManager->StartTurnTimer(
        0, 5.0f, 5.0f, [&] { ++ended; }, 0.0f, 1.0f);
    // No frame has run since the start, so the callback fired inside StartTurnTimer itself, and a
    // caller waiting for the end is still told.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Contains("Calling turn timer during invalid state."));
    EXPECT_FALSE(hud->turnTimerManager->IsRunning(0));
}

TEST_F(HudScreen, TheTimeLabelFlashesUntilItsColourIsCleared) {
    auto* label = hud->turnTimerUIController.Get();
    auto& element = *label->elements[0].Get();
    label->SetTurnTimerColor(Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(element.IsFlashing());
    Frames(15);
    EXPECT_TRUE(element.IsFlashing()) << "it swings back and forth";
    // Cancelling the HUD's animations also reaches this flash, which may stop partway between
    // colours; the nullopt call then brings back the original colour.
    hud->CancelAllCurrentAnimations(false);
    EXPECT_FALSE(element.IsFlashing());
    label->SetTurnTimerColor(std::nullopt);
    EXPECT_EQ(element.timerText->GetColor().r, element.originalTurnTimerTextColor.r);
}

}  // namespace
