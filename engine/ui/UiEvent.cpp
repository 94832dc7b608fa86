#include "engine/ui/UiEvent.h"

#include <string>

#include "foundations/logging/KVTLogger.h"

namespace Engine::UI::Detail {

void ReportListenerException(std::string_view eventName) noexcept {
    try {
        KVT::Common::KVTLogger::LogCurrentException("UiEvent", std::string(eventName));
    } catch (...) {
        // Reporting failed (out of memory); the other listeners still run.
    }
}

}  // namespace Engine::UI::Detail
