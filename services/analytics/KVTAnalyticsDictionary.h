#pragma once
// The parameter map of one event-service event: text keys to typed values,
// kept in the order they were first set (the order of its JSON members).
// Made at its final size, it does not grow while the common parameters are
// added; setting a key again replaces its value in place. The keys' texts
// share one buffer and the index is a flat table of positions, so an entry
// costs no allocation of its own beyond its value's text.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/services/KVTPlayerData.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Analytics {

class KVTAnalyticsDictionary {
    struct Entry {
        std::uint32_t keyStart;
        std::uint32_t keySize;
        Platform::AnalyticsValue value;
    };

public:
    using Value = Platform::AnalyticsValue;

    KVTAnalyticsDictionary() = default;
    explicit KVTAnalyticsDictionary(std::size_t capacity) { reserve(capacity); }

    void reserve(std::size_t capacity);
    std::size_t capacity() const { return entries_.capacity(); }
    // Sets with overwrite semantics.
    void Set(std::string_view key, Value value);
    // Sets each entry of a feature's player data, in the data's order.
    void SetAll(const Common::KVTPlayerData& entries);
    // Adds a key that must be new: false (and nothing changed) when it is there.
    bool Add(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Removes every entry without a value.
    void RemoveNullValues();
    void clear();

    // The entries in order, as (key, value) pairs.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<std::string_view, const Value&>;
        using difference_type = std::ptrdiff_t;
        const_iterator(const KVTAnalyticsDictionary* owner, std::vector<Entry>::const_iterator at)
            : owner_(owner), at_(at) {}
        value_type operator*() const { return {owner_->KeyOf(*at_), at_->value}; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const KVTAnalyticsDictionary* owner_;
        std::vector<Entry>::const_iterator at_;
    };
    const_iterator begin() const { return {this, entries_.begin()}; }
    const_iterator end() const { return {this, entries_.end()}; }

    // One JSON object, one member per entry in order: texts as strings,
    // numbers and booleans as numbers and literals, none as null.
    std::string ToJson() const;
    void AppendJson(std::string& out) const;

private:
    std::string_view KeyOf(const Entry& e) const { return {keys_.data() + e.keyStart, e.keySize}; }
    // The slot that holds the key's entry, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view key) const;
    void Rehash(std::size_t slotCount);

    std::vector<Entry> entries_;
    std::string keys_;
    // Open addressing: each slot holds an entry's position + 1, 0 when empty;
    // a power of two, at least twice the entries.
    std::vector<std::uint32_t> slots_;
};

}  // namespace KVT::Analytics
