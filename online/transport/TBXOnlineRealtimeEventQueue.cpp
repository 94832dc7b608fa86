#include "online/transport/TBXOnlineRealtimeEventQueue.h"

namespace TBX::Online::Network::Realtime {

void TBXOnlineRealtimeEventQueue::Post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        items_.push_back(std::move(work));
    }
    posted_.notify_all();
}

int TBXOnlineRealtimeEventQueue::Drain() {
    std::deque<std::function<void()>> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(items_);
    }
    int ran = 0;
    for (auto& work : taken) {
        if (work) work();
        ++ran;
    }
    return ran;
}

bool TBXOnlineRealtimeEventQueue::WaitForWork(std::chrono::microseconds bound) {
    std::unique_lock<std::mutex> lock(mutex_);
    return posted_.wait_for(lock, bound, [this] { return !items_.empty(); });
}

}  // namespace TBX::Online::Network::Realtime
