#pragma once
// JSON values as the system reads them: objects keep the order of their keys.
// Parsing of outside text goes through ParseJsonSafely, which never throws and
// refuses documents nested deeper than MAX_JSON_DEPTH (deep nesting would make
// copying and destroying the value recurse without bound).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace KVT::Common {

using KVTJsonValue = nlohmann::ordered_json;

inline constexpr std::size_t MAX_JSON_DEPTH = 512;

// The parsed value, or none with `error` describing why (its position, never
// the text itself).
std::optional<KVTJsonValue> ParseJsonSafely(std::string_view text, std::string* error = nullptr);

}  // namespace KVT::Common
