/*
 * Shows the daily streak view through the manager's hooks and keeps the queue's callback until the
 * view reports its end or the step is cancelled.
 */
#include "meta/streak/KVTDailyStreakAnimationSequence.h"

#include <limits>

#include "meta/streak/KVTDailyStreakManager.h"

namespace KVT {

using DailyStreak::KVTDailyStreakManager;

void KVTDailyStreakAnimationSequence::StartSequence(std::function<void()> argOnComplete) {
    onSequenceComplete = std::move(argOnComplete);
    auto* m = KVTDailyStreakManager::instance();
    // Without a view nothing would ever call back, so the step ends at once and the queue moves
    // on.
    if (!m || !m->hooks.showDailyStreakEndGameController) {
        OnAnimationComplete();
        return;
    }
    // The view keeps a bare pointer to this sequence, which must outlive the view's flow.
    m->hooks.showDailyStreakEndGameController([this] { OnAnimationComplete(); });
}

void KVTDailyStreakAnimationSequence::OnAnimationComplete() {
    // Emptied before the call, so a second completion runs nothing.
    if (auto done = std::exchange(onSequenceComplete, nullptr)) done();
    auto* m = KVTDailyStreakManager::instance();
    if (m && m->hooks.dismissDailyStreakEndGameController)
        m->hooks.dismissDailyStreakEndGameController();
}

void KVTDailyStreakAnimationSequence::CancelSequence(bool, bool) {
    onSequenceComplete = nullptr;
    auto* m = KVTDailyStreakManager::instance();
    if (m && m->hooks.dismissDailyStreakEndGameController)
        m->hooks.dismissDailyStreakEndGameController();
}

float KVTDailyStreakAnimationSequence::GetDuration() const {
    // The length is open: the callback ends the step, not a timer.
    return std::numeric_limits<float>::max();
}

}  // namespace KVT
