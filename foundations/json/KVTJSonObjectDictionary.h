#pragma once
// A typed reader over one parsed JSON object. Each lookup either falls back to
// the caller's default or, when asked, throws std::runtime_error naming the key.
// Whole numbers are 64-bit integers, other numbers doubles; no conversions are
// made between kinds.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundations/json/KVTJson.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Common {

class KVTUtil::JSonObjectDictionary {
public:
    using Value = KVTJsonValue;

    // A reader that holds no object: every lookup behaves as on an empty object.
    JSonObjectDictionary() = default;
    explicit JSonObjectDictionary(Value argDictionary)
        : objectDictionary(std::make_shared<const Value>(std::move(argDictionary))) {}
    // A reader over a value inside a document another reader keeps alive.
    JSonObjectDictionary(std::shared_ptr<const Value> argOwner, const Value* argObject)
        : objectDictionary(std::move(argOwner), argObject) {}

    // The object read, or none.
    const Value* GetObject() const { return objectDictionary.get(); }
    std::vector<std::string> GetKeys() const;
    std::vector<const Value*> GetValues() const;

    // T is one of std::int64_t, double, bool, std::string, or Value (any value
    // except null).
    template <typename T>
    T TryGetValue(std::string_view key, bool throwException, T defaultValue) const {
        const Value* v = Find(key, throwException);
        if (v == nullptr) return defaultValue;
        if (IsKind<T>(*v)) return Get<T>(*v);
        if (throwException) {
            throw std::runtime_error(
                FormatLenient("Dictionary value for '{0}' is of type '{1}', not of type '{2}'", key,
                              KindName(*v), KindName<T>()));
        }
        return defaultValue;
    }

    // The low 32 bits of a whole number, so 4294967297 reads as 1.
    std::int32_t TryGetInt(std::string_view key, bool throwException,
                           std::int32_t defaultValue) const;
    bool TryGetBool(std::string_view key, bool throwException, bool defaultValue) const;
    std::string TryGetString(std::string_view key, bool throwException,
                             std::string defaultValue) const;
    Value TryGetObject(std::string_view key, bool throwException, Value defaultValue) const;
    // Always a new reader; one holding no object when none was found.
    JSonObjectDictionary TryGetObjectDictionary(std::string_view key, bool throwException) const;
    // A "month/day/year" text at 00:00; the default (or a throw) when missing,
    // empty or not a date.
    System::DateTime TryGetDate(std::string_view key, bool throwException,
                                System::DateTime defaultValue) const;

    // Every element of kind T; the default when the list is missing, empty, of
    // another kind or holds an element of another kind.
    template <typename T>
    std::vector<T> TryGetList(std::string_view key, bool throwException,
                              std::vector<T> defaultValue) const {
        const Value* list = FindList(key, throwException);
        if (list == nullptr) return defaultValue;
        std::vector<T> out;
        out.reserve(list->size());
        for (const Value& element : *list) {
            if (!IsKind<T>(element)) {
                if (throwException) {
                    throw std::runtime_error(
                        FormatLenient("List for '{0}' has an item of an incorrect type", key));
                }
                return defaultValue;
            }
            out.push_back(Get<T>(element));
        }
        return out;
    }

    // A new list of the low 32 bits of each whole number; never the caller's list.
    std::vector<std::int32_t> TryGetListOfInt(std::string_view key, bool throwException,
                                              const std::vector<std::int32_t>* defaultValue) const;
    // A reader per object of the list; empty when the list is missing or mistyped
    // (without throwing).
    std::vector<JSonObjectDictionary> TryGetListOfDictionary(std::string_view key,
                                                             bool throwException) const;

private:
    // The value under the key, or none (or a throw) for an empty or unknown key.
    const Value* Find(std::string_view key, bool throwException) const;
    // A non-empty JSON array under the key, or none (or a throw).
    const Value* FindList(std::string_view key, bool throwException) const;

    template <typename T>
    static bool IsKind(const Value& v) {
        if constexpr (std::is_same_v<T, std::int64_t>) {
            return v.is_number_integer() &&
                   (!v.is_number_unsigned() ||
                    v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX));
        } else if constexpr (std::is_same_v<T, double>) {
            return v.is_number_float();
        } else if constexpr (std::is_same_v<T, bool>) {
            return v.is_boolean();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v.is_string();
        } else {
            static_assert(std::is_same_v<T, Value>, "unsupported JSON value kind");
            return !v.is_null();
        }
    }
    template <typename T>
    static T Get(const Value& v) {
        if constexpr (std::is_same_v<T, Value>) {
            return v;
        } else {
            return v.get<T>();
        }
    }
    static std::string KindName(const Value& v);
    template <typename T>
    static const char* KindName() {
        if constexpr (std::is_same_v<T, std::int64_t>) return "Int64";
        if constexpr (std::is_same_v<T, double>) return "Double";
        if constexpr (std::is_same_v<T, bool>) return "Boolean";
        if constexpr (std::is_same_v<T, std::string>) return "String";
        return "Object";
    }

    // Shares the parsed document; points at this reader's object inside it.
    std::shared_ptr<const Value> objectDictionary;
};

}  // namespace KVT::Common
