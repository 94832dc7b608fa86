/*
 * Keeps entries in a deque in insertion order and finds them through a hash index of views and
 * pointers into that deque. Removal only marks an entry and takes it out of the index; Compact
 * later rebuilds both. The index must change with the deque, or its views would dangle.
 */
#include "foundations/storage/KVTStorageDictionary.h"

namespace KVT::Common {

KVTStorageDictionary::KVTStorageDictionary(const KVTStorageDictionary& other) {
    *this = other;
}

KVTStorageDictionary& KVTStorageDictionary::operator=(const KVTStorageDictionary& other) {
    // Clear would otherwise empty the source before it is copied.
    if (this == &other) return *this;
    Clear();
    for (const Entry& e : other) TryAdd(e.key, e.value);
    return *this;
}

const KVTStorageValue* KVTStorageDictionary::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->value;
}

void KVTStorageDictionary::Set(std::string_view key, KVTStorageValue value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        it->second->value = std::move(value);
        return;
    }
    Entry& e = entries_.emplace_back(Entry{std::string(key), std::move(value), false});
    index_.emplace(std::string_view(e.key), &e);
}

bool KVTStorageDictionary::TryAdd(std::string key, KVTStorageValue value) {
    if (index_.find(key) != index_.end()) return false;
    Entry& e = entries_.emplace_back(Entry{std::move(key), std::move(value), false});
    index_.emplace(std::string_view(e.key), &e);
    return true;
}

bool KVTStorageDictionary::Remove(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    Entry* e = it->second;
    index_.erase(it);
    e->removed = true;
    e->value = std::monostate{};
    // With 32 live entries the 33rd removal compacts; with 40 live it takes 41. Compacting
    // invalidates pointers from Find, even those to other keys.
    ++removedCount_;
    // Removed places are dropped once they outnumber the live entries.
    if (removedCount_ > 32 && removedCount_ > index_.size()) Compact();
    return true;
}

void KVTStorageDictionary::Clear() {
    index_.clear();
    entries_.clear();
    removedCount_ = 0;
}

void KVTStorageDictionary::Compact() {
    std::deque<Entry> live;
    for (Entry& e : entries_) {
        if (!e.removed) live.push_back(std::move(e));
    }
    entries_ = std::move(live);
    // Moving the entries gave their keys new addresses, so the old views and pointers are useless
    // and the index is refilled.
    index_.clear();
    index_.reserve(entries_.size());
    for (Entry& e : entries_) index_.emplace(std::string_view(e.key), &e);
    removedCount_ = 0;
}

}  // namespace KVT::Common
