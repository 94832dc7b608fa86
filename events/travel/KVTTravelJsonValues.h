/*
 * Parses a text once into a JSON object, after which the other functions each read one member of
 * it by key. A missing key or a member of the wrong JSON type gives the fallback with no log line;
 * only a text that fails to parse as an object is logged.
 */
#pragma once
// Reading the travel kinds' authored JSON: a document that must be an
// object, colours as "#RRGGBB" or "#RRGGBBAA", typed values with their
// defaults, and integer lists that keep the entries that are integers.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Travel::Json {

using Value = nlohmann::json;

inline std::optional<Value> ParseObject(const std::string& text, const char* what) {
    // With exceptions switched off by the last argument, malformed text comes back as a discarded
    // value, which the next test catches.
    Value j = Value::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Common::KVTLogger::LogError(std::string("Travel events: ") + what +
                                    " is not a JSON object");
        return std::nullopt;
    }
    return j;
}

// White for anything that is not such a colour.
inline Engine::Color HexColour(const Value& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return Engine::Color::White();
    const std::string s = it->get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Engine::Color::White();
    unsigned v[4] = {0, 0, 0, 255};
    // Each step reads one pair of digits after the '#': "#FF8000" gives 255, 128, 0 and leaves the
    // alpha at its preset 255.
    for (std::size_t i = 0; i + 1 < s.size() && i / 2 < 4; i += 2) {
        const std::string part = s.substr(i + 1, 2);
        char* end = nullptr;
        const unsigned long n = std::strtoul(part.c_str(), &end, 16);
        // Parsing stops at the first character that is no hex digit, so "1G" ends one short and
        // the whole colour is refused.
        if (end != part.c_str() + 2) return Engine::Color::White();
        v[i / 2] = static_cast<unsigned>(n);
    }
    return Engine::Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
}

template <typename T>
T Get(const Value& j, const char* key, T def) {
    const auto it = j.find(key);
    if (it == j.end()) return def;
    // Tested before the arithmetic branch because bool is an arithmetic type too.
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : def;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return it->is_number() ? it->get<T>() : def;
    } else {
        return it->is_string() ? it->get<T>() : def;
    }
}

inline std::vector<std::int32_t> IntList(const Value& j, const char* key,
                                         std::vector<std::int32_t> def) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return def;
    std::vector<std::int32_t> list;
    // An array without integers gives an empty list, not def; [1, 2.5, "x", 4] gives 1, 4.
    for (const auto& v : *it)
        if (v.is_number_integer()) list.push_back(v.get<std::int32_t>());
    return list;
}

}  // namespace KVT::Events::Travel::Json
