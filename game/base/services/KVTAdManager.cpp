/*
 * Turns the text of ad parameters into typed values, matching spellings exactly, so "TRUE" gives
 * the caller's default.
 */
#include "game/base/services/KVTAdManager.h"

#include <charconv>

namespace KVT::Common {

bool KVTAdManager::GetAdParamBool(std::string_view key, bool defaultValue) const {
    auto v = GetAdParam(key);
    if (!v) return defaultValue;
    if (*v == "true" || *v == "True" || *v == "1") return true;
    if (*v == "false" || *v == "False" || *v == "0") return false;
    return defaultValue;
}

std::int32_t KVTAdManager::GetAdParamInt(std::string_view key, std::int32_t defaultValue) const {
    auto v = GetAdParam(key);
    if (!v) return defaultValue;
    std::int32_t out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The number must fill the whole text: "12" gives 12, while "12s", an empty text or a value
    // beyond 32 bits gives the default.
    return ec == std::errc() && p == v->data() + v->size() ? out : defaultValue;
}

}  // namespace KVT::Common
