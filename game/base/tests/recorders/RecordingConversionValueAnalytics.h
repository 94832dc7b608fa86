/*
 * Collects logged conversion events in call order for a test to compare.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/services/KVTIConversionValueAnalytics.h"

namespace KVT::Testing {

class RecordingConversionValueAnalytics : public Common::KVTIConversionValueAnalytics {
public:
    void LogEvent(Common::KVTConversionEventType type, std::int32_t count) override {
        events.emplace_back(type, count);
    }
    void LogEventWithNameOverride(Common::KVTConversionEventType type, std::int32_t count,
                                  std::string_view name) override {
        // Both lists grow here but only events grows in LogEvent, so their indexes need not match:
        // one plain call followed by one named call leaves two events and one name.
        events.emplace_back(type, count);
        names.emplace_back(name);
    }
    std::vector<std::pair<Common::KVTConversionEventType, std::int32_t>> events;
    // The names given with the overriding calls, in order.
    std::vector<std::string> names;
};

}  // namespace KVT::Testing
