#pragma once
// The parameter map of one event-service event: text keys to typed values,
// kept in the order they were first set (the order of its JSON members).
// Made at its final size, it does not grow while the common parameters are
// added; setting a key again replaces its value in place.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Analytics {

class KVTAnalyticsDictionary {
public:
    using Value = Platform::AnalyticsValue;
    using Entry = std::pair<std::string, Value>;

    KVTAnalyticsDictionary() = default;
    explicit KVTAnalyticsDictionary(std::size_t capacity) { reserve(capacity); }

    void reserve(std::size_t capacity);
    std::size_t capacity() const { return entries_.capacity(); }
    // Sets with overwrite semantics.
    void Set(std::string_view key, Value value);
    // Adds a key that must be new: false (and nothing changed) when it is there.
    bool Add(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Removes every entry without a value.
    void RemoveNullValues();
    void clear();

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // One JSON object, one member per entry in order: texts as strings,
    // numbers and booleans as numbers and literals, none as null.
    std::string ToJson() const;
    void AppendJson(std::string& out) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> index_;
};

}  // namespace KVT::Analytics
