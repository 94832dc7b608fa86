#include "game/base/winning/KVTWinningSequenceQueue.h"

namespace KVT::Common {

using KVT::Timer::KVTCountupTimer;

void KVTWinningSequenceQueue::Enqueue(const std::vector<StepPtr>& steps) {
    for (const auto& step : steps)
        if (step) waiting_.push_back(step);
}

void KVTWinningSequenceQueue::InsertAtFront(StepPtr step) {
    if (step) waiting_.push_front(std::move(step));
}

void KVTWinningSequenceQueue::BeginSequences(std::function<void()> onComplete,
                                             WinningSequenceHandler onStart,
                                             WinningSequenceHandler onEnd) {
    onCompleteCB_ = std::move(onComplete);
    onSequenceStart_ = std::move(onStart);
    onSequenceEnd_ = std::move(onEnd);
    timer_ = std::make_shared<KVTCountupTimer>(KVTCountupTimer::INFINITE_COUNT_UP_TIME, 0.0f);
    timer_->SetTimerState(KVT::Timer::KVTTimerBase::States::Running);
    PerformNextQueuedWinningSequence();
}

void KVTWinningSequenceQueue::PerformNextQueuedWinningSequence() {
    if (waiting_.empty()) {
        OnSequencesCompleted(true);
        return;
    }
    // A local owner: the step may complete inside StartSequence, and the queue
    // then moves on while the step is still in its own call.
    StepPtr step = waiting_.front();
    waiting_.pop_front();
    current_ = step;
    if (onSequenceStart_) onSequenceStart_(step.get());
    const KVTIWinningSequence* bound = step.get();
    step->StartSequence([this, bound] { OnSequenceCompleted(bound); });
}

void KVTWinningSequenceQueue::OnSequenceCompleted(const KVTIWinningSequence* step) {
    // Late or repeated completions of a step that is no longer running are
    // ignored, so a skipped step cannot advance the queue a second time.
    if (current_ == nullptr || current_.get() != step) return;
    StepPtr ended = current_;
    if (onSequenceEnd_) onSequenceEnd_(ended.get());
    PerformNextQueuedWinningSequence();
}

void KVTWinningSequenceQueue::SkipSequence() {
    if (current_ == nullptr || !current_->canBeSkipped()) return;
    StepPtr skipped = std::move(current_);
    current_.reset();
    skipped->CancelSequence(false, true);
    while (!waiting_.empty() && waiting_.front()->canBeAutoSkipped()) {
        StepPtr dropped = waiting_.front();
        waiting_.pop_front();
        dropped->SkipSequence();
    }
    PerformNextQueuedWinningSequence();
}

void KVTWinningSequenceQueue::CancelCurrentSequence(bool performCallback) {
    if (current_ == nullptr) return;
    StepPtr running = std::move(current_);
    current_.reset();
    running->CancelSequence(performCallback, true);
}

void KVTWinningSequenceQueue::CancelAllSequences(bool performComplete) {
    CancelCurrentSequence(false);
    OnSequencesCompleted(performComplete);
}

void KVTWinningSequenceQueue::OnSequencesCompleted(bool performComplete) {
    if (timer_) timer_->Stop();
    timer_.reset();
    current_.reset();
    waiting_.clear();
    auto done = std::move(onCompleteCB_);
    onCompleteCB_ = {};
    onSequenceStart_ = {};
    onSequenceEnd_ = {};
    // Called last: the callback may begin the queue again with new steps.
    if (done && performComplete) done();
}

void KVTWinningSequenceQueue::DoUpdate(KVTTimeVals timeVals) {
    if (timer_) timer_->DoUpdate(timeVals);
    if (current_ == nullptr) return;
    StepPtr running = current_;
    running->DoUpdate(timeVals);
}

}  // namespace KVT::Common
