#pragma once
// Runs one manager callback for the game manager: an exception is logged
// (under the callback's name) and the caller goes on with the next one.
#include <string_view>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

template <typename F>
void Guarded(std::string_view name, F&& f) {
    try {
        f();
    } catch (...) {
        KVTLogger::LogCurrentException("ManagerCallbackFailed", name);
    }
}

}  // namespace KVT::Common
