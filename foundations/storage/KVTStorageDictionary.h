#pragma once
// The map behind the typed storage: text keys to values, walked in the order
// of insertion (a replaced value keeps its place; a removed key's place goes).
// Entries never move in memory, so the index refers to their keys directly.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundations/storage/KVTStorageValue.h"

namespace KVT::Common {

class KVTStorageDictionary {
public:
    struct Entry {
        std::string key;
        KVTStorageValue value;
        bool removed = false;
    };

    class const_iterator {
    public:
        using Base = std::deque<Entry>::const_iterator;
        const_iterator(Base it, Base end) : it_(it), end_(end) { Skip(); }
        const Entry& operator*() const { return *it_; }
        const Entry* operator->() const { return &*it_; }
        const_iterator& operator++() {
            ++it_;
            Skip();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        void Skip() {
            while (it_ != end_ && it_->removed) ++it_;
        }
        Base it_, end_;
    };

    KVTStorageDictionary() = default;
    KVTStorageDictionary(const KVTStorageDictionary& other);
    KVTStorageDictionary& operator=(const KVTStorageDictionary& other);
    KVTStorageDictionary(KVTStorageDictionary&&) noexcept = default;
    KVTStorageDictionary& operator=(KVTStorageDictionary&&) noexcept = default;

    const KVTStorageValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }
    // Inserts the key at the end, or replaces the value of a present key.
    void Set(std::string_view key, KVTStorageValue value);
    // Inserts only when the key is absent; false when it was present.
    bool TryAdd(std::string key, KVTStorageValue value);
    // False when the key was absent.
    bool Remove(std::string_view key);
    void Clear();
    void Reserve(std::size_t count) { index_.reserve(count); }

    std::size_t Size() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    const_iterator begin() const { return {entries_.begin(), entries_.end()}; }
    const_iterator end() const { return {entries_.end(), entries_.end()}; }

private:
    void Compact();

    std::deque<Entry> entries_;
    std::unordered_map<std::string_view, Entry*> index_;
    std::size_t removedCount_ = 0;
};

}  // namespace KVT::Common
