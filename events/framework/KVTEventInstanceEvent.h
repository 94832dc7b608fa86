#pragma once
// An event raised with one event instance. Each subscriber is called through
// the safe invocation: one that throws is reported and the others still run.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundations/extensions/DelegateExtensions.h"

namespace KVT::Events {

template <typename TInstance>
class KVTEventInstanceEvent {
public:
    using Listener = std::function<void(TInstance&)>;

    // The id to unsubscribe with.
    std::int32_t Subscribe(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void Unsubscribe(std::int32_t id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void Raise(TInstance& instance) const {
        const auto snapshot = listeners_;  // a listener may unsubscribe while raised
        for (const auto& l : snapshot) Extensions::InvokeNullCheck(l.second, instance);
    }

private:
    std::vector<std::pair<std::int32_t, Listener>> listeners_;
    std::int32_t lastId_ = 0;
};

}  // namespace KVT::Events
