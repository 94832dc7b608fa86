#include "platform/android/KVTDesktopSharedPreferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/android/KVTAndroidException.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform::Android {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) {
    throw KVTAndroidException(what);
}

KVTDesktopSharedPreferences::Value ReadValue(const std::string& key, const json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        Fail("malformed shared preference \"" + key + "\"");
    }
    const auto member = entry.begin();
    const std::string& type = member.key();
    const json& v = member.value();
    if (type == "boolean" && v.is_boolean()) return v.get<bool>();
    if (type == "string" && v.is_string()) return v.get<std::string>();
    if (type == "float" && v.is_number()) return v.get<float>();
    if ((type == "int" || type == "long") && v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (type == "long") return n;
        if (n >= std::numeric_limits<std::int32_t>::min() &&
            n <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(n);
        }
    }
    Fail("malformed shared preference \"" + key + "\"");
}

json WriteValue(const KVTDesktopSharedPreferences::Value& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return {{"boolean", v}};
            if constexpr (std::is_same_v<T, std::int32_t>) return {{"int", v}};
            if constexpr (std::is_same_v<T, std::int64_t>) return {{"long", v}};
            if constexpr (std::is_same_v<T, float>) {
                // JSON has no infinities or NaN: refuse them rather than lose them.
                if (!std::isfinite(v)) Fail("a float shared preference must be finite");
                return {{"float", v}};
            }
            if constexpr (std::is_same_v<T, std::string>) return {{"string", v}};
        },
        value);
}

}  // namespace

template <typename T>
T KVTDesktopSharedPreferences::Get(std::string_view key, T defaultValue,
                                   const char* typeName) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    // What Android does when a getter meets a value of another type.
    throw KVTAndroidException("java.lang.ClassCastException: the value of \"" + std::string(key) +
                              "\" is not a " + typeName);
}

bool KVTDesktopSharedPreferences::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}
bool KVTDesktopSharedPreferences::getBoolean(std::string_view key, bool defaultValue) const {
    return Get<bool>(key, defaultValue, "boolean");
}
float KVTDesktopSharedPreferences::getFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue, "float");
}
std::int32_t KVTDesktopSharedPreferences::getInt(std::string_view key,
                                                 std::int32_t defaultValue) const {
    return Get<std::int32_t>(key, defaultValue, "int");
}
std::int64_t KVTDesktopSharedPreferences::getLong(std::string_view key,
                                                  std::int64_t defaultValue) const {
    return Get<std::int64_t>(key, defaultValue, "long");
}
std::string KVTDesktopSharedPreferences::getString(std::string_view key,
                                                   std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue), "string");
}

bool KVTDesktopSharedPreferences::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string KVTDesktopSharedPreferences::PathFor(const std::string& folder, std::string_view name) {
    if (!IsValidName(name)) {
        Fail("java.lang.IllegalArgumentException: shared preferences name \"" + std::string(name) +
             "\" is not a plain file name");
    }
    return (std::filesystem::path(folder) / (std::string(name) + ".json")).string();
}

KVTDesktopSharedPreferences::Values KVTDesktopSharedPreferences::ReadFile(const std::string& path) {
    std::string text;
    const KVTFileResult read = ReadWholeFile(path, text);
    if (read.error == KVTFileError::NotFound || read.error == KVTFileError::DirectoryNotFound) {
        return {};
    }
    if (!read.ok()) Fail("cannot read shared preferences (" + read.Describe() + ")");
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) Fail("malformed shared preferences file");
    Values values;
    for (const auto& [key, entry] : document.items()) values.emplace(key, ReadValue(key, entry));
    return values;
}

void KVTDesktopSharedPreferences::WriteFile(const std::string& path, const Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) document[key] = WriteValue(value);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const KVTFileResult written = WriteFileAtomically(
        path, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    if (!written.ok()) Fail("cannot write shared preferences (" + written.Describe() + ")");
}

}  // namespace KVT::Platform::Android
