#pragma once
// The start-up's steps as a run reports them with --report-start: each step
// as "start: <step> at <ms> ms" from the app's entry, and the first frame
// presented with the wall clock too ("clock <ns since the epoch>"), so that
// a benchmark that noted the clock before it started the process reads the
// whole start, the process's loading included. Silent when off.
#include <chrono>
#include <string_view>

namespace Rummy::App {

class RummyStartReport {
public:
    explicit RummyStartReport(bool on) : on_(on) {}

    // The step just done.
    void Step(std::string_view step) const;
    // Once, after the first frame was shown.
    void FirstFramePresented();
    bool on() const { return on_; }

private:
    bool on_;
    bool presented_ = false;
    std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
};

}  // namespace Rummy::App
