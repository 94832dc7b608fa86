#pragma once
// The end-of-game step queue: runs queued steps one after another, each until
// it reports completion, and tells its owner when a step starts, when it ends
// and when the queue has run dry.
#include <deque>
#include <functional>
#include <memory>

#include "foundations/core/KVTTimeVals.h"
#include "foundations/flow/KVTIWinningSequence.h"

namespace KVT::Common {

class KVTWinningSequenceQueue {
public:
    using StepCallback = std::function<void(KVTIWinningSequence*)>;

    void QueueSequence(std::shared_ptr<KVTIWinningSequence> step);
    void DoUpdate(KVTTimeVals timeVals);
    // Ends the running step (its completion is not called) and drops the rest.
    void CancelAll();
    // Skips the running step when it can be skipped, and drops the queued
    // steps right after it that may be skipped automatically.
    void SkipSequence();
    bool IsRunning() const { return current_ != nullptr || !pending_.empty(); }
    // Game seconds since the queue began running its steps.
    float elapsedTime() const { return elapsed_; }
    KVTIWinningSequence* currentSequence() const { return current_.get(); }

    StepCallback onSequenceStarted;
    StepCallback onSequenceEnded;
    std::function<void()> onAllSequencesCompleted;

private:
    void StartNext();

    std::deque<std::shared_ptr<KVTIWinningSequence>> pending_;
    std::shared_ptr<KVTIWinningSequence> current_;
    bool currentDone_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace KVT::Common
