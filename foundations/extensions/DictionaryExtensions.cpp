/*
 * Defines the JSON overloads of the absence test and the text form here, so the header needs only
 * the library's forward declarations.
 */
#include "foundations/extensions/DictionaryExtensions.h"

#include <nlohmann/json.hpp>

namespace KVT::Extensions::DictionaryDetail {
namespace {
template <typename Json>
std::optional<std::string> JsonText(const Json& v) {
    if (v.is_null()) return std::nullopt;
    // Strings are taken out before dump(), which would wrap them in quotes and escape their
    // characters.
    if (v.is_string()) return v.template get<std::string>();
    return v.dump();
}
}  // namespace

bool IsAbsent(const nlohmann::json& v) {
    return v.is_null();
}
bool IsAbsent(const nlohmann::ordered_json& v) {
    return v.is_null();
}
std::optional<std::string> TextOf(const nlohmann::json& v) {
    return JsonText(v);
}
std::optional<std::string> TextOf(const nlohmann::ordered_json& v) {
    return JsonText(v);
}

}  // namespace KVT::Extensions::DictionaryDetail
