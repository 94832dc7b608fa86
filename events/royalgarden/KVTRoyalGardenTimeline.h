#pragma once
// A sequence of steps at set times from its start, advanced by the frame's
// time: the garden's celebration, piece-complete and hint sequences. A
// sequence completes when its last step has run; cancelling runs the
// clean-up with the cancelled flag. Steps are kept sorted by time (stable),
// so equal times run in the order they were added.
#include <algorithm>
#include <functional>
#include <vector>

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenTimeline {
public:
    using Step = std::function<void()>;
    using Cleanup = std::function<void(bool cancelled)>;

    void Add(float time, Step step) {
        Entry e{time, std::move(step)};
        const auto at =
            std::upper_bound(steps_.begin(), steps_.end(), e,
                             [](const Entry& a, const Entry& b) { return a.time < b.time; });
        steps_.insert(at, std::move(e));
        duration_ = std::max(duration_, time);
    }
    // A pure delay: keeps the sequence alive until then.
    void AddDelay(float time) { duration_ = std::max(duration_, time); }
    void SetCleanup(Cleanup cleanup) { cleanup_ = std::move(cleanup); }
    void Start() {
        playing_ = true;
        Update(0.0f);
    }
    void Update(float deltaTime) {
        if (!playing_) return;
        elapsed_ += deltaTime;
        while (next_ < steps_.size() && steps_[next_].time <= elapsed_) {
            // Copied out: a step may end the sequence.
            Step s = steps_[next_++].step;
            if (s) s();
            if (!playing_) return;
        }
        if (next_ >= steps_.size() && elapsed_ >= duration_) Finish(false);
    }
    void Cancel() {
        if (playing_) Finish(true);
    }
    bool IsPlaying() const { return playing_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    std::size_t StepCount() const { return steps_.size(); }

private:
    struct Entry {
        float time;
        Step step;
    };
    void Finish(bool cancelled) {
        playing_ = false;
        auto cleanup = std::move(cleanup_);
        cleanup_ = nullptr;
        if (cleanup) cleanup(cancelled);
    }

    std::vector<Entry> steps_;
    std::size_t next_ = 0;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    bool playing_ = false;
    Cleanup cleanup_;
};

}  // namespace KVT::Events::RoyalGarden
