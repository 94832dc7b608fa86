/*
 * Runs queued steps one at a time and moves on when the running step reports completion.
 * BeginSequences stores the callbacks and starts the first step. After that, each completion
 * passes through OnSequenceCompleted back to PerformNextQueuedWinningSequence until the list is
 * empty, and OnSequencesCompleted then resets the state. Skips and cancels clear
 * currWinningSequence_ before touching the step, because a completion counts only while its step
 * is the current one.
 */
#include "game/base/winning/KVTWinningSequenceQueue.h"

namespace KVT::Common {

using KVT::Timer::KVTCountupTimer;

void KVTWinningSequenceQueue::Enqueue(const std::vector<StepPtr>& steps) {
    for (const auto& step : steps)
        if (step) winningSequences_.push_back(step);
}

void KVTWinningSequenceQueue::InsertAtFront(StepPtr step) {
    if (step) winningSequences_.push_front(std::move(step));
}

void KVTWinningSequenceQueue::BeginSequences(std::function<void()> onComplete,
                                             WinningSequenceHandler onStart,
                                             WinningSequenceHandler onEnd) {
    // All callbacks and the stopwatch must be in place before the first step runs: an empty queue,
    // or steps that complete at once, can reach OnSequencesCompleted inside this call.
    onCompleteCB_ = std::move(onComplete);
    onSequenceStart_ = std::move(onStart);
    onSequenceEnd_ = std::move(onEnd);
    winningSequencesTimer_ =
        std::make_shared<KVTCountupTimer>(KVTCountupTimer::INFINITE_COUNT_UP_TIME, 0.0f);
    winningSequencesTimer_->SetTimerState(KVT::Timer::KVTTimerBase::States::Running);
    PerformNextQueuedWinningSequence();
}

void KVTWinningSequenceQueue::PerformNextQueuedWinningSequence() {
    if (winningSequences_.empty()) {
        OnSequencesCompleted(true);
        return;
    }
    // A local owner: the step may complete inside StartSequence, and the queue
    // then moves on while the step is still in its own call.
    StepPtr step = winningSequences_.front();
    winningSequences_.pop_front();
    currWinningSequence_ = step;
    if (onSequenceStart_) onSequenceStart_(step.get());
    // The raw pointer is only compared, never dereferenced. Capturing the shared pointer instead
    // would let a step that stores its callback own itself. The callback also holds this, so the
    // queue must outlive any completion.
    const KVTIWinningSequence* bound = step.get();
    step->StartSequence([this, bound] { OnSequenceCompleted(bound); });
}

void KVTWinningSequenceQueue::OnSequenceCompleted(const KVTIWinningSequence* step) {
    // Late or repeated completions of a step that is no longer running are
    // ignored, so a skipped step cannot advance the queue a second time.
    if (currWinningSequence_ == nullptr || currWinningSequence_.get() != step) return;
    StepPtr ended = currWinningSequence_;
    if (onSequenceEnd_) onSequenceEnd_(ended.get());
    PerformNextQueuedWinningSequence();
}

void KVTWinningSequenceQueue::SkipSequence() {
    if (currWinningSequence_ == nullptr || !currWinningSequence_->canBeSkipped()) return;
    // Ownership moves to a local first, so a completion arriving during the cancel finds no
    // current step and cannot advance the queue.
    StepPtr skipped = std::move(currWinningSequence_);
    currWinningSequence_.reset();
    skipped->CancelSequence(false, true);
    while (!winningSequences_.empty() && winningSequences_.front()->canBeAutoSkipped()) {
        // Popped before it is told, so the list no longer holds the step while its own code runs.
        // The loop stops at the first step that may not be auto-skipped, even if later ones may.
        StepPtr dropped = winningSequences_.front();
        winningSequences_.pop_front();
        dropped->SkipSequence();
    }
    PerformNextQueuedWinningSequence();
}

void KVTWinningSequenceQueue::CancelCurrentSequence(bool performCallback) {
    if (currWinningSequence_ == nullptr) return;
    StepPtr running = std::move(currWinningSequence_);
    // With no current step, OnSequenceCompleted ignores this step even when performCallback is
    // true. The queue therefore stays where it is until a caller runs the next step.
    currWinningSequence_.reset();
    running->CancelSequence(performCallback, true);
}

void KVTWinningSequenceQueue::CancelAllSequences(bool performComplete) {
    CancelCurrentSequence(false);
    OnSequencesCompleted(performComplete);
}

void KVTWinningSequenceQueue::OnSequencesCompleted(bool performComplete) {
    if (winningSequencesTimer_) winningSequencesTimer_->Stop();
    winningSequencesTimer_.reset();
    currWinningSequence_.reset();
    winningSequences_.clear();
    auto done = std::move(onCompleteCB_);
    onCompleteCB_ = {};
    onSequenceStart_ = {};
    onSequenceEnd_ = {};
    // Called last: the callback may begin the queue again with new steps.
    if (done && performComplete) done();
}

void KVTWinningSequenceQueue::DoUpdate(KVTTimeVals timeVals) {
    if (winningSequencesTimer_) winningSequencesTimer_->DoUpdate(timeVals);
    if (currWinningSequence_ == nullptr) return;
    // The local owner keeps the step alive if it completes during its update and the queue
    // replaces it. A step started that way gets its first update on the next call.
    StepPtr running = currWinningSequence_;
    running->DoUpdate(timeVals);
}

}  // namespace KVT::Common
