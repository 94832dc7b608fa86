/*
 * Drives a whole sequence from one tweener's life cycle. Scheduling or the start callback starts
 * the sequence, IsTweenReadyToEnd holds the wrapper open while it plays, and completion or
 * clean-up passes through CancelSequenceTweener, which lets the sequence go.
 */
#include "ui/framework/tween/KVTSequenceTweener.h"

namespace KVT::UI {

KVTSequenceTweener::KVTSequenceTweener(std::shared_ptr<KVTTweenSequenceController> sequence,
                                       float argDelay)
    : _tweenSequence(std::move(sequence)) {
    runtimeLimit = 0.0f;
    blockFrameRateLimiter = false;
    if (!_tweenSequence) {
        MarkCompletedWithoutSample(true);
        return;
    }
    delay = argDelay;
    duration = _tweenSequence->CalculateTotalDuration();
    // The callbacks run on the wrapper itself, which is alive while it calls them.
    startCallbacks.Add([this] {
        if (!tweenCompleted() && _tweenSequence && !_tweenSequence->isPlaying())
            _tweenSequence->StartSequence();
    });
    completeCallbacks.Add([this] { CancelSequenceTweener(false, true); });
    cleanupCallbacks.Add([this](KVTTweenerBase&) { CancelSequenceTweener(false, true); });
}

void KVTSequenceTweener::OnTweenScheduledToStart() {
    // Without a delay the sequence starts as the wrapper is queued; if it is still playing when
    // the start callback runs, that callback leaves it alone.
    if (delay <= 0.0f && _tweenSequence && !tweenCompleted() && !_tweenSequence->isPlaying())
        _tweenSequence->StartSequence();
}

bool KVTSequenceTweener::IsTweenReadyToEnd() {
    return !(tweenFactor() >= 1.0f && _tweenSequence && _tweenSequence->isPlaying());
}

void KVTSequenceTweener::CleanupTweenForReuse() {
    // Runs first because its clean-up callbacks still need _tweenSequence.
    KVTTweenerBase::CleanupTweenForReuse();
    _tweenSequence.reset();
}

void KVTSequenceTweener::CancelSequenceTweener(bool isUndoCancel, bool callTweenersOnComplete) {
    if (!_tweenSequence) return;
    // Emptying the member first makes a nested or second call return at once, while the local
    // pointer keeps the sequence alive.
    auto sequence = std::move(_tweenSequence);
    if (sequence->isPlaying()) {
        sequence->CancelSequence(isUndoCancel, callTweenersOnComplete, false);
    } else if (!tweenStarted()) {
        sequence->ForceCleanupSequence(isUndoCancel, callTweenersOnComplete);
    }
}

}  // namespace KVT::UI
