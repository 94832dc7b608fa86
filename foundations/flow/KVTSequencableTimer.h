#pragma once
// A step that only waits: a countdown of its duration in real time on the
// timer manager. It cannot be skipped short; cancelling stops the countdown.
#include <functional>
#include <memory>

#include "foundations/flow/KVTIWinningSequence.h"

namespace KVT::Timer {
class KVTTimerBase;
}

namespace KVT::Sequences {

class KVTSequencableTimer : public Common::KVTIWinningSequence {
public:
    KVTSequencableTimer(float argDuration, bool argCanBeSkipped, bool argCanBeAutoSkipped);

    bool canBeSkipped() const override { return _canBeSkipped; }
    bool canBeAutoSkipped() const override { return _canBeAutoSkipped; }
    void SetCanBeSkipped(bool value) { _canBeSkipped = value; }
    void SetCanBeAutoSkipped(bool value) { _canBeAutoSkipped = value; }

    // Throws std::logic_error when there is no timer manager.
    void StartSequence(std::function<void()> argOnComplete) override;
    // Stops the countdown (it never completes); with the callback, calls onComplete
    // at once. argImmediate is unused.
    void CancelSequence(bool argPerformCallback, bool argImmediate) override;
    void SkipSequence() override {}
    float GetDuration() const override { return duration; }

    void DoUpdate(Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}

private:
    float duration;
    // Shared with the countdown's callback, which may outlive the step.
    std::shared_ptr<std::function<void()>> onCompleteCallback;
    bool _canBeSkipped;
    bool _canBeAutoSkipped;
    std::shared_ptr<Timer::KVTTimerBase> timer;
};

}  // namespace KVT::Sequences
