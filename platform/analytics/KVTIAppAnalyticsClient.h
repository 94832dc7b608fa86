#pragma once
// The app-analytics client as its sink uses it: a collection switch, the four
// consent kinds, events with typed parameters, the instance id, user
// properties and the reset of the collected data. The desktop client writes to the analytics log;
// tests record.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace KVT::Platform {

// One parameter of the client: text (possibly none), a 64-bit integer or a double.
struct KVTAppAnalyticsParameter {
    std::string name;
    std::variant<std::optional<std::string>, std::int64_t, double> value;
    bool operator==(const KVTAppAnalyticsParameter&) const = default;
};

class KVTIAppAnalyticsClient {
public:
    virtual ~KVTIAppAnalyticsClient() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Ad storage, analytics storage, ad user data and ad personalisation,
    // all granted or all denied.
    virtual void SetConsent(bool granted) = 0;
    // None: an event without parameters.
    virtual void LogEvent(std::string_view name,
                          const std::vector<KVTAppAnalyticsParameter>* parameters) = 0;
    // The callback gets the id, or none when the request failed or was cancelled.
    virtual void GetInstanceIdAsync(std::function<void(std::optional<std::string>)> callback) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Forgets what was collected about the player (the instance id among it).
    virtual void ResetAnalyticsData() = 0;
};

}  // namespace KVT::Platform
