#pragma once
// The analytics manager's identifiers as the device helpers read them (the
// support summary, the crash reporter's keys, the placeholders of survey and
// promotion links, the attribution links): the event service's user and
// session ids, whether that service is on, and the advertising id. Registers
// itself as the helpers' analytics identity while it lives.
#include <optional>
#include <string>

#include "foundations/engine_bound/KVTIAnalyticsIdentity.h"

namespace KVT::Analytics {

class KVTAnalyticsManager;

class KVTAnalyticsManagerIdentity : public Common::KVTIAnalyticsIdentity {
public:
    explicit KVTAnalyticsManagerIdentity(const KVTAnalyticsManager& analytics);
    ~KVTAnalyticsManagerIdentity() override;
    KVTAnalyticsManagerIdentity(const KVTAnalyticsManagerIdentity&) = delete;
    KVTAnalyticsManagerIdentity& operator=(const KVTAnalyticsManagerIdentity&) = delete;

    std::optional<std::string> GetTreasureDataUUID() const override;
    std::optional<std::string> GetTreasureDataSessionID() const override;
    bool IsTreasureDataEnabled() const override;
    // Empty until the platform has given one.
    std::string advertisingID() const override;
    bool advertisingTrackingLimited() const override;

private:
    const KVTAnalyticsManager& analytics_;
};

}  // namespace KVT::Analytics
