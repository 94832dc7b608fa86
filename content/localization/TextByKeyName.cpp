#include "content/localization/TextByKeyName.h"

#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"

namespace KVT::Content {

const std::string* FindTextByKeyName(std::string_view name, bool english) {
    for (const LocKey::Type type : {LocKey::Type::KVT, LocKey::Type::TBX, LocKey::Type::Game}) {
        const std::int32_t value = HashLocKeyName(type, name);
        // The name check keeps a hash shared with another set's key out.
        if (!IsLocKeyMember(type, value) || LocKeyName(type, value) != name) continue;
        return english ? &KVTLocalization::GetEnglishString(value, type)
                       : &KVTLocalization::GetTranslatedValue(value, type);
    }
    return nullptr;
}

}  // namespace KVT::Content
