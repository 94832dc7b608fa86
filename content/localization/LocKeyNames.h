#pragma once
// The members of the three key sets with their names, sorted by value (the
// tables are generated from the key catalogue). Lookups allocate nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "content/localization/LocKey.h"

namespace KVT::Content {

struct LocKeyEntry {
    std::int32_t value;
    const char* name;
};

// Every member of a set (INVALID_KEY excluded), in ascending value order.
std::span<const LocKeyEntry> LocKeyEntries(LocKey::Type type);
// Whether a raw value is a member of the set (0 never is).
bool IsLocKeyMember(LocKey::Type type, std::int32_t value);
// The member's name; empty when the value is not a member.
std::string_view LocKeyName(LocKey::Type type, std::int32_t value);
// The value a key name has in a set: the first four bytes, little-endian, of
// the MD5 of the set's prefix ("", "TBX", "Game") and the name.
std::int32_t HashLocKeyName(LocKey::Type type, std::string_view name);

constexpr std::int32_t Raw(LocKey::KVT key) {
    return static_cast<std::int32_t>(key);
}
constexpr std::int32_t Raw(LocKey::TBX key) {
    return static_cast<std::int32_t>(key);
}
constexpr std::int32_t Raw(LocKey::Game key) {
    return static_cast<std::int32_t>(key);
}

}  // namespace KVT::Content
