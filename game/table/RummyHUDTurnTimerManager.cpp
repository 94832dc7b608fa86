/*
 * Runs one countdown tween per seat and sends its progress to the seat's avatar view, the time
 * label and the countdown sound. StartTurnTimer takes the phase from the game's state, replaces
 * the seat's running tween and stores the new one in its slot; a filled slot is what IsRunning
 * reports. The checkpoints are shared by all seats, but only seat 0 uses them up.
 */
#include "game/table/RummyHUDTurnTimerManager.h"

#include <typeinfo>

#include "foundations/logging/KVTLogger.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHUDTurnTimerUIController.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Table {

namespace {
bool ValidSeat(int seat) {
    return seat >= 0 && seat < RummyHUDTurnTimerManager::SEAT_COUNT;
}
}  // namespace

void RummyHUDTurnTimerManager::Init(int numberSecondsForTimerCountdown) {
    // A negative count is taken as 0, which leaves no checkpoints and so no countdown sounds.
    timerIntervalCheckpoints.assign(
        static_cast<std::size_t>(std::max(numberSecondsForTimerCountdown, 0)), false);
}

bool RummyHUDTurnTimerManager::IsRunning(int seat) const {
    return ValidSeat(seat) && turnCountdownTimers[static_cast<std::size_t>(seat)] != nullptr;
}

void RummyHUDTurnTimerManager::StartTurnTimer(int HUDIndex, float timeLeft, float visualDuration,
                                              std::function<void()> onTimerEnd,
                                              float startingCompletion, float endingCompletion) {
    if (!ValidSeat(HUDIndex)) return;
    const Model::RummyModelGame* game = hud_.gameModel();
    TimerPhase phase;
    if (game && game->IsBetweenRounds()) {
        phase = TimerPhase::Round;
    } else if (game && game->IsWaitingForInput()) {
        phase = TimerPhase::Turn;
    } else {
        std::string last;
        if (game && game->currentRound())
            if (auto action = game->currentRound()->GetLastAction()) last = typeid(*action).name();
        KVT::Common::KVTLogger::LogErrorFormat("Calling turn timer during invalid state. {0}",
                                               last);
        // With neither phase in force no tween is made, yet the callback still runs at once, so a
        // caller waiting for the end of the timer is not left hanging.
        if (onTimerEnd) onTimerEnd();
        return;
    }
    // The seat's old tween is ended before the slot is filled again; otherwise two tweens would
    // write the same overlay.
    CancelTurnTimer(HUDIndex, true);
    auto done = [this, HUDIndex, onTimerEnd = std::move(onTimerEnd)] {
        if (onTimerEnd) onTimerEnd();
        CancelTurnTimer(HUDIndex, false);
    };
    auto tween = KVT::UI::KVTGenericTweener::WithAction(
        [this, HUDIndex, startingCompletion, endingCompletion, visualDuration, phase](float f) {
            // The tween's progress is mapped onto the given range: from 0.25 to 1.0, f = 0.5 gives
            // a completion of 0.625.
            SetActiveHUDTimerCompletion(
                HUDIndex, startingCompletion + (endingCompletion - startingCompletion) * f,
                visualDuration, phase);
        },
        timeLeft, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [this, HUDIndex, visualDuration, phase, done] {
            SetActiveHUDTimerCompletion(HUDIndex, 1.0f, visualDuration, phase);
            done();
        });
    turnCountdownTimers[static_cast<std::size_t>(HUDIndex)] = tween;
    if (auto* label = hud_.turnTimerUIController.Get()) {
        // No colour means that a flash left from an earlier countdown ends and the label takes its
        // own colour again.
        label->SetTurnTimerColor(std::nullopt);
        label->SetTurnTimerTextVisibility(true);
        if (phase == TimerPhase::Round) {
            label->SetTurnTimerTextVisibility(false);
        } else {
            if (auto* label = hud_.turnTimerUIController.Get())
                label->SetTurnTimerTextPositionToPlayer(HUDIndex);
        }
    }
    tween->Start();
}

void RummyHUDTurnTimerManager::CancelTurnTimer(int HUDIndex, bool reset) {
    if (!ValidSeat(HUDIndex)) return;
    auto& slot = turnCountdownTimers[static_cast<std::size_t>(HUDIndex)];
    // The tween is moved out of its slot first, so code that runs while it ends already sees the
    // seat as idle, and the local pointer keeps it alive until both calls are done.
    if (auto tween = std::move(slot)) {
        slot.reset();
        tween->EndTween(false, false);
        tween->Remove(false, false);
    }
    if (reset)
        if (auto* avatar = hud_.GetAvatarHUDForPlayer(HUDIndex)) avatar->ResetTimerUI();
}

void RummyHUDTurnTimerManager::CancelAllTurnTimers(bool reset) {
    // Init leaves the checkpoints disarmed, so a countdown makes no sound until this has run once.
    std::fill(timerIntervalCheckpoints.begin(), timerIntervalCheckpoints.end(), true);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) CancelTurnTimer(seat, reset);
}

void RummyHUDTurnTimerManager::Reposition() {
    const Model::RummyModelGame* game = hud_.gameModel();
    if (game && game->currentRound())
        if (auto* label = hud_.turnTimerUIController.Get())
            label->SetTurnTimerTextPositionToPlayer(
                game->currentRound()->GetCurrentTurnPlayerIndex());
}

void RummyHUDTurnTimerManager::SetActiveHUDTimerCompletion(int HUDIndex, float completion,
                                                           float duration, TimerPhase phase) {
    if (!ValidSeat(HUDIndex)) return;
    // Seat 0 alone is heard. With a duration of 20 and a completion of 0.75, 5 seconds are left.
    if (HUDIndex == 0) PlayCountdownSound(duration - completion * duration);
    timerCompletionAmounts[static_cast<std::size_t>(HUDIndex)] = completion;
    if (auto* avatar = hud_.GetAvatarHUDForPlayer(HUDIndex))
        avatar->SetTimerCompletion(completion, duration, phase);
}

// Checkpoint i stands for i + 1 seconds left and is disarmed as it sounds, so repeated calls
// within one second stay silent. With five armed, 4.9 seconds left sets off only the last one; at
// 0 nothing sounds.
void RummyHUDTurnTimerManager::PlayCountdownSound(float secondsLeft) {
    for (std::size_t i = 0; i < timerIntervalCheckpoints.size(); ++i) {
        if (secondsLeft <= static_cast<float>(i + 1) && secondsLeft > 0.0f &&
            timerIntervalCheckpoints[i]) {
            if (playCountdownTimerSound) playCountdownTimerSound();
            timerIntervalCheckpoints[i] = false;
        }
    }
}

}  // namespace Rummy::Table
