#include "content/localization/LocKeyNames.h"

#include <algorithm>

namespace KVT::Content {
namespace {

const LocKeyEntry* FindEntry(LocKey::Type type, std::int32_t value) {
    if (value == 0) return nullptr;
    const auto entries = LocKeyEntries(type);
    const auto it = std::lower_bound(entries.begin(), entries.end(), value,
                                     [](const LocKeyEntry& e, std::int32_t v) { return e.value < v; });
    return it != entries.end() && it->value == value ? &*it : nullptr;
}

}  // namespace

bool IsLocKeyMember(LocKey::Type type, std::int32_t value) { return FindEntry(type, value) != nullptr; }

std::string_view LocKeyName(LocKey::Type type, std::int32_t value) {
    const LocKeyEntry* e = FindEntry(type, value);
    return e ? std::string_view(e->name) : std::string_view();
}

}  // namespace KVT::Content
