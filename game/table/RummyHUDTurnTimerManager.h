#pragma once
// The turn countdown of a seat: a linear tween over the time left that
// slides the seat's overlay and writes its time label, marks each of the last
// seconds of the person's turn with a sound, and calls back when time is up.
// Nothing in offline play starts one; the label stays hidden.
#include <array>
#include <functional>
#include <vector>

#include "game/table/RummyHUDTurnTimerPhase.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Rummy::Table {

class RummyHUDManager;

class RummyHUDTurnTimerManager {
public:
    using TimerPhase = RummyHUDTurnTimerPhase;
    static constexpr int SEAT_COUNT = 4;

    explicit RummyHUDTurnTimerManager(RummyHUDManager& hud) : hud_(hud) {}
    // One disarmed checkpoint per countdown second (none without online
    // play's countdown sound).
    void Init(int numberSecondsForTimerCountdown = 0);
    void StartTurnTimer(int HUDIndex, float timeLeft, float visualDuration,
                        std::function<void()> onTimerEnd, float startingCompletion,
                        float endingCompletion);
    // Ends the seat's countdown where it stands, without its completion.
    void CancelTurnTimer(int HUDIndex, bool resetTimerVisualToZeroCompletion);
    // Arms every checkpoint, then cancels all seats.
    void CancelAllTurnTimers(bool resetTimerVisualToZeroCompletion);
    // The label moves to the seat on turn of the current round.
    void Reposition();
    void SetActiveHUDTimerCompletion(int HUDIndex, float completion, float duration,
                                     TimerPhase phase);
    void PlayCountdownSound(float secondsLeft);
    bool IsRunning(int HUDIndex) const;

    std::array<float, SEAT_COUNT> timerCompletionAmounts{};
    std::array<KVT::UI::KVTTweenerPtr, SEAT_COUNT> turnCountdownTimers{};
    std::vector<bool> timerIntervalCheckpoints;
    // Online play's countdown sound; none in this game.
    std::function<void()> playCountdownTimerSound;

private:
    RummyHUDManager& hud_;
};

}  // namespace Rummy::Table
