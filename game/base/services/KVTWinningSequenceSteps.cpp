/*
 * A timed step counts game time from StartSequence and finishes at its duration, on a skip or on a
 * tap. These ways meet in Finish, which empties onComplete_, so later updates or skips call
 * nothing.
 */
#include "game/base/services/KVTWinningSequenceSteps.h"

namespace KVT::Common {

KVTWinningSequenceKind SequenceKindOf(const KVTIWinningSequence* step) {
    // A null step, or one without a kind, casts to null and counts as Other.
    auto* kinded = dynamic_cast<const KVTIKindedSequence*>(step);
    return kinded ? kinded->sequenceKind() : KVTWinningSequenceKind::Other;
}

KVTTimedSequence::KVTTimedSequence(KVTWinningSequenceKind kind, float seconds, bool skippable,
                                   bool autoSkippable)
    : kind_(kind), duration_(seconds), skippable_(skippable), autoSkippable_(autoSkippable) {}

void KVTTimedSequence::StartSequence(std::function<void()> onComplete) {
    started_ = true;
    elapsed_ = 0.0f;
    onComplete_ = std::move(onComplete);
}

void KVTTimedSequence::CancelSequence(bool performCallback, bool) {
    cancelled_ = true;
    if (performCallback) {
        Finish();
    } else {
        onComplete_ = {};
    }
}

void KVTTimedSequence::SkipSequence() {
    skipped_ = true;
    Finish();
}

bool KVTTimedSequence::PerformTapToSkip() {
    // An empty onComplete_ means the step has already finished or was cancelled silently, so the
    // tap is not consumed.
    if (!started_ || !onComplete_) return false;
    CancelSequence(true, true);
    return true;
}

void KVTTimedSequence::DoUpdate(KVTTimeVals timeVals) {
    elapsed_ += timeVals.deltaGameTime();
    if (elapsed_ >= duration_) Finish();
}

void KVTTimedSequence::Finish() {
    // Called once: the callback is taken before it runs.
    auto done = std::move(onComplete_);
    onComplete_ = {};
    if (done) done();
}

}  // namespace KVT::Common
