/*
 * Resolves one stored raw key into texts and names. Loading tests the raw value against each of
 * the three key sets, and the text getters then take the first set that matched and ask
 * KVTLocalization for the translation or the English text. Arguments are filled in only after that
 * lookup. The static helpers at the end work on raw values alone, without an instance.
 */
#include "content/localization/LocString.h"

#include <algorithm>
#include <set>

#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Content {
namespace {

std::string FormatOrText(const std::string& text, std::span<const std::string> args) {
    // Plain formatting: a malformed text is shown as it is rather than thrown.
    return Common::FormatCompositeLenient(text, args);
}

std::string_view TypeName(LocKey::Type type) {
    switch (type) {
        case LocKey::Type::KVT:
            return "KVT";
        case LocKey::Type::TBX:
            return "TBX";
        case LocKey::Type::Game:
            return "Game";
    }
    return "";
}

}  // namespace

// The constructors trust the enum they are given: they fill only that set's field and do not check
// membership, while FromSerialized probes all three sets.
LocString::LocString(LocKey::KVT key) : serializedLocId(Raw(key)), kvtLocKey(key) {}
LocString::LocString(LocKey::TBX key) : serializedLocId(Raw(key)), tbxLocKey(key) {}
LocString::LocString(LocKey::Game key) : serializedLocId(Raw(key)), gameLocKey(key) {}

LocString LocString::FromSerialized(std::int32_t raw) {
    LocString s;
    s.serializedLocId = raw;
    s.OnAfterDeserialize();
    return s;
}

// Must run again whenever serializedLocId is changed directly, because the getters read only the
// three split fields. A raw value that belongs to two sets fills both fields, and one that belongs
// to none leaves the string invalid.
void LocString::OnAfterDeserialize() {
    kvtLocKey = IdAsKVTKey(serializedLocId);
    gameLocKey = IdAsGameKey(serializedLocId);
    tbxLocKey = IdAsTBXKey(serializedLocId);
}

bool LocString::IsValid() const {
    return kvtLocKey != LocKey::KVT::INVALID_KEY || tbxLocKey != LocKey::TBX::INVALID_KEY ||
           gameLocKey != LocKey::Game::INVALID_KEY;
}

std::int32_t LocString::FirstKey(LocKey::Type& type) const {
    if (kvtLocKey != LocKey::KVT::INVALID_KEY) {
        type = LocKey::Type::KVT;
        return Raw(kvtLocKey);
    }
    if (tbxLocKey != LocKey::TBX::INVALID_KEY) {
        type = LocKey::Type::TBX;
        return Raw(tbxLocKey);
    }
    // Reached with a real game key or with none, so a caller can tell the two apart only by the
    // returned 0.
    type = LocKey::Type::Game;
    return Raw(gameLocKey);
}

std::string LocString::Get() const {
    // Left uninitialised on purpose of FirstKey, which writes the type on every path before it
    // returns.
    LocKey::Type type;
    const std::int32_t key = FirstKey(type);
    // An invalid string is not caught here: the lookup still runs, with key 0 in the game set.
    return KVTLocalization::GetTranslatedValue(key, type);
}

std::string LocString::Get(std::span<const std::string> args) const {
    return FormatOrText(Get(), args);
}

std::string LocString::GetEnglish() const {
    LocKey::Type type;
    const std::int32_t key = FirstKey(type);
    return KVTLocalization::GetEnglishString(key, type);
}

std::string LocString::GetEnglish(std::span<const std::string> args) const {
    return FormatOrText(GetEnglish(), args);
}

LocKey::KVT LocString::IdAsKVTKey(std::int32_t raw) {
    return IsLocKeyMember(LocKey::Type::KVT, raw) ? static_cast<LocKey::KVT>(raw)
                                                  : LocKey::KVT::INVALID_KEY;
}
LocKey::TBX LocString::IdAsTBXKey(std::int32_t raw) {
    return IsLocKeyMember(LocKey::Type::TBX, raw) ? static_cast<LocKey::TBX>(raw)
                                                  : LocKey::TBX::INVALID_KEY;
}
LocKey::Game LocString::IdAsGameKey(std::int32_t raw) {
    return IsLocKeyMember(LocKey::Type::Game, raw) ? static_cast<LocKey::Game>(raw)
                                                   : LocKey::Game::INVALID_KEY;
}

std::string LocString::GetKeyName(std::int32_t raw) {
    // Game is tried before TBX here, whereas FirstKey prefers TBX. For a raw value present in both
    // sets, the name shown and the text fetched therefore come from different sets.
    for (const LocKey::Type type : {LocKey::Type::KVT, LocKey::Type::Game, LocKey::Type::TBX}) {
        const std::string_view name = LocKeyName(type, raw);
        if (!name.empty()) return std::string(TypeName(type)) + "." + std::string(name);
    }
    return std::to_string(raw);
}

std::string LocString::GetKeyName(std::int32_t raw, LocKey::Type type) {
    const std::string_view name = LocKeyName(type, raw);
    if (name.empty()) {
        // TypeName is empty for a value outside the enum, and the message then shows the type's
        // number instead.
        Common::KVTLogger::LogErrorFormat("Error getting LocKey name for key {0} of type {1}", raw,
                                          TypeName(type).empty()
                                              ? std::to_string(static_cast<int>(type))
                                              : std::string(TypeName(type)));
        return {};
    }
    return std::string(name);
}

std::vector<std::int32_t> LocString::GetKVTEnumVals() {
    std::vector<std::int32_t> out;
    for (const auto& e : LocKeyEntries(LocKey::Type::KVT)) out.push_back(e.value);
    return out;
}

bool LocString::AreKVTEnumsDifferent(std::span<const std::int32_t> values) {
    // Comparing as sets ignores order and repeats: 3, 1, 3 counts as equal to 1, 3, while one
    // missing or extra value makes the result true.
    const std::set<std::int32_t> given(values.begin(), values.end());
    const auto mine = GetKVTEnumVals();
    const std::set<std::int32_t> own(mine.begin(), mine.end());
    return given != own;
}

}  // namespace KVT::Content
