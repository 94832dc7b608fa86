#pragma once
// An analytics manager that keeps every event it is given, for tests.
#include <vector>

#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Platform {

class RecordingAnalyticsManager : public KVTIAnalyticsManager {
public:
    struct Event {
        AnalyticsServices services;
        std::string name;
        AnalyticsParameters parameters;
    };

    void LogEvent(AnalyticsServices services, std::string_view eventName,
                  const AnalyticsParameters* parameters) override {
        events.push_back(
            {services, std::string(eventName), parameters ? *parameters : AnalyticsParameters{}});
    }

    std::vector<Event> events;
};

}  // namespace KVT::Platform
