/*
 * Keeps typed values in one dictionary and puts the current prefix in front of the key on reads
 * and writes. The typed setters end in SetValue, and most getters in GetValue, which demands
 * exactly the type that was stored. Strings and dates have reads of their own, because a string
 * may be null and a date is a checked 64-bit number. Prefix scopes change the shared prefix around
 * a nested object's load or save, so the same object code can serve several key groups.
 */
#include "foundations/storage/KVTDictionaryStorage.h"

#include "foundations/core/KVTISaveable.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {
namespace {

using System::DateTime;

constexpr std::uint64_t kLocalMask = 0x8000000000000000ull;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
// One above the largest value kTicksMask lets through, so subtracting it turns a wrapped value
// back into a negative one.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;

// Whether the 64-bit form names a moment from year 1 to 9999 (a local form
// after moving it to the current time zone).
bool IsValidBinaryDate(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (bits & kLocalMask) {
        // A local form holds UTC ticks, which may lie just before year 1 and are then stored
        // wrapped: kTicksCeiling - 5 stands for -5.
        if (ticks > kTicksCeiling - System::TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        // The offset lookup gets a clamped moment, since the unwrapped ticks may lie outside the
        // DateTime range.
        std::int64_t at = ticks < DateTime::MinTicks   ? DateTime::MinTicks
                          : ticks > DateTime::MaxTicks ? DateTime::MaxTicks
                                                       : ticks;
        ticks += System::LocalUtcOffsetAt(at).Ticks();
        if (ticks < 0) ticks += System::TimeSpan::TicksPerDay;
    }
    return ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks;
}

}  // namespace

// With no prefix the caller's own view comes back without a copy. Otherwise the text lives in
// keyScratch_, which even const getters overwrite, so use the result before asking for another
// key.
std::string_view KVTDictionaryStorage::PrefixedKey(std::string_view key) const {
    if (currKeyPrefix.empty()) return key;
    keyScratch_.assign(currKeyPrefix);
    keyScratch_.append(key);
    return keyScratch_;
}

// Returns an owned string, which later lookups do not disturb, unlike the view from PrefixedKey.
std::string KVTDictionaryStorage::GetKeyWithCurrPrefix(std::string_view key) const {
    return currKeyPrefix + std::string(key);
}

// No conversion between number kinds takes place: after SetInt("a", 5), GetLong("a", 0) logs an
// error and gives 0. The logged key lacks the prefix.
template <typename T>
T KVTDictionaryStorage::GetValue(std::string_view key, T defaultValue) const {
    const KVTStorageValue* v = dictionary.Find(PrefixedKey(key));
    if (v == nullptr) return defaultValue;
    if (const T* t = std::get_if<T>(v)) return *t;
    KVTLogger::LogErrorFormatAsException("Exception while getting key=[{0}]", key);
    return defaultValue;
}

bool KVTDictionaryStorage::GetBool(std::string_view key, bool d) const {
    return GetValue(key, d);
}
float KVTDictionaryStorage::GetFloat(std::string_view key, float d) const {
    return GetValue(key, d);
}
std::int32_t KVTDictionaryStorage::GetInt(std::string_view key, std::int32_t d) const {
    return GetValue(key, d);
}
std::uint32_t KVTDictionaryStorage::GetUInt(std::string_view key, std::uint32_t d) const {
    return GetValue(key, d);
}
std::int64_t KVTDictionaryStorage::GetLong(std::string_view key, std::int64_t d) const {
    return GetValue(key, d);
}
std::uint64_t KVTDictionaryStorage::GetULong(std::string_view key, std::uint64_t d) const {
    return GetValue(key, d);
}

std::optional<std::string> KVTDictionaryStorage::GetString(
    std::string_view key, std::optional<std::string> defaultValue) const {
    const KVTStorageValue* v = dictionary.Find(PrefixedKey(key));
    if (v == nullptr) return defaultValue;
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    // A null entry reads as no string rather than as defaultValue, which keeps it apart from an
    // absent key.
    if (std::holds_alternative<std::monostate>(*v)) return std::nullopt;
    KVTLogger::LogErrorFormatAsException("Exception while getting key=[{0}]", key);
    return defaultValue;
}

System::DateTime KVTDictionaryStorage::GetDateTime(std::string_view key,
                                                   System::DateTime defaultValue) const {
    const KVTStorageValue* v = dictionary.Find(PrefixedKey(key));
    if (v == nullptr) return defaultValue;
    // Only a number that names a moment of years 1 to 9999 is a date; anything
    // else (a text, a damaged number) is never read as some date of year 1.
    const auto* data = std::get_if<std::int64_t>(v);
    // The check must come before FromBinary, which is meant to see only forms that name a real
    // moment.
    if (data == nullptr || !IsValidBinaryDate(*data)) {
        KVTLogger::LogWarning("Stored date \"" + std::string(key) +
                              "\" is not a valid date; the default is used");
        return defaultValue;
    }
    return DateTime::FromBinary(*data);
}

// Looks at presence only: a getter of another kind can still return its default for this key.
bool KVTDictionaryStorage::HasKey(std::string_view key) const {
    return dictionary.Contains(PrefixedKey(key));
}

void KVTDictionaryStorage::SetBool(std::string_view key, bool value) {
    SetValue(key, value);
}
void KVTDictionaryStorage::SetFloat(std::string_view key, float value) {
    SetValue(key, value);
}
void KVTDictionaryStorage::SetInt(std::string_view key, std::int32_t value) {
    SetValue(key, value);
}
void KVTDictionaryStorage::SetUInt(std::string_view key, std::uint32_t value) {
    SetValue(key, value);
}
void KVTDictionaryStorage::SetLong(std::string_view key, std::int64_t value) {
    SetValue(key, value);
}
void KVTDictionaryStorage::SetULong(std::string_view key, std::uint64_t value) {
    SetValue(key, value);
}
// A null value writes nothing, so an earlier string under the key stays in place.
void KVTDictionaryStorage::SetString(std::string_view key, std::optional<std::string_view> value) {
    if (!value) {
        SetValue(key, std::monostate{});
        return;
    }
    SetValue(key, std::string(*value));
}
// The entry is an ordinary 64-bit integer, so GetLong can read it too.
void KVTDictionaryStorage::SetDateTime(std::string_view key, System::DateTime value) {
    SetLong(key, value.ToBinary());
}

bool KVTDictionaryStorage::SetValue(std::string_view key, KVTStorageValue value) {
    if (std::holds_alternative<std::monostate>(value)) return false;
    // This view may point into keyScratch_, so nothing between here and the assign below may call
    // PrefixedKey.
    std::string_view full = PrefixedKey(key);
    dictionary.Set(full, std::move(value));
    _lastKeyWrittenTo.assign(full);
    return true;
}

// Inside a prefix scope, pass the result of GetKeyWithCurrPrefix to remove an entry written there.
void KVTDictionaryStorage::DeleteKey(std::string_view key) {
    dictionary.Remove(key);
}

void KVTDictionaryStorage::DeleteAll() {
    dictionary.Clear();
}

// Scopes nest: inside "a_" and then "b_", the object's key "x" is looked up as "a_b_x".
void KVTDictionaryStorage::LoadMyDataWithPrefix(KVTISaveable& objectToLoad,
                                                std::string_view keyPrefix) {
    PrefixScope scope(*this, keyPrefix);
    objectToLoad.LoadMyData(*this);
}

void KVTDictionaryStorage::SaveMyDataWithPrefix(KVTISaveable& objectToSave,
                                                std::string_view keyPrefix) {
    PrefixScope scope(*this, keyPrefix);
    objectToSave.SaveMyData(*this);
}

void KVTDictionaryStorage::AddKeyPrefix(std::string_view prefix) {
    currKeyPrefix.append(prefix);
}

void KVTDictionaryStorage::RemoveKeyPrefix(std::string_view prefix) {
    std::string_view curr = currKeyPrefix;
    // The size test comes first because the unsigned subtraction would wrap for a longer prefix.
    // Removing "b_" from "a_b_" leaves "a_", while removing "a_" changes nothing, so prefixes must
    // come off in reverse order.
    if (curr.size() >= prefix.size() && curr.substr(curr.size() - prefix.size()) == prefix) {
        currKeyPrefix.resize(curr.size() - prefix.size());
    }
}

}  // namespace KVT::Common
