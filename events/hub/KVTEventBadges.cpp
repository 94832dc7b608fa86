/*
 * Turns a std::exception thrown while attaching a badge into one log line, "what: message", so the
 * caller carries on without the badge.
 */
#include "events/hub/KVTEventBadges.h"

#include <exception>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "ui/framework/badges/KVTBadge.h"

namespace KVT::Events::UI {

void AttachEventBadge(Engine::Object& target, std::string_view what) {
    try {
        KVT::UI::KVTBadge::Attach(&target);
    } catch (const std::exception& e) {
        Common::KVTLogger::LogError(std::string(what) + ": " + e.what());
    }
}

}  // namespace KVT::Events::UI
