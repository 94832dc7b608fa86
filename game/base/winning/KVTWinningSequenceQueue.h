#pragma once
// The end-of-game step queue: plays its waiting steps one after another, lets
// the player skip the running one (dropping the auto-skippable steps after it),
// and reports each step's start and end and the moment it runs dry. It has no
// scene object; its owner begins it and forwards every frame to it.
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "foundations/core/KVTIUpdatable.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/flow/KVTIWinningSequence.h"
#include "foundations/timers/KVTCountupTimer.h"

namespace KVT::Common {

class KVTWinningSequenceQueue : public virtual KVTIUpdatable {
public:
    using WinningSequenceHandler = std::function<void(KVTIWinningSequence*)>;
    using StepPtr = std::shared_ptr<KVTIWinningSequence>;

    KVTWinningSequenceQueue() = default;
    KVTWinningSequenceQueue(const KVTWinningSequenceQueue&) = delete;
    KVTWinningSequenceQueue& operator=(const KVTWinningSequenceQueue&) = delete;

    // Appends every non-empty step, in order.
    void Enqueue(const std::vector<StepPtr>& steps);
    // The step runs next.
    void InsertAtFront(StepPtr step);
    // Stores the callbacks (the handlers may be empty), starts the stopwatch
    // and runs the next step; an empty queue completes at once.
    void BeginSequences(std::function<void()> onComplete, WinningSequenceHandler onStart = {},
                        WinningSequenceHandler onEnd = {});
    void PerformNextQueuedWinningSequence();
    // Cancels the running step when it may be skipped, drops the waiting
    // auto-skippable steps right after it (telling each), and runs the next.
    void SkipSequence();
    void CancelCurrentSequence(bool performCallback);
    // Cancels the running step and drops the waiting ones without a call; the
    // completion callback runs only when asked.
    void CancelAllSequences(bool performComplete);
    // Removes the first waiting step without telling it (nothing when none wait).
    void DropFirstWaiting() {
        if (!winningSequences_.empty()) winningSequences_.pop_front();
    }

    bool IsSequencePlaying() const { return currWinningSequence_ != nullptr; }
    KVTIWinningSequence* currWinningSequence() const { return currWinningSequence_.get(); }
    void SetCurrWinningSequence(StepPtr step) { currWinningSequence_ = std::move(step); }
    // Waiting steps; the running one is not counted.
    int Length() const { return static_cast<int>(winningSequences_.size()); }
    const std::list<StepPtr>& GetWinningSequences() const { return winningSequences_; }

    // The first waiting step of type T (or derived from it); the running step
    // is not searched.
    template <class T>
    T* GetSequenceOfType() const {
        for (const auto& step : winningSequences_)
            if (auto* typed = dynamic_cast<T*>(step.get())) return typed;
        return nullptr;
    }

    // Real seconds since BeginSequences; none once completed or cancelled.
    const KVT::Timer::KVTCountupTimer* winningSequencesTimer() const {
        return winningSequencesTimer_.get();
    }
    float ElapsedSeconds() const {
        return winningSequencesTimer_ ? winningSequencesTimer_->time() : 0.0f;
    }

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals timeVals) override;

private:
    void OnSequenceCompleted(const KVTIWinningSequence* step);
    void OnSequencesCompleted(bool performComplete);

    std::list<StepPtr> winningSequences_;
    StepPtr currWinningSequence_;
    std::function<void()> onCompleteCB_;
    WinningSequenceHandler onSequenceStart_;
    WinningSequenceHandler onSequenceEnd_;
    // Driven by the queue's own update, so it needs no timer manager.
    std::shared_ptr<KVT::Timer::KVTCountupTimer> winningSequencesTimer_;
};

}  // namespace KVT::Common
