#pragma once
// The desktop's app-analytics client: ready at once; every event it is given
// while collection is on becomes a line of the analytics log (sink
// "app_analytics"). Its instance id is made once and kept in the engine
// preferences. With the privacy flags it writes nothing while collection is
// off and leaves the sharing ids out of an opted-out person's lines.
#include <string>

#include "platform/analytics/KVTIAppAnalyticsClient.h"

namespace KVT::Platform {

class KVTAnalyticsLog;
class KVTDesktopPrivacyFlags;

class KVTDesktopAppAnalyticsClient : public KVTIAppAnalyticsClient {
public:
    static constexpr std::string_view INSTANCE_ID_KEY = "desktop_app_analytics_instance_id";

    explicit KVTDesktopAppAnalyticsClient(KVTAnalyticsLog& log,
                                          const KVTDesktopPrivacyFlags* privacy = nullptr)
        : log_(log), privacy_(privacy) {}

    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void SetConsent(bool granted) override { consentGranted_ = granted; }
    void LogEvent(std::string_view name,
                  const std::vector<KVTAppAnalyticsParameter>* parameters) override;
    void GetInstanceIdAsync(std::function<void(std::optional<std::string>)> callback) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    // A new instance id is made at the next ask.
    void ResetAnalyticsData() override;

    bool collectionEnabled() const { return collectionEnabled_; }
    bool consentGranted() const { return consentGranted_; }

private:
    // Whether a line may be written now.
    bool MayWrite() const;

    KVTAnalyticsLog& log_;
    const KVTDesktopPrivacyFlags* privacy_;
    bool collectionEnabled_ = true;
    bool consentGranted_ = false;
};

}  // namespace KVT::Platform
