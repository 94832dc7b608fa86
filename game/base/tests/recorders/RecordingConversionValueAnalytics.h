#pragma once
#include <utility>
#include <vector>

#include "game/base/services/KVTConversionValueAnalytics.h"

namespace KVT::Testing {

class RecordingConversionValueAnalytics : public Common::KVTConversionValueAnalytics {
public:
    void LogConversionEvent(Common::KVTConversionEventType type, std::int32_t count) override {
        events.emplace_back(type, count);
    }
    std::vector<std::pair<Common::KVTConversionEventType, std::int32_t>> events;
};

}  // namespace KVT::Testing
