#pragma once
// What the device helpers use of the analytics manager: the identifiers of
// the event-collection service and of the platform's advertising id. The
// analytics manager registers itself; none registered means no analytics
// manager.
#include <optional>
#include <string>

#include "foundations/engine_bound/KVTNeighbourInstance.h"

namespace KVT::Common {

class KVTIAnalyticsIdentity : public KVTNeighbourInstance<KVTIAnalyticsIdentity> {
public:
    virtual ~KVTIAnalyticsIdentity() = default;
    // The event-collection service's user and session ids; none without it.
    virtual std::optional<std::string> GetTreasureDataUUID() const = 0;
    virtual std::optional<std::string> GetTreasureDataSessionID() const = 0;
    // Whether the event-collection service is among the enabled services.
    virtual bool IsTreasureDataEnabled() const = 0;
    // The platform advertising id as last received.
    virtual std::string advertisingID() const = 0;
    virtual bool advertisingTrackingLimited() const = 0;
};

}  // namespace KVT::Common
