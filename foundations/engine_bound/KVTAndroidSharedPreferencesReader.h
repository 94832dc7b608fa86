#pragma once
// Reads one named shared-preferences file of the older native Android edition
// of the app, for one-time migrations. Each call obtains the file's
// preferences object from the plug-in and releases it when done, also when
// the call fails; a failure (such as a value of another type than the
// getter's) goes to the caller. Outside a device the file reads as empty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::DataMigration {

class KVTAndroidSharedPreferencesReader {
public:
    explicit KVTAndroidSharedPreferencesReader(std::string argSharedPrefsName)
        : sharedPrefsName(std::move(argSharedPrefsName)) {}

    bool Contains(std::string_view keyName) const;
    // Each getter gives its default when the file lacks the key.
    bool GetBool(std::string_view keyName, bool defaultValue) const;
    float GetFloat(std::string_view keyName, float defaultValue) const;
    std::int32_t GetInt(std::string_view keyName, std::int32_t defaultValue) const;
    std::int64_t GetLong(std::string_view keyName, std::int64_t defaultValue) const;
    std::string GetString(std::string_view keyName, std::string_view defaultValue) const;
    // Through the plug-in's sanitised read: none when the stored text cannot
    // be decoded, and none outside a device.
    std::optional<std::string> GetStringSanitized(std::string_view keyName,
                                                  std::string_view defaultValue) const;

    const std::string& name() const { return sharedPrefsName; }

private:
    std::string sharedPrefsName;
};

}  // namespace KVT::DataMigration
