/*
 * Provides timed callbacks by id and a single value tween, both driven by the seconds their owner
 * passes in. Callbacks are moved out of the stored state before they run, so they may start new
 * work on the same object.
 */
#include "events/sagamap/KVTSagaMapCountdowns.h"

#include <algorithm>

namespace KVT::SagaMap {

KVTSagaMapCountdowns::Id KVTSagaMapCountdowns::Start(float seconds, std::function<void()> onDone) {
    const Id id = next_++;
    entries_.push_back({id, seconds, std::move(onDone)});
    return id;
}

void KVTSagaMapCountdowns::Stop(Id id, bool runCompletion) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->id != id) continue;
        auto done = std::move(it->onDone);
        // Erased before the callback runs, since the callback may change the list. The loop
        // returns right after, so the invalid iterator is not used again.
        entries_.erase(it);
        if (runCompletion && done) done();
        return;
    }
}

bool KVTSagaMapCountdowns::IsRunning(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id; });
}

float KVTSagaMapCountdowns::Remaining(Id id) const {
    for (const auto& e : entries_)
        if (e.id == id) return std::max(e.remaining, 0.0f);
    return 0.0f;
}

void KVTSagaMapCountdowns::Advance(float seconds) {
    bool anyDue = false;
    for (auto& e : entries_) {
        // With 0.5 seconds left, a step of 0.2 leaves 0.3; a step of 0.5 or more makes the entry
        // due.
        e.remaining -= seconds;
        anyDue = anyDue || e.remaining <= 0.0f;
    }
    if (!anyDue) return;
    // Callbacks may start or stop countdowns: take the finished ones out first.
    std::vector<std::function<void()>> due;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->remaining <= 0.0f) {
            due.push_back(std::move(it->onDone));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Countdowns started by these callbacks lose no time until the next Advance.
    for (auto& f : due)
        if (f) f();
}

void KVTSagaMapValueTween::Run(float a, float b, float seconds, std::function<void()> done) {
    from = a;
    to = b;
    duration = std::max(seconds, 0.0f);
    elapsed = 0.0f;
    running = true;
    onComplete = std::move(done);
    // A zero or negative time completes inside Run, before it returns.
    if (duration == 0.0f) Step(0.0f);
}

float KVTSagaMapValueTween::Value() const {
    if (duration <= 0.0f) return to;
    // From 10 to 20 over 2 seconds, 0.5 seconds elapsed gives 12.5.
    const float f = std::clamp(elapsed / duration, 0.0f, 1.0f);
    return from + (to - from) * f;
}

float KVTSagaMapValueTween::Step(float seconds) {
    if (!running) return Value();
    elapsed += seconds;
    if (elapsed >= duration) {
        elapsed = duration;
        running = false;
        // Moved out first, so a completion that calls Run keeps its own new callback. The value
        // returned below is then that new run's.
        auto done = std::move(onComplete);
        onComplete = nullptr;
        if (done) done();
    }
    return Value();
}

}  // namespace KVT::SagaMap
