#pragma once
// Typed reads of a room message's decoded body. A field of another type, or
// an integer that does not fit the width the message declares, marks the
// reader failed, and so does a required field that is absent; the value read
// is then the default, never a truncated number. An optional field that is
// absent reads as its default. Messages check `ok` in their validity test.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TBX::Online::Network {

using TBXOnlineJson = nlohmann::ordered_json;

class TBXOnlineNetworkFieldReader {
public:
    explicit TBXOnlineNetworkFieldReader(const TBXOnlineJson& body) : body_(body) {}

    bool ok = true;

    // True when the body holds the field and it is not null.
    bool Has(const char* name) const;
    const TBXOnlineJson* Get(const char* name) const;

    enum class Need { Optional, Required };

    std::int32_t Int(const char* name, std::int32_t fallback = 0, Need need = Need::Optional);
    std::int64_t Long(const char* name, std::int64_t fallback = 0);
    std::string String(const char* name);
    bool Bool(const char* name);
    std::vector<std::int32_t> IntArray(const char* name);
    // The field's object, or none when absent; a field that is not an object
    // fails the reader. A required field that is absent fails it too.
    const TBXOnlineJson* Object(const char* name, Need need = Need::Optional);
    const TBXOnlineJson* Array(const char* name, Need need = Need::Optional);

    // The same checks on a value already found (array entries).
    static bool ToInt(const TBXOnlineJson& value, std::int32_t& out);
    static bool ToLong(const TBXOnlineJson& value, std::int64_t& out);

private:
    const TBXOnlineJson& body_;
};

}  // namespace TBX::Online::Network
