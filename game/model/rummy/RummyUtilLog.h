#pragma once
// The model's log: every Rummy model class reports through these. RummyUtil is
// a namespace so the model's utilities (log, shared random, meld finder, deep
// copies) can each sit in a file of their own.
#include <string_view>

#include "foundations/logging/KVTLogger.h"

namespace Rummy::Model::RummyUtil {

// Mutes LogError; false, and nothing sets it.
inline constexpr bool disableUtilLogs = false;

// Trace output of the model is compiled out: these do nothing.
template <typename... Args>
void Log(std::string_view, const Args&...) {}
inline void LogNotFormatted(std::string_view) {}
template <typename... Args>
void LogWarning(std::string_view, const Args&...) {}

// The app logger's formatted error ("{0}" placeholders), unless muted.
template <typename... Args>
void LogError(std::string_view message, const Args&... args) {
    if constexpr (disableUtilLogs) return;
    KVT::Common::KVTLogger::LogErrorFormat(message, args...);
}

// Always the app logger's formatted error, also reported as a non-fatal error.
template <typename... Args>
void LogErrorFormatAsException(std::string_view message, const Args&... args) {
    KVT::Common::KVTLogger::LogErrorFormatAsException(message, args...);
}

}  // namespace Rummy::Model::RummyUtil
