#pragma once
// The base of every delay, countdown, stopwatch and periodic tick. Timers are
// plain objects owned through std::shared_ptr: the code that makes one keeps a
// reference to pause, stop or read it, and the timer manager holds another
// while it advances the timer. Timers count the real-time step of the frame,
// never the clamped game step. Main thread only; nothing of a timer is saved.
#include <functional>
#include <memory>
#include <string>

#include "foundations/core/KVTIUpdatable.h"

namespace KVT::Timer {

using Common::KVTTimeVals;

class KVTTimerBase : public virtual Common::KVTIUpdatable,
                     public std::enable_shared_from_this<KVTTimerBase> {
public:
    enum class States : int { NotStarted = 0, Running = 1, Paused = 2, Stop = 3 };
    // Called with the timer that completed (an interval timer: at every interval).
    using OnTimerCompleteCallback = std::function<void(KVTTimerBase& timer)>;

    KVTTimerBase(const KVTTimerBase&) = delete;
    KVTTimerBase& operator=(const KVTTimerBase&) = delete;

    float targetTime() const { return _targetTime; }
    float time() const { return _time; }
    States currentState() const { return _currentState; }

    void DoFirstUpdate() override {}
    // The kind's advance step; does nothing unless Running.
    void DoUpdate(KVTTimeVals timeVals) override = 0;
    virtual void SetTime(float argTime) { _time = argTime; }
    virtual void SetTargetTime(float argTargetTime) { _targetTime = argTargetTime; }

    // Paused: Running again. NotStarted: handed to the timer manager, Running
    // once it joins at the manager's next update. Running or Stop: nothing.
    // Throws std::logic_error when a NotStarted timer cannot be handed over: it
    // is not owned by a std::shared_ptr, or there is no timer manager.
    KVTTimerBase& Start();
    void Resume();
    void Pause() { _currentState = States::Paused; }
    // The completion callback is not called.
    void Stop() { _currentState = States::Stop; }
    // Stops, then calls the callback (if any) at once.
    void StopAndCallCompleteDelegate();
    // Re-arming a timer: SetTime(0), SetTimerState(NotStarted), Start().
    void SetTimerState(States argState) { _currentState = argState; }

    // A free label for the owner; the timer system never reads it.
    std::string tag;

protected:
    KVTTimerBase(float argTargetSeconds, float argStartingTimeSeconds,
                 OnTimerCompleteCallback argOnComplete);
    ~KVTTimerBase() override = default;

    // Sets Stop, then calls the completion callback.
    void Complete();
    void CallCompleteDelegate();

    bool IsRunning() const { return _currentState == States::Running; }

private:
    float _targetTime;
    float _time;
    States _currentState = States::NotStarted;
    OnTimerCompleteCallback delOnComplete;
};

}  // namespace KVT::Timer
