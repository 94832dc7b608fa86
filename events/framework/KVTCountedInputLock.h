#pragma once
// UI input off as a counted lock over the UI manager's one input switch:
// each flow that needs input off holds the lock under its own name and lets
// go at its end, so input comes back only when no flow holds it. A flow
// that holds it again before letting go still holds it once, a release
// by a flow that holds nothing changes nothing, and a cancelled flow (its
// screen dismissed mid-animation) is let go with the rest by ReleaseAll.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KVT::Events {

class KVTCountedInputLock {
public:
    // The switch: false turns UI input off, true on.
    std::function<void(bool)> setInputEnabled;

    void Acquire(std::string_view flow) {
        if (Holds(flow)) return;
        holders_.emplace_back(flow);
        if (holders_.size() == 1) Switch(false);
    }
    void Release(std::string_view flow) {
        auto it = std::find(holders_.begin(), holders_.end(), flow);
        if (it == holders_.end()) return;
        holders_.erase(it);
        if (holders_.empty()) Switch(true);
    }
    void ReleaseAll() {
        if (holders_.empty()) return;
        holders_.clear();
        Switch(true);
    }
    bool Holds(std::string_view flow) const {
        return std::find(holders_.begin(), holders_.end(), flow) != holders_.end();
    }
    bool IsLocked() const { return !holders_.empty(); }
    std::size_t count() const { return holders_.size(); }

private:
    void Switch(bool on) const {
        if (setInputEnabled) setInputEnabled(on);
    }
    std::vector<std::string> holders_;
};

}  // namespace KVT::Events
