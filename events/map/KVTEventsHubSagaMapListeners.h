#pragma once
// An event of the events map: listeners added and removed by their owner,
// raised in the order they came. A listener that throws is reported and the
// others still hear the event. Listeners must not add or remove listeners
// of the same event while it is being raised.
#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

template <typename... Args>
class KVTEventsHubSagaMapListeners {
public:
    using Listener = std::function<void(Args...)>;

    void Add(const void* owner, Listener listener) {
        listeners_.emplace_back(owner, std::move(listener));
    }
    // Every listener of that owner.
    void Remove(const void* owner) {
        std::erase_if(listeners_, [owner](const auto& l) { return l.first == owner; });
    }
    bool empty() const { return listeners_.empty(); }
    void Raise(Args... args) const {
        for (const auto& [owner, listener] : listeners_) {
            if (!listener) continue;
            try {
                listener(args...);
            } catch (const std::exception& ex) {
                Common::KVTLogger::LogError(ex.what());
            }
        }
    }

private:
    std::vector<std::pair<const void*, Listener>> listeners_;
};

}  // namespace KVT::Events
