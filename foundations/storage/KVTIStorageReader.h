#pragma once
// Typed read access to stored values by text key. Every read takes a default,
// returned when the key is absent; the current key prefix is put in front of
// every key, so one object's keys can nest inside another's.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTISaveable;

class KVTIStorageReader {
public:
    virtual ~KVTIStorageReader() = default;

    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue) const = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const = 0;
    virtual std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue) const = 0;
    // A stored entry without a value gives no text (not the default).
    virtual std::optional<std::string> GetString(std::string_view key,
                                                 std::optional<std::string> defaultValue) const = 0;
    virtual System::DateTime GetDateTime(std::string_view key,
                                         System::DateTime defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // Lets the object load itself with `keyPrefix` added to the current prefix.
    virtual void LoadMyDataWithPrefix(KVTISaveable& objectToLoad, std::string_view keyPrefix) = 0;
    virtual void AddKeyPrefix(std::string_view prefix) = 0;
    virtual void RemoveKeyPrefix(std::string_view prefix) = 0;
};

}  // namespace KVT::Common
