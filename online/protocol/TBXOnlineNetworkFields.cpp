/*
 * Reads typed values out of one decoded JSON body and turns a missing or mistyped field into a
 * default. The typed reads look their field up through Get, check its JSON type and only then
 * convert it. A mismatch clears the shared `ok` flag, and no read sets it back, so a caller can
 * make all its reads in a row and test `ok` once at the end.
 */
#include "online/protocol/TBXOnlineNetworkFields.h"

#include <limits>

namespace TBX::Online::Network {

bool TBXOnlineNetworkFieldReader::Has(const char* name) const {
    return Get(name) != nullptr;
}

const TBXOnlineJson* TBXOnlineNetworkFieldReader::Get(const char* name) const {
    if (!body_.is_object()) return nullptr;
    // The pointer handed out refers into the body itself, so it holds only while the body lives
    // unchanged.
    const auto it = body_.find(name);
    if (it == body_.end() || it->is_null()) return nullptr;
    return &*it;
}

bool TBXOnlineNetworkFieldReader::ToLong(const TBXOnlineJson& value, std::int64_t& out) {
    // Unsigned values go first because is_number_integer is true for them too: 9223372036854775808
    // would pass that test and come out negative.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
        return true;
    }
    // Fractions, even 3.0, end here with strings and booleans; `out` is left as it was.
    return false;
}

bool TBXOnlineNetworkFieldReader::ToInt(const TBXOnlineJson& value, std::int32_t& out) {
    std::int64_t v = 0;
    if (!ToLong(value, v)) return false;
    // 2147483648 passes ToLong but is refused here, so it is never cut to a negative number.
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t TBXOnlineNetworkFieldReader::Int(const char* name, std::int32_t fallback, Need need) {
    const TBXOnlineJson* f = Get(name);
    if (!f) {
        if (need == Need::Required) ok = false;
        return fallback;
    }
    std::int32_t v = 0;
    if (!ToInt(*f, v)) {
        ok = false;
        return fallback;
    }
    return v;
}

std::int64_t TBXOnlineNetworkFieldReader::Long(const char* name, std::int64_t fallback) {
    const TBXOnlineJson* f = Get(name);
    if (!f) return fallback;
    std::int64_t v = 0;
    if (!ToLong(*f, v)) {
        ok = false;
        return fallback;
    }
    return v;
}

std::string TBXOnlineNetworkFieldReader::String(const char* name) {
    const TBXOnlineJson* f = Get(name);
    if (!f) return {};
    if (!f->is_string()) {
        ok = false;
        return {};
    }
    return f->get<std::string>();
}

bool TBXOnlineNetworkFieldReader::Bool(const char* name) {
    const TBXOnlineJson* f = Get(name);
    if (!f) return false;
    if (!f->is_boolean()) {
        ok = false;
        return false;
    }
    return f->get<bool>();
}

std::vector<std::int32_t> TBXOnlineNetworkFieldReader::IntArray(const char* name) {
    std::vector<std::int32_t> out;
    const TBXOnlineJson* f = Array(name);
    if (!f) return out;
    out.reserve(f->size());
    for (const auto& entry : *f) {
        std::int32_t v = 0;
        // One bad entry empties the whole list, so [1, 2, "x"] gives no entries rather than two.
        // An absent field gives an empty list as well; `ok` tells the two apart.
        if (!ToInt(entry, v)) {
            ok = false;
            return {};
        }
        out.push_back(v);
    }
    return out;
}

const TBXOnlineJson* TBXOnlineNetworkFieldReader::Object(const char* name, Need need) {
    const TBXOnlineJson* f = Get(name);
    if (!f) {
        if (need == Need::Required) ok = false;
        return nullptr;
    }
    if (!f->is_object()) {
        ok = false;
        return nullptr;
    }
    return f;
}

const TBXOnlineJson* TBXOnlineNetworkFieldReader::Array(const char* name, Need need) {
    const TBXOnlineJson* f = Get(name);
    if (!f) {
        if (need == Need::Required) ok = false;
        return nullptr;
    }
    if (!f->is_array()) {
        ok = false;
        return nullptr;
    }
    return f;
}

}  // namespace TBX::Online::Network
