#pragma once
// A two-way map in which every key on either side is paired with exactly one key
// on the other, so a pair can be found and removed from either end. Walks visit
// the pairs in the order they were added until a pair is removed (a removal moves
// the last pair into the gap).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundations/containers/KVTEmptyValue.h"

namespace KVT::Common {

template <typename T, typename U>
class KVTOneToOneMap {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(pairs_.size()); }

    // False, with nothing changed, when either key is already paired.
    bool Add(const T& argFirst, const U& argSecond) {
        RequireKey(argFirst);
        RequireKey(argSecond);
        if (firstToSecond_.contains(argFirst) || secondToFirst_.contains(argSecond)) return false;
        firstToSecond_.emplace(argFirst, pairs_.size());
        secondToFirst_.emplace(argSecond, pairs_.size());
        pairs_.emplace_back(argFirst, argSecond);
        return true;
    }

    bool ContainsFirst(const T& argFirst) const {
        RequireKey(argFirst);
        return firstToSecond_.contains(argFirst);
    }
    bool ContainsSecond(const U& argSecond) const {
        RequireKey(argSecond);
        return secondToFirst_.contains(argSecond);
    }

    // The partner, or the empty value of its type when the key is not present.
    void GetSecond(const T& argFirst, U& outSecond) const {
        RequireKey(argFirst);
        auto it = firstToSecond_.find(argFirst);
        outSecond = it == firstToSecond_.end() ? U{} : pairs_[it->second].second;
    }
    void GetFirst(const U& argSecond, T& outFirst) const {
        RequireKey(argSecond);
        auto it = secondToFirst_.find(argSecond);
        outFirst = it == secondToFirst_.end() ? T{} : pairs_[it->second].first;
    }

    // Throws std::out_of_range, changing nothing, when the key is not present.
    void RemoveFirst(const T& argA) {
        RequireKey(argA);
        auto it = firstToSecond_.find(argA);
        if (it == firstToSecond_.end()) throw std::out_of_range("The given key was not present.");
        RemoveAt(it->second);
    }
    void RemoveSecond(const U& argSecond) {
        RequireKey(argSecond);
        auto it = secondToFirst_.find(argSecond);
        if (it == secondToFirst_.end()) throw std::out_of_range("The given key was not present.");
        RemoveAt(it->second);
    }

    void Clear() {
        firstToSecond_.clear();
        secondToFirst_.clear();
        pairs_.clear();
    }

    // The action must not add or remove pairs.
    template <typename Action>
    void ExecuteOnEachFirst(Action&& argDelegateToExecute) const {
        for (const auto& p : pairs_) argDelegateToExecute(p.first);
    }
    template <typename Action>
    void ExecuteOnEachSecond(Action&& argDelegateToExecute) const {
        for (const auto& p : pairs_) argDelegateToExecute(p.second);
    }

    // Appends the keys of one side after what the list already holds.
    template <typename List>
    void FillWithFirsts(List& argToFill) const {
        for (const auto& p : pairs_) argToFill.push_back(p.first);
    }
    template <typename List>
    void FillWithSeconds(List& argToFill) const {
        for (const auto& p : pairs_) argToFill.push_back(p.second);
    }

private:
    template <typename K>
    static void RequireKey(const K& key) {
        if (KVTIsEmptyValue(key)) throw std::invalid_argument("Key cannot be empty.");
    }

    void RemoveAt(std::size_t index) {
        firstToSecond_.erase(pairs_[index].first);
        secondToFirst_.erase(pairs_[index].second);
        const std::size_t last = pairs_.size() - 1;
        if (index != last) {
            pairs_[index] = std::move(pairs_[last]);
            firstToSecond_[pairs_[index].first] = index;
            secondToFirst_[pairs_[index].second] = index;
        }
        pairs_.pop_back();
    }

    std::unordered_map<T, std::size_t> firstToSecond_;
    std::unordered_map<U, std::size_t> secondToFirst_;
    std::vector<std::pair<T, U>> pairs_;
};

}  // namespace KVT::Common
