#pragma once
// The map's own short countdowns (transition steps, glow delay, limiter
// block, watchdog), advanced by the map's frame in real time. They belong to
// the object that owns them and die with it, so no callback outlives its
// target.
#include <functional>
#include <vector>

namespace KVT::SagaMap {

class KVTSagaMapCountdowns {
public:
    using Id = unsigned;
    Id Start(float seconds, std::function<void()> onDone);
    // Stops a countdown; with runCompletion its callback runs now.
    void Stop(Id id, bool runCompletion = false);
    bool IsRunning(Id id) const;
    // Seconds left of a running countdown; 0 for one that is not running.
    float Remaining(Id id) const;
    void Advance(float seconds);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Id id;
        float remaining;
        std::function<void()> onDone;
    };
    std::vector<Entry> entries_;
    Id next_ = 1;
};

// A float running from one value to another over a time, linear or eased
// by the caller.
struct KVTSagaMapValueTween {
    float from = 0.0f, to = 0.0f, duration = 0.0f, elapsed = 0.0f;
    bool running = false;
    std::function<void()> onComplete;
    void Run(float a, float b, float seconds, std::function<void()> done = {});
    // Returns the value after the step; completion runs once at the end.
    float Step(float seconds);
    float Value() const;
    void Stop() {
        running = false;
        onComplete = nullptr;
    }
};

}  // namespace KVT::SagaMap
