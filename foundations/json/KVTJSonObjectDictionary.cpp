#include "foundations/json/KVTJSonObjectDictionary.h"

namespace KVT::Common {

using Reader = KVTUtil::JSonObjectDictionary;

// A text that is not one JSON object gives none, silently: the callers decide
// whether a missing reader is worth a line of their own.
std::optional<Reader> KVTUtil::DeserializeJSonStringToDictionary(std::string_view argData) {
    if (argData.empty()) return std::nullopt;
    auto parsed = ParseJsonSafely(argData, nullptr);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return Reader(std::move(*parsed));
}

std::vector<std::string> Reader::GetKeys() const {
    std::vector<std::string> keys;
    if (objectDictionary) {
        for (const auto& item : objectDictionary->items()) keys.push_back(item.key());
    }
    return keys;
}

std::vector<const Reader::Value*> Reader::GetValues() const {
    std::vector<const Value*> values;
    if (objectDictionary) {
        for (const auto& item : objectDictionary->items()) values.push_back(&item.value());
    }
    return values;
}

const Reader::Value* Reader::Find(std::string_view key, bool throwException) const {
    if (key.empty()) {
        if (throwException) throw std::runtime_error("Null or empty key used");
        return nullptr;
    }
    if (objectDictionary) {
        const auto it = objectDictionary->find(key);
        if (it != objectDictionary->end()) return &*it;
    }
    if (throwException)
        throw std::runtime_error(FormatLenient("Key '{0}' is not in dictionary", key));
    return nullptr;
}

const Reader::Value* Reader::FindList(std::string_view key, bool throwException) const {
    const Value* v = Find(key, throwException);
    if (v == nullptr) return nullptr;
    if (!v->is_array()) {
        if (throwException) {
            throw std::runtime_error(
                FormatLenient("Dictionary value for '{0}' is of type '{1}', not of type '{2}'", key,
                              KindName(*v), "List"));
        }
        return nullptr;
    }
    if (v->empty()) {
        if (throwException)
            throw std::runtime_error(FormatLenient("List for '{0}' is empty or null", key));
        return nullptr;
    }
    return v;
}

std::string Reader::KindName(const Value& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "Dictionary";
        case nlohmann::json::value_t::array:
            return "List";
        case nlohmann::json::value_t::string:
            return "String";
        case nlohmann::json::value_t::boolean:
            return "Boolean";
        case nlohmann::json::value_t::number_integer:
            return "Int64";
        case nlohmann::json::value_t::number_unsigned:
            return IsKind<std::int64_t>(v) ? "Int64" : "UInt64";
        case nlohmann::json::value_t::number_float:
            return "Double";
        default:
            return "unknown";
    }
}

std::int32_t Reader::TryGetInt(std::string_view key, bool throwException,
                               std::int32_t defaultValue) const {
    const std::int64_t v = TryGetValue<std::int64_t>(key, throwException, defaultValue);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

bool Reader::TryGetBool(std::string_view key, bool throwException, bool defaultValue) const {
    return TryGetValue<bool>(key, throwException, defaultValue);
}

std::string Reader::TryGetString(std::string_view key, bool throwException,
                                 std::string defaultValue) const {
    return TryGetValue<std::string>(key, throwException, std::move(defaultValue));
}

Reader::Value Reader::TryGetObject(std::string_view key, bool throwException,
                                   Value defaultValue) const {
    return TryGetValue<Value>(key, throwException, std::move(defaultValue));
}

Reader Reader::TryGetObjectDictionary(std::string_view key, bool throwException) const {
    const Value* v = Find(key, throwException);
    if (v == nullptr) return Reader();
    if (!v->is_object()) {
        if (throwException) {
            throw std::runtime_error(
                FormatLenient("Dictionary value for '{0}' is of type '{1}', not of type '{2}'", key,
                              KindName(*v), "Dictionary"));
        }
        return Reader();
    }
    return Reader(objectDictionary, v);
}

System::DateTime Reader::TryGetDate(std::string_view key, bool throwException,
                                    System::DateTime defaultValue) const {
    const Value* v = Find(key, throwException);
    if (v == nullptr) return defaultValue;
    if (!v->is_string()) {
        if (throwException) {
            throw std::runtime_error(
                FormatLenient("Dictionary value for '{0}' is of type '{1}', not of type '{2}'", key,
                              KindName(*v), "String"));
        }
        return defaultValue;
    }
    const auto& text = v->get_ref<const std::string&>();
    if (text.empty()) {
        if (throwException)
            throw std::runtime_error(FormatLenient("Date string for '{0}' is empty or null", key));
        return defaultValue;
    }
    const System::DateTime date = KVTUtil::DateFromMonthDayYearString(text);
    if (date == System::DateTime::MinValue()) {
        if (throwException) {
            throw std::runtime_error(
                FormatLenient("Date string not in correct format for key '{0}'", key));
        }
        return defaultValue;
    }
    return date;
}

std::vector<std::int32_t> Reader::TryGetListOfInt(
    std::string_view key, bool throwException,
    const std::vector<std::int32_t>* defaultValue) const {
    std::vector<std::int64_t> fallback;
    if (defaultValue != nullptr && !throwException)
        fallback.assign(defaultValue->begin(), defaultValue->end());
    const auto wide = TryGetList<std::int64_t>(key, throwException, std::move(fallback));
    std::vector<std::int32_t> out;
    out.reserve(wide.size());
    for (std::int64_t v : wide)
        out.push_back(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))));
    return out;
}

std::vector<Reader> Reader::TryGetListOfDictionary(std::string_view key,
                                                   bool throwException) const {
    std::vector<Reader> out;
    const Value* list = FindList(key, throwException);
    if (list == nullptr) return out;
    for (const Value& element : *list) {
        if (!element.is_object()) {
            if (throwException) {
                throw std::runtime_error(
                    FormatLenient("List for '{0}' has an item of an incorrect type", key));
            }
            return {};
        }
        out.emplace_back(objectDictionary, &element);
    }
    return out;
}

}  // namespace KVT::Common
