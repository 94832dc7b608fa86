/*
 * Removes the sharing ids from a JSON object in place; only top-level keys are looked at, and
 * non-objects stay unchanged.
 */
#include "platform/analytics/KVTDesktopPrivacyFlags.h"

#include <string>

#include <nlohmann/json.hpp>

namespace KVT::Platform {

void KVTDesktopPrivacyFlags::FilterSharingIds(nlohmann::json& object) const {
    if (!sharingOptedOut() || !object.is_object()) return;
    for (std::string_view id : SHARING_IDS) object.erase(std::string(id));
}

}  // namespace KVT::Platform
