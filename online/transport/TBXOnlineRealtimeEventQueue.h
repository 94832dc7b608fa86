#pragma once
// Work the room client's worker thread hands to the main thread: it posts,
// the main thread drains the queue once a frame and runs each item there.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace TBX::Online::Network::Realtime {

class TBXOnlineRealtimeEventQueue {
public:
    // Any thread.
    void Post(std::function<void()> work);
    // Main thread: runs what was posted before the call; returns how many ran.
    int Drain();
    // Blocks until something is posted or the bound passes; for callers that
    // have nothing else to do meanwhile (tests, shutdown).
    bool WaitForWork(std::chrono::microseconds bound);

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> items_;
};

}  // namespace TBX::Online::Network::Realtime
