#pragma once
// The conversion values as the game logic feeds them: a counter of one kind
// reached a new lifetime value. The analytics manager's conversion logger
// registers as the instance; without one nothing is counted.
#include <cstdint>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTConversionEventType.h"

namespace KVT::Common {

class KVTIConversionValueAnalytics : public KVTSingletonBehaviour<KVTIConversionValueAnalytics> {
public:
    virtual void LogEvent(KVTConversionEventType type, std::int32_t value) = 0;
    // The milestone for the value under the given event name (the format's
    // name when it is empty), once per install like every milestone.
    virtual void LogEventWithNameOverride(KVTConversionEventType type, std::int32_t value,
                                          std::string_view eventName) = 0;

protected:
    KVTIConversionValueAnalytics() = default;
};

}  // namespace KVT::Common
