#pragma once
// Shared-preferences files of the desktop stand-in: one JSON file per name,
// "<folder>/<name>.json", holding an object whose every key maps to an object
// with one member that names the value's type:
//
//   { "UserDataRightsConsentEverAccepted": {"boolean": true},
//     "launches": {"int": 3}, "firstSeen": {"long": 1700000000000},
//     "volume": {"float": 0.5}, "nickname": {"string": "Ann"} }
//
// A missing file reads as empty. Names may hold only letters, digits, '.', '_'
// and '-' and may not start with '.', so no name can reach outside the folder
// (Android likewise refuses names with a path separator).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/android/KVTIAndroidSharedPreferences.h"

namespace KVT::Platform::Android {

class KVTDesktopSharedPreferences : public KVTIAndroidSharedPreferences {
public:
    using Value = std::variant<bool, std::int32_t, std::int64_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit KVTDesktopSharedPreferences(Values values) : values_(std::move(values)) {}

    bool contains(std::string_view key) const override;
    bool getBoolean(std::string_view key, bool defaultValue) const override;
    float getFloat(std::string_view key, float defaultValue) const override;
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override;
    std::int64_t getLong(std::string_view key, std::int64_t defaultValue) const override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;

    const Values& values() const { return values_; }

    // Whether `name` is allowed as a file name (see above).
    static bool IsValidName(std::string_view name);
    // The file of `name`; throws KVTAndroidException for a name that is not valid.
    static std::string PathFor(const std::string& folder, std::string_view name);
    // The values of the file; empty for a missing file. Throws
    // KVTAndroidException for a file that cannot be read or is malformed.
    static Values ReadFile(const std::string& path);
    // Writes the file whole (atomically); throws KVTAndroidException on failure.
    static void WriteFile(const std::string& path, const Values& values);

private:
    template <typename T>
    T Get(std::string_view key, T defaultValue, const char* typeName) const;

    Values values_;
};

}  // namespace KVT::Platform::Android
