/*
 * Resolves a key name given at run time by hashing it for one key set after another, then reads
 * the text through KVTLocalization. The text lookup is built on the key lookup, so both resolve a
 * name alike.
 */
#include "content/localization/TextByKeyName.h"

#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"

namespace KVT::Content {

std::optional<LocString> FindLocStringByKeyName(std::string_view name) {
    // The order matters: a name held by two sets resolves to the earlier one.
    for (const LocKey::Type type : {LocKey::Type::KVT, LocKey::Type::TBX, LocKey::Type::Game}) {
        const std::int32_t value = HashLocKeyName(type, name);
        // The name check keeps a hash shared with another set's key out.
        if (!IsLocKeyMember(type, value) || LocKeyName(type, value) != name) continue;
        switch (type) {
            case LocKey::Type::KVT:
                return LocString(static_cast<LocKey::KVT>(value));
            case LocKey::Type::TBX:
                return LocString(static_cast<LocKey::TBX>(value));
            default:
                return LocString(static_cast<LocKey::Game>(value));
        }
    }
    return std::nullopt;
}

const std::string* FindTextByKeyName(std::string_view name, bool english) {
    const std::optional<LocString> key = FindLocStringByKeyName(name);
    if (!key) return nullptr;
    LocKey::Type type{};
    const std::int32_t value = key->FirstKey(type);
    // A known key gives a non-null pointer even when its text is empty.
    return english ? &KVTLocalization::GetEnglishString(value, type)
                   : &KVTLocalization::GetTranslatedValue(value, type);
}

}  // namespace KVT::Content
