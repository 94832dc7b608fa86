#pragma once
// A map from text key to flag that keeps its first-insertion order, as the
// stored texts of the rewards store list their entries, with the stored
// text form: key=1 or key=0 joined by ",".
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KVT::Common {

class KVTRewardFlags {
public:
    // The flag of a key; false when absent.
    bool Get(std::string_view key) const {
        const auto it = index_.find(std::string(key));
        return it != index_.end() && entries_[it->second].second;
    }
    bool Contains(std::string_view key) const { return index_.count(std::string(key)) > 0; }
    // Sets an existing entry or appends a new one.
    void Set(const std::string& key, bool value) {
        const auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added)
            entries_.emplace_back(key, value);
        else
            entries_[it->second].second = value;
    }
    // Adds an entry only when the key is absent; false when it was present.
    bool Add(std::string key, bool value) {
        const auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(std::move(key), value);
        return added;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::pair<std::string, bool>>& entries() const { return entries_; }

    // "a=1,b=0"; the empty text for no entries.
    std::string ToStoredText() const;

private:
    std::vector<std::pair<std::string, bool>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace KVT::Common
