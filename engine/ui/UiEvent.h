#pragma once
// A list of listeners raised by a UI component (a button's click, a toggle's
// change). Each listener runs guarded: an exception is logged and the others
// still run. Listeners may add or remove listeners (themselves included)
// while the event is raised: removed ones are skipped, added ones run from
// the next raise on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::UI {

namespace Detail {
// Logs the exception being handled as thrown by a listener of `eventName`.
void ReportListenerException(std::string_view eventName) noexcept;
}  // namespace Detail

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint32_t;

    // An empty function is not added (0 is returned).
    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        const ListenerId id = ++lastId_;
        // While raising, the running listeners must not move: new ones wait.
        (raising_ > 0 ? added_ : entries_).push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id) e.id = 0;
        for (auto& e : added_)
            if (e.id == id) e.id = 0;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.id = 0;
        for (auto& e : added_) e.id = 0;
        Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.id != 0;
        for (const auto& e : added_) n += e.id != 0;
        return n;
    }

    void Invoke(Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].id == 0) continue;
            try {
                entries_[i].listener(args...);
            } catch (...) {
                Detail::ReportListenerException("UI event listener");
            }
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
        for (auto& e : added_)
            if (e.id != 0) entries_.push_back(std::move(e));
        added_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    ListenerId lastId_ = 0;
    int raising_ = 0;
};

}  // namespace Engine::UI
