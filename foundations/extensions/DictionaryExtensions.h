#pragma once
// Tolerant access to dictionaries (std::map, std::unordered_map and the like):
// insert-or-overwrite, reads with a default, typed reads of loosely typed replies,
// filtering and a text form for logs. A value is absent when it is an empty
// optional, a null pointer, std::monostate in a variant or a JSON null.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Extensions {

namespace DictionaryDetail {

// JSON values: null is absent, a string is its text, anything else its JSON text.
bool IsAbsent(const nlohmann::json& v);
bool IsAbsent(const nlohmann::ordered_json& v);
std::optional<std::string> TextOf(const nlohmann::json& v);
std::optional<std::string> TextOf(const nlohmann::ordered_json& v);
inline bool IsAbsent(std::monostate) {
    return true;
}
inline std::optional<std::string> TextOf(std::monostate) {
    return std::nullopt;
}
inline std::optional<std::string> TextOf(const char* v) {
    return v ? std::optional<std::string>(v) : std::nullopt;
}

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVariant : std::false_type {};
template <typename... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

template <typename V>
bool IsAbsent(const V& v) {
    if constexpr (IsOptional<V>::value) {
        return !v.has_value() || IsAbsent(*v);
    } else if constexpr (IsVariant<V>::value) {
        return std::visit([](const auto& alt) { return IsAbsent(alt); }, v);
    } else if constexpr (requires { v == nullptr; }) {
        return v == nullptr;
    } else {
        return false;
    }
}

// The value's ordinary text form, none when it is absent.
template <typename V>
std::optional<std::string> TextOf(const V& v) {
    if constexpr (IsOptional<V>::value) {
        return v.has_value() ? TextOf(*v) : std::nullopt;
    } else if constexpr (IsVariant<V>::value) {
        return std::visit([](const auto& alt) { return TextOf(alt); }, v);
    } else if constexpr (requires {
                             v == nullptr;
                             *v;
                         }) {
        return v == nullptr ? std::nullopt : TextOf(*v);
    } else {
        return KVT::Common::ToFormatText(v);
    }
}

}  // namespace DictionaryDetail

// Stores the value under the key, overwriting an existing entry.
template <typename Dict, typename Key, typename Value>
void SafeAdd(Dict& argDictionary, Key&& argKey, Value&& argVal) {
    argDictionary.insert_or_assign(std::forward<Key>(argKey), std::forward<Value>(argVal));
}

// The stored value, or the default when the key is missing.
template <typename Dict, typename Key>
typename Dict::mapped_type GetValue(const Dict& dict, const Key& key,
                                    typename Dict::mapped_type defaultValue) {
    auto it = dict.find(key);
    return it == dict.end() ? defaultValue : it->second;
}

// The stored value as text; the default for a missing key or an absent value.
template <typename Dict, typename Key>
std::string GetStringValue(const Dict& dict, const Key& key, std::string defaultValue) {
    auto it = dict.find(key);
    if (it == dict.end()) return defaultValue;
    auto text = DictionaryDetail::TextOf(it->second);
    return text ? std::move(*text) : defaultValue;
}

// A stored 32-bit integer directly; any other value through its text, parsed as a
// decimal 32-bit integer (white space and a sign allowed). The default for an
// absent dictionary, a missing key, an absent value or a text that is no integer.
template <typename Dict, typename Key>
std::int32_t GetIntValue(const Dict* dict, const Key& key, std::int32_t defaultValue) {
    if (dict == nullptr) return defaultValue;
    auto it = dict->find(key);
    if (it == dict->end()) return defaultValue;
    if constexpr (std::is_same_v<std::decay_t<decltype(it->second)>, std::int32_t>) {
        return it->second;
    } else {
        auto text = DictionaryDetail::TextOf(it->second);
        return text ? ToInt32(*text, defaultValue) : defaultValue;
    }
}
template <typename Dict, typename Key>
std::int32_t GetIntValue(const Dict& dict, const Key& key, std::int32_t defaultValue) {
    return GetIntValue(&dict, key, defaultValue);
}

// A new dictionary with the allowed keys (in their order) that the source holds;
// none for an absent source. A key allowed twice that the source holds throws
// std::invalid_argument, as a duplicate add does.
template <typename Dict, typename KeyList>
std::optional<Dict> DictionaryWithAllowedKeys(const Dict* argDictionary,
                                              const KeyList* argAllowedKeys) {
    if (argDictionary == nullptr) return std::nullopt;
    Dict result;
    if (argAllowedKeys == nullptr) return result;
    for (const auto& key : *argAllowedKeys) {
        auto it = argDictionary->find(key);
        if (it == argDictionary->end()) continue;
        if (!result.emplace(it->first, it->second).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    return result;
}

// Removes the entries whose value is absent.
template <typename Dict>
void RemoveNullValues(Dict& argDictionary) {
    std::vector<typename Dict::key_type> absent;
    for (const auto& [key, value] : argDictionary)
        if (DictionaryDetail::IsAbsent(value)) absent.push_back(key);
    for (const auto& key : absent) argDictionary.erase(key);
}

// "dictionary: (a=1) (b=null)" in the dictionary's order; "dictionary:" when empty.
template <typename Dict>
std::string ToDetailedString(const Dict& argDictionary) {
    std::string out = "dictionary:";
    for (const auto& [key, value] : argDictionary) {
        out += " (";
        out += DictionaryDetail::TextOf(key).value_or("null");
        out += "=";
        out += DictionaryDetail::TextOf(value).value_or("null");
        out += ")";
    }
    return out;
}

}  // namespace KVT::Extensions
