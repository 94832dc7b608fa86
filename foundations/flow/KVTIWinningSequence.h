#pragma once
// The contract of one step of a queue of steps played one after another (the
// end-of-game step queue): the queue starts a step, updates it while it runs,
// waits for its completion callback, and may skip or cancel it.
#include <functional>

#include "foundations/core/KVTIUpdatable.h"

namespace KVT::Common {

class KVTIWinningSequence : public virtual KVTIUpdatable {
public:
    virtual bool canBeSkipped() const = 0;
    virtual bool canBeAutoSkipped() const = 0;
    virtual void StartSequence(std::function<void()> argOnComplete) = 0;
    virtual void CancelSequence(bool argPerformCallback, bool argImmediate) = 0;
    virtual void SkipSequence() = 0;
    // Seconds.
    virtual float GetDuration() const = 0;
};

}  // namespace KVT::Common
