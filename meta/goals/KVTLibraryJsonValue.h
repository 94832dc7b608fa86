#pragma once
// A member of a library file's JSON object, or the fallback when it is
// missing or of the wrong type (logged with the library's kind, "Goal" or
// "Achievement"): one bad value never stops the rest of a library loading.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Goals {

template <typename T>
T LibraryJsonValue(const nlohmann::json& j, const char* key, T fallback, std::string_view kind) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        Common::KVTLogger::LogWarningFormat(
            "{0} data: \"{1}\" has the wrong type; its default is used.", std::string(kind),
            std::string(key));
        return fallback;
    }
}

}  // namespace KVT::Goals
