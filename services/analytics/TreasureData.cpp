#include "services/analytics/TreasureData.h"

#include "platform/events/QVESManager.h"

namespace Quorvant::TreasureDataAnalytics {

void TreasureData::InitializeApiKey(std::string_view) {
    if (!instance_) instance_ = std::make_unique<TreasureData>();
}

std::optional<std::string> TreasureData::GetGlobalSessionId() {
    // The event-service manager always exists in this app.
    return KVT::Platform::Events::QVESManager::instance().GetQVESSessionID();
}

}  // namespace Quorvant::TreasureDataAnalytics
