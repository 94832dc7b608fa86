/*
 * Turns raw key values into member names and key names into raw values. Value lookups share one
 * binary search over a set's sorted table. Hashing never consults the tables, so a hashed name
 * still needs IsLocKeyMember to tell whether it is a real key.
 */
#include "content/localization/LocKeyNames.h"

#include <algorithm>
#include <string>

#include "platform/crypto/KVTCrypto.h"

namespace KVT::Content {
namespace {

const LocKeyEntry* FindEntry(LocKey::Type type, std::int32_t value) {
    if (value == 0) return nullptr;
    const auto entries = LocKeyEntries(type);
    // The search stops at the first entry not below the value, which may be a larger one or the
    // end. With members 5 and 9, looking for 7 lands on 9, so equality is tested too.
    const auto it =
        std::lower_bound(entries.begin(), entries.end(), value,
                         [](const LocKeyEntry& e, std::int32_t v) { return e.value < v; });
    return it != entries.end() && it->value == value ? &*it : nullptr;
}

}  // namespace

bool IsLocKeyMember(LocKey::Type type, std::int32_t value) {
    return FindEntry(type, value) != nullptr;
}

std::string_view LocKeyName(LocKey::Type type, std::int32_t value) {
    const LocKeyEntry* e = FindEntry(type, value);
    return e ? std::string_view(e->name) : std::string_view();
}

std::int32_t HashLocKeyName(LocKey::Type type, std::string_view name) {
    std::string text = type == LocKey::Type::TBX ? "TBX" : type == LocKey::Type::Game ? "Game" : "";
    text += name;
    const auto d = Platform::Md5(text);
    // Each byte is widened to unsigned before shifting, so a high last byte cannot overflow a
    // signed int: 01 02 03 80 gives 0x80030201, a negative key.
    return static_cast<std::int32_t>(std::uint32_t(d[0]) | std::uint32_t(d[1]) << 8 |
                                     std::uint32_t(d[2]) << 16 | std::uint32_t(d[3]) << 24);
}

}  // namespace KVT::Content
