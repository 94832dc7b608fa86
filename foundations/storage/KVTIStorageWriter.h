#pragma once
// Typed write access to stored values by text key, under the current key
// prefix. Each setter stores a value of the kind of the getter of the same name.
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTISaveable;

class KVTIStorageWriter {
public:
    virtual ~KVTIStorageWriter() = default;

    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetUInt(std::string_view key, std::uint32_t value) = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual void SetULong(std::string_view key, std::uint64_t value) = 0;
    // No text stores nothing: an earlier value under the key stays.
    virtual void SetString(std::string_view key, std::optional<std::string_view> value) = 0;
    virtual void SetDateTime(std::string_view key, System::DateTime value) = 0;
    // Lets the object save itself with `keyPrefix` added to the current prefix.
    virtual void SaveMyDataWithPrefix(KVTISaveable& objectToSave, std::string_view keyPrefix) = 0;
    virtual void AddKeyPrefix(std::string_view prefix) = 0;
    virtual void RemoveKeyPrefix(std::string_view prefix) = 0;
};

}  // namespace KVT::Common
