#pragma once
// Work the room client's worker thread hands to the main thread: it posts,
// the main thread drains the queue once a frame and runs each item there.
//
// The queue is bounded by items and bytes. A reader asks for room before it
// reads the next message and, when the queue is full, stops reading until a
// drain makes room (the peer then waits on the socket; closing instead
// would forfeit the game). A drain does a bounded amount of work, by items
// and by time, and leaves the rest for the next frame, so a flood never
// stalls a frame for long.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace TBX::Online::Network::Realtime {

class TBXOnlineRealtimeEventQueue {
public:
    static constexpr std::size_t kMaxItems = 256;
    // Four messages of the largest size.
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr int kMaxItemsPerDrain = 64;
    static constexpr std::chrono::microseconds kDrainBudget{4000};

    struct Limits {
        std::size_t maxItems = kMaxItems;
        std::size_t maxBytes = kMaxBytes;
        int maxItemsPerDrain = kMaxItemsPerDrain;
        // A drain starts no item after this much time; one item always runs.
        std::chrono::microseconds drainBudget = kDrainBudget;
    };

    TBXOnlineRealtimeEventQueue() = default;
    explicit TBXOnlineRealtimeEventQueue(const Limits& limits) : limits_(limits) {}

    // Any thread. Always taken, so results and closes are never lost; the
    // readers' asking for room keeps the queue within its bound but for the
    // message each reader has in hand.
    void Post(std::function<void()> work, std::size_t bytes = 0);
    // Any thread: true when the queue has room now. Otherwise false, and
    // `resume` runs on the main thread, in a drain, once it has.
    bool HasRoomOrWhenThereIs(std::function<void()> resume);
    // Main thread: runs what was posted, oldest first, within the drain's
    // budget; returns how many ran.
    int Drain();
    // Blocks until something is posted or the bound passes; for callers that
    // have nothing else to do meanwhile (tests, shutdown).
    bool WaitForWork(std::chrono::microseconds bound);

    // What the queue holds now.
    std::size_t items() const;
    std::size_t bytes() const;

private:
    struct Item {
        std::function<void()> work;
        std::size_t bytes;
    };
    bool HasRoomLocked() const {
        return items_.size() < limits_.maxItems && bytes_ < limits_.maxBytes;
    }

    const Limits limits_;
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Item> items_;
    std::size_t bytes_ = 0;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace TBX::Online::Network::Realtime
