#pragma once
// Runs frames until a condition holds, for at most a stretch of real time:
// for tests that wait on work done off the frame (a video decoder's thread).
#include <chrono>
#include <thread>

namespace KVT::Testing {

template <class Step, class Done>
bool StepUntil(Step step, Done done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace KVT::Testing
