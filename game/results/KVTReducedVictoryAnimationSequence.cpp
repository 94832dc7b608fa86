/*
 * Swaps the base sequence's animation for a plain countdown of GetDuration seconds that ends in
 * OnAnimationComplete; cancelling and destruction both stop it, because its callback holds this.
 */
#include "game/results/KVTReducedVictoryAnimationSequence.h"

namespace KVT::UI {

KVTReducedVictoryAnimationSequence::~KVTReducedVictoryAnimationSequence() {
    StopStepCountdown(timer_);
}

void KVTReducedVictoryAnimationSequence::ShowVictoryUI() {
    // The view gets its reduced state before the base shows it.
    if (KVTVictoryAnimation* view = victoryUI()) view->ShowForReducedAnimations();
    KVTVictoryAnimationSequence::ShowVictoryUI();
}

void KVTReducedVictoryAnimationSequence::StartAnimation() {
    timer_ = StartStepCountdown(GetDuration(), [this] {
        timer_.reset();
        OnAnimationComplete();
    });
}

void KVTReducedVictoryAnimationSequence::CancelSequence(bool performCallback, bool immediate) {
    StopStepCountdown(timer_);
    KVTVictoryAnimationSequence::CancelSequence(performCallback, immediate);
}

}  // namespace KVT::UI
