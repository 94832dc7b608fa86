#pragma once
// One named shared-preferences file as Android hands it out: typed values by
// key. A getter returns its default when the file lacks the key and throws
// KVTAndroidException when the key holds a value of another type.
#include <cstdint>
#include <string>
#include <string_view>

namespace KVT::Platform::Android {

class KVTIAndroidSharedPreferences {
public:
    virtual ~KVTIAndroidSharedPreferences() = default;

    virtual bool contains(std::string_view key) const = 0;
    virtual bool getBoolean(std::string_view key, bool defaultValue) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual std::int64_t getLong(std::string_view key, std::int64_t defaultValue) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace KVT::Platform::Android
