#pragma once
// One answer event of the nickname server. Handlers may be added and removed
// from any thread without a lock: each change builds a new list from the
// current one and installs it with a compare-and-swap, trying again when
// another thread changed the list in between. Raising runs the list as it
// stood when the event began, so a handler may remove itself meanwhile.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace KVT::Common::Nickname {

class KVTNicknameServerEvent {
public:
    using Handler = std::function<void()>;
    // 0 is never an id.
    using Id = std::uint64_t;

    KVTNicknameServerEvent() : handlers_(std::make_shared<const List>()) {}
    KVTNicknameServerEvent(const KVTNicknameServerEvent&) = delete;
    KVTNicknameServerEvent& operator=(const KVTNicknameServerEvent&) = delete;

    // The id that removes the handler again.
    Id Add(Handler handler) {
        const Id id = nextId_.fetch_add(1) + 1;
        Change([&](List& list) { list.emplace_back(id, handler); });
        return id;
    }
    void Remove(Id id) {
        Change([id](List& list) {
            std::erase_if(list, [id](const Entry& e) { return e.first == id; });
        });
    }
    void Raise() const {
        const std::shared_ptr<const List> current = handlers_.load();
        for (const Entry& e : *current)
            if (e.second) e.second();
    }
    std::size_t size() const { return handlers_.load()->size(); }

private:
    using Entry = std::pair<Id, Handler>;
    using List = std::vector<Entry>;

    template <typename F>
    void Change(F&& change) {
        std::shared_ptr<const List> seen = handlers_.load();
        for (;;) {
            auto next = std::make_shared<List>(*seen);
            change(*next);
            std::shared_ptr<const List> installed = std::move(next);
            if (handlers_.compare_exchange_weak(seen, installed)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<Id> nextId_{0};
};

}  // namespace KVT::Common::Nickname
