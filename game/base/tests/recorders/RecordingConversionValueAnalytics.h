#pragma once
#include <utility>
#include <vector>

#include "game/base/services/KVTIConversionValueAnalytics.h"

namespace KVT::Testing {

class RecordingConversionValueAnalytics : public Common::KVTIConversionValueAnalytics {
public:
    void LogEvent(Common::KVTConversionEventType type, std::int32_t count) override {
        events.emplace_back(type, count);
    }
    std::vector<std::pair<Common::KVTConversionEventType, std::int32_t>> events;
};

}  // namespace KVT::Testing
