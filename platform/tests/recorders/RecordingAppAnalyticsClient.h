/*
 * Stores the arguments of each call in public vectors, one per kind of call, and counts resets. A
 * test reads them directly; order is kept within a vector but not between two of them.
 */
#pragma once
// An app-analytics client that keeps what it is given, for tests.
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/KVTIAppAnalyticsClient.h"

namespace KVT::Platform {

class RecordingAppAnalyticsClient : public KVTIAppAnalyticsClient {
public:
    struct Event {
        std::string name;
        // Tells a null parameter list from an empty one, since `parameters` is empty in both
        // cases.
        bool hasParameters = false;
        std::vector<KVTAppAnalyticsParameter> parameters;
    };
    void SetAnalyticsCollectionEnabled(bool enabled) override { collection.push_back(enabled); }
    void SetConsent(bool granted) override { consent.push_back(granted); }
    void LogEvent(std::string_view name,
                  const std::vector<KVTAppAnalyticsParameter>* parameters) override {
        // The name is only a view and the list is the caller's, so both are copied to outlive the
        // call.
        events.push_back({std::string(name), parameters != nullptr,
                          parameters ? *parameters : std::vector<KVTAppAnalyticsParameter>{}});
    }
    void GetInstanceIdAsync(std::function<void(std::optional<std::string>)> callback) override {
        // Answers on the caller's thread, before this call returns.
        if (callback) callback(instanceId);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        userProperties.emplace_back(std::string(name), std::string(value));
    }
    void ResetAnalyticsData() override { ++resets; }

    std::vector<Event> events;
    std::vector<bool> collection, consent;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::optional<std::string> instanceId = "instance-1";
    int resets = 0;
};

}  // namespace KVT::Platform
