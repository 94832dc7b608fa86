/*
 * Answers identity questions by forwarding them to the analytics manager it was built with, and is
 * the shared instance from construction until destruction. It holds that manager by reference, so
 * the manager must outlive it.
 */
#include "services/analytics/KVTAnalyticsManagerIdentity.h"

#include <vector>

#include "services/analytics/KVTAnalyticsManager.h"

namespace KVT::Analytics {

KVTAnalyticsManagerIdentity::KVTAnalyticsManagerIdentity(const KVTAnalyticsManager& analytics)
    : analytics_(analytics) {
    SetInstance(this);
}

KVTAnalyticsManagerIdentity::~KVTAnalyticsManagerIdentity() {
    // The check keeps a dying object from unregistering another one that has since taken its place
    // as the shared instance.
    if (Instance() == this) SetInstance(nullptr);
}

std::optional<std::string> KVTAnalyticsManagerIdentity::GetTreasureDataUUID() const {
    return analytics_.GetTreasureDataUUID();
}

std::optional<std::string> KVTAnalyticsManagerIdentity::GetTreasureDataSessionID() const {
    return analytics_.GetTreasureDataSessionID();
}

bool KVTAnalyticsManagerIdentity::IsTreasureDataEnabled() const {
    const std::vector<AnalyticsServices> eventService{AnalyticsServices::TreasureData};
    return analytics_.AreAnalyticsServicesEnabled(&eventService);
}

std::string KVTAnalyticsManagerIdentity::advertisingID() const {
    return analytics_.advertisingID().value_or(std::string());
}

bool KVTAnalyticsManagerIdentity::advertisingTrackingLimited() const {
    return analytics_.advertisingTrackingLimited();
}

}  // namespace KVT::Analytics
