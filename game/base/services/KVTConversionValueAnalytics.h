#pragma once
// The conversion events and the install's acquisition data (campaign and
// source) of the analytics manager. The manager registers as its instance.
#include <cstdint>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTConversionEventType.h"

namespace KVT::Common {

class KVTConversionValueAnalytics : public KVTSingletonBehaviour<KVTConversionValueAnalytics> {
public:
    virtual void LogConversionEvent(KVTConversionEventType type, std::int32_t count) = 0;
    std::string uaCampaign;
    std::string uaSource;

protected:
    KVTConversionValueAnalytics() = default;
};

}  // namespace KVT::Common
