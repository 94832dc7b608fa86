/*
 * Runs the steps from DoUpdate: an idle queue starts its front step, later updates hand that step
 * the time, and the update that finds it done reports its end and starts the next. Completion
 * merely sets currentDone_, so a step is not destroyed from inside its own callback.
 */
#include "game/base/services/KVTWinningSequenceQueue.h"

namespace KVT::Common {

void KVTWinningSequenceQueue::QueueSequence(std::shared_ptr<KVTIWinningSequence> step) {
    if (step) pending_.push_back(std::move(step));
}

void KVTWinningSequenceQueue::StartNext() {
    if (pending_.empty()) {
        // A copy: the completion may queue new steps and replace the callback.
        auto done = onAllSequencesCompleted;
        if (done) done();
        return;
    }
    current_ = pending_.front();
    pending_.pop_front();
    currentDone_ = false;
    if (onSequenceStarted) onSequenceStarted(current_.get());
    // The step may complete at once; the queue moves on at the next update.
    current_->StartSequence([this, step = current_.get()] {
        // A late completion from a step that is no longer current must not end its successor.
        if (current_.get() == step) currentDone_ = true;
    });
}

void KVTWinningSequenceQueue::DoUpdate(KVTTimeVals timeVals) {
    if (current_ == nullptr) {
        if (!pending_.empty()) {
            // Reset only when leaving idle, so the time runs on across consecutive steps.
            elapsed_ = 0.0f;
            StartNext();
        }
        return;
    }
    elapsed_ += timeVals.deltaGameTime();
    if (!currentDone_) current_->DoUpdate(timeVals);
    if (currentDone_) {
        auto ended = std::move(current_);
        current_.reset();
        if (onSequenceEnded) onSequenceEnded(ended.get());
        StartNext();
    }
}

void KVTWinningSequenceQueue::SkipSequence() {
    if (current_ == nullptr || !current_->canBeSkipped()) return;
    while (!pending_.empty() && pending_.front()->canBeAutoSkipped()) pending_.pop_front();
    current_->SkipSequence();
}

void KVTWinningSequenceQueue::CancelAll() {
    // Cleared before the cancel, so a completion arriving during it matches nothing.
    auto running = std::move(current_);
    current_.reset();
    pending_.clear();
    if (running) running->CancelSequence(false, true);
}

}  // namespace KVT::Common
