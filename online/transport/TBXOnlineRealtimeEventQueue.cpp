/*
 * A mutex-guarded FIFO between posting threads and the draining one. Post adds work and its byte
 * count; Drain takes items off one at a time and, once the totals fall below the limits, wakes the
 * readers that were refused room.
 */
#include "online/transport/TBXOnlineRealtimeEventQueue.h"

namespace TBX::Online::Network::Realtime {

void TBXOnlineRealtimeEventQueue::Post(std::function<void()> work, std::size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        items_.push_back({std::move(work), bytes});
        bytes_ += bytes;
    }
    posted_.notify_all();
}

bool TBXOnlineRealtimeEventQueue::HasRoomOrWhenThereIs(std::function<void()> resume) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (HasRoomLocked()) return true;
    waiting_.push_back(std::move(resume));
    return false;
}

int TBXOnlineRealtimeEventQueue::Drain() {
    const auto start = std::chrono::steady_clock::now();
    int ran = 0;
    while (ran < limits_.maxItemsPerDrain &&
           (ran == 0 || std::chrono::steady_clock::now() - start < limits_.drainBudget)) {
        Item item;
        std::vector<std::function<void()>> resumed;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (items_.empty()) break;
            item = std::move(items_.front());
            items_.pop_front();
            bytes_ -= item.bytes;
            // Swapped out under the lock but called after it is released, since the mutex is not
            // recursive and a callback may use the queue. Each runs once; a reader refused again
            // must register again.
            if (!waiting_.empty() && HasRoomLocked()) resumed.swap(waiting_);
        }
        // The readers start again before the item runs, so the socket is
        // read while the main thread works.
        for (auto& resume : resumed) {
            if (resume) resume();
        }
        if (item.work) item.work();
        ++ran;
    }
    return ran;
}

bool TBXOnlineRealtimeEventQueue::WaitForWork(std::chrono::microseconds bound) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate covers spurious wake-ups and work posted before the wait began.
    return posted_.wait_for(lock, bound, [this] { return !items_.empty(); });
}

std::size_t TBXOnlineRealtimeEventQueue::items() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.size();
}

std::size_t TBXOnlineRealtimeEventQueue::bytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

}  // namespace TBX::Online::Network::Realtime
