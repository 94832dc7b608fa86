#pragma once
// A step that wraps any piece of work that reports its own end through a
// callback, with a clean-up that learns whether the step was interrupted
// (skipped or cancelled). The clean-up runs at most once per start; a clean-up
// run with true is where the work must be stopped, because the callback handed
// to the work stays callable and completes the step whenever it is called.
#include <functional>
#include <memory>

#include "foundations/flow/KVTIWinningSequence.h"

namespace KVT::Sequences {

class KVTSequenceableAction : public Common::KVTIWinningSequence {
public:
    // Given the step's completion callback; must call it when the work is done.
    using SequencedAction = std::function<void(std::function<void()> onDone)>;
    // Called with true when the step was interrupted.
    using CleanupAction = std::function<void(bool interrupted)>;

    KVTSequenceableAction(SequencedAction argSequencedAction, CleanupAction argCleanupAction,
                          bool argCanBeSkipped, bool argCanBeAutoSkipped);
    ~KVTSequenceableAction() override;

    bool canBeSkipped() const override { return _canBeSkipped; }
    bool canBeAutoSkipped() const override { return _canBeAutoSkipped; }
    void SetCanBeSkipped(bool value) { _canBeSkipped = value; }
    void SetCanBeAutoSkipped(bool value) { _canBeAutoSkipped = value; }

    // Without a sequenced action the step ends only through a cancel with the callback.
    void StartSequence(std::function<void()> argOnComplete) override;
    // With the callback: completes now (clean-up with true, then onComplete).
    // Without: clean-up with true now; onComplete is not called. argImmediate is unused.
    void CancelSequence(bool argPerformCallback, bool argImmediate) override;
    // Clean-up with true now; the step still completes when the work calls back.
    void SkipSequence() override;
    float GetDuration() const override { return 0.0f; }

    void DoUpdate(Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}

private:
    // Shared with the completion callbacks handed to the work, which may outlive the step.
    struct State {
        CleanupAction cleanupAction;
        std::function<void()> onCompleteCallback;
        bool isInterrupted = false;
    };

    static void RunCleanup(State& state, bool interrupted);

    SequencedAction sequencedAction;
    std::shared_ptr<State> _state;
    bool _canBeSkipped;
    bool _canBeAutoSkipped;
};

}  // namespace KVT::Sequences
