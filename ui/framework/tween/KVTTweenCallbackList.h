#pragma once
// The callbacks a tweener raises (began, completed, clean-up). Invocation walks
// a snapshot, so callbacks added or removed meanwhile do not change the call in
// progress; the snapshot list is kept and reused, and the callbacks are held by
// shared pointers, so invoking allocates nothing after the first time.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace KVT::UI {

template <typename... Args>
class KVTTweenCallbackList {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint32_t;

    // Appends the callback; an empty one is ignored (answers 0).
    Id Add(Callback callback) {
        if (!callback) return 0;
        registered_.push_back({++lastId_, std::make_shared<const Callback>(std::move(callback))});
        return lastId_;
    }
    // Takes out the callback registered under that id.
    void Remove(Id id) {
        for (auto it = registered_.begin(); it != registered_.end(); ++it) {
            if (it->first == id) {
                registered_.erase(it);
                return;
            }
        }
    }
    void Clear() { registered_.clear(); }
    bool Empty() const { return registered_.empty(); }
    std::size_t Count() const { return registered_.size(); }

    // Calls every callback registered now, in order. An exception leaves the
    // call (the rest are skipped) and the snapshot is still emptied.
    void Invoke(Args... args) {
        if (registered_.empty()) return;
        const std::size_t base = snapshot_.size();  // re-entrant calls stack up
        for (const auto& entry : registered_) snapshot_.push_back(entry.second);
        const std::size_t end = snapshot_.size();
        struct Trim {
            std::vector<std::shared_ptr<const Callback>>& list;
            std::size_t size;
            ~Trim() { list.resize(size); }
        } trim{snapshot_, base};
        for (std::size_t i = base; i < end; ++i) {
            std::shared_ptr<const Callback> cb = snapshot_[i];
            (*cb)(args...);
        }
    }

private:
    std::vector<std::pair<Id, std::shared_ptr<const Callback>>> registered_;
    std::vector<std::shared_ptr<const Callback>> snapshot_;
    Id lastId_ = 0;
};

}  // namespace KVT::UI
