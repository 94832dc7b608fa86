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
        // As given, for an event logged with typed values.
        TypedAnalyticsParameters typedParameters;
    };

    void LogEvent(AnalyticsServices services, std::string_view eventName,
                  const AnalyticsParameters* parameters) override {
        events.push_back({services,
                          std::string(eventName),
                          parameters ? *parameters : AnalyticsParameters{},
                          {}});
    }

    void LogEventWithTypedParameters(AnalyticsServices services, std::string_view eventName,
                                     const TypedAnalyticsParameters& parameters) override {
        events.push_back({services, std::string(eventName), AsText(parameters), parameters});
    }

    // Kept, not run: a test runs them when the services "start".
    void AddAllInitializedListener(std::function<void()> listener) override {
        initializedListeners.push_back(std::move(listener));
    }

    void SendExpensiveEventsImmediate() override { ++expensiveSends; }

    bool shouldSendFirebaseDealEvents() const override { return sendsFirebaseDealEvents; }
    bool sendsFirebaseDealEvents = false;

    std::vector<Event> events;
    int expensiveSends = 0;
    std::vector<std::function<void()>> initializedListeners;
};

}  // namespace KVT::Platform
