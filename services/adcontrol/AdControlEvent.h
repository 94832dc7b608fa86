#pragma once
// One event of the ad-control facade: a list of handlers that any thread may
// add to or remove from while another raises it. The list is replaced whole
// (compare and swap, retried), so a raise runs over a snapshot without a lock.
// A handler is named by its target and a slot number of the target's choosing;
// the same pair may be added twice, and removal takes out one registration.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "services/adcontrol/AdControlEventArgs.h"

namespace Quorvant::Engine::AdControl2 {

class AdControlEvent {
public:
    using Handler = std::function<void(const void* sender, const AdControlEventArgs& args)>;

    AdControlEvent() : handlers_(std::make_shared<const List>()) {}

    void Add(const void* target, int slot, Handler handler) {
        Replace([&](List& list) {
            list.push_back({target, slot, handler});
            return true;
        });
    }
    void Remove(const void* target, int slot) {
        Replace([&](List& list) {
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->target == target && it->slot == slot) {
                    list.erase(it);
                    return true;
                }
            return false;
        });
    }
    // Runs every handler of the current list in order of registration; a
    // handler that throws ends the raise and the exception reaches the caller.
    void Raise(const void* sender, const AdControlEventArgs& args) const {
        const auto snapshot = handlers_.load();
        for (const auto& entry : *snapshot)
            if (entry.handler) entry.handler(sender, args);
    }
    std::size_t size() const { return handlers_.load()->size(); }

private:
    struct Entry {
        const void* target;
        int slot;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <typename Change>
    void Replace(Change change) {
        auto current = handlers_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            if (!change(*next)) return;
            std::shared_ptr<const List> replacement = std::move(next);
            if (handlers_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
};

}  // namespace Quorvant::Engine::AdControl2
