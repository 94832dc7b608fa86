/*
 * Keeps the listeners in one list, created at first use; ids count up from 1, and a warning is
 * passed on in the order of subscription.
 */
#include "platform/system/KVTLowMemoryNotice.h"

#include <utility>

namespace KVT::Platform {

namespace {

struct Listeners {
    std::vector<std::pair<int, KVTLowMemoryNotice::Listener>> all;
    int nextId = 1;
};

Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

int KVTLowMemoryNotice::Subscribe(Listener listener) {
    auto& l = TheListeners();
    l.all.emplace_back(l.nextId, std::move(listener));
    return l.nextId++;
}

void KVTLowMemoryNotice::Unsubscribe(int id) {
    std::erase_if(TheListeners().all, [id](const auto& entry) { return entry.first == id; });
}

void KVTLowMemoryNotice::Raise() {
    // A listener may unsubscribe while being told.
    const auto listeners = TheListeners().all;
    // The loop runs over the copy, so a listener removed during the pass is still called in it.
    for (const auto& [id, listener] : listeners)
        if (listener) listener();
}

}  // namespace KVT::Platform
