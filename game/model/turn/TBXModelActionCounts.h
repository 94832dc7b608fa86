#pragma once
// How many actions of each exact class a round holds: a small flat map, since
// a game has only a handful of action classes. Lookups first compare the
// identity of the class name, which is the same object for the same class
// within the program, before a full type comparison.
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace TBX::Model {

class TBXModelActionCounts {
public:
    void Add(std::type_index type) {
        if (int* count = Find(type)) {
            ++*count;
        } else {
            entries_.emplace_back(type, 1);
        }
    }

    // 0 for a class never counted.
    int Get(std::type_index type) const {
        const int* count = const_cast<TBXModelActionCounts*>(this)->Find(type);
        return count ? *count : 0;
    }

    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    friend bool operator==(const TBXModelActionCounts& a, const TBXModelActionCounts& b) {
        if (a.entries_.size() != b.entries_.size()) return false;
        for (const auto& [type, count] : a.entries_) {
            if (b.Get(type) != count) return false;
        }
        return true;
    }

private:
    int* Find(std::type_index type) {
        for (auto& entry : entries_) {
            if (entry.first.name() == type.name()) return &entry.second;
        }
        for (auto& entry : entries_) {
            if (entry.first == type) return &entry.second;
        }
        return nullptr;
    }

    std::vector<std::pair<std::type_index, int>> entries_;
};

}  // namespace TBX::Model
