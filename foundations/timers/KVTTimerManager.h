#pragma once
// Advances every started timer once a frame, in the order in which the timers
// joined. A timer started now joins at the next update and is first advanced
// in that same update; a stopped timer is noted in the next advance pass and
// dropped in the update after. Completion callbacks run inside DoUpdate; the
// manager catches nothing, so a callback's exception leaves the update (the
// lists stay consistent). Nothing is saved.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/timers/KVTTimerBase.h"

namespace KVT::Timer {

class KVTCountdownTimer;
class KVTCountupTimer;
class KVTIntervalTimer;
class KVTFrameTimer;

class KVTTimerManager : public Common::KVTSingletonManagerBehaviour<KVTTimerManager> {
public:
    using OnTimerCompleteCallback = KVTTimerBase::OnTimerCompleteCallback;

    // Queues the timer to join at the next update, unless it is null or queued already.
    void StartTimer(std::shared_ptr<KVTTimerBase> argTimerToStart);

    // Each makes a timer, queues it and returns it (NotStarted until it joins).
    std::shared_ptr<KVTCountdownTimer> StartCountdownTimer(float argStartingSeconds,
                                                           OnTimerCompleteCallback argOnComplete);
    std::shared_ptr<KVTCountupTimer> StartCountupTimer(float argTargetSeconds,
                                                       OnTimerCompleteCallback argOnComplete);
    // Throws std::invalid_argument unless the interval is above 0.
    std::shared_ptr<KVTIntervalTimer> StartIntervalTimer(float argIntervalSeconds,
                                                         OnTimerCompleteCallback argOnComplete);
    std::shared_ptr<KVTFrameTimer> StartFrameTimer(std::int32_t argNumFrames,
                                                   OnTimerCompleteCallback argOnComplete);

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}

    const std::vector<std::shared_ptr<KVTTimerBase>>& managedTimers() const {
        return _managedTimers;
    }

private:
    std::vector<std::shared_ptr<KVTTimerBase>> _managedTimers;
    std::vector<std::shared_ptr<KVTTimerBase>> timersToAdd;
    std::vector<std::shared_ptr<KVTTimerBase>> timersToRemove;
};

}  // namespace KVT::Timer
