#pragma once
// The desktop's attribution client: events sent while it is started become
// lines of the analytics log (sink "attribution"). Started, it answers as
// for an organic install (first launch or not, as it was made): conversion
// data {"af_status": "Organic", "is_first_launch": ...} and no deep link.
// A scripted deferred link (the configuration setting
// "AttributionDeferredLink") turns a first launch non-organic with that link
// as its "deep_link_value" and campaign, so the deferred-link path can be
// tried. Answers are delivered by Poll, on the frame after the start.
// With the privacy flags it sends nothing while collection is off and leaves
// the sharing ids out of an opted-out person's events.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/KVTIAttributionClient.h"

namespace KVT::Platform {

class KVTAnalyticsLog;
class KVTDesktopPrivacyFlags;

class KVTDesktopAttributionClient : public KVTIAttributionClient {
public:
    static constexpr std::string_view DEFERRED_LINK_SETTING = "AttributionDeferredLink";
    static constexpr std::string_view DEVICE_ID_KEY = "desktop_attribution_id";

    // `isFirstLaunch` is asked once, when the client is initialised: the app
    // starts it only after consent, and nothing of it is kept before then.
    KVTDesktopAttributionClient(KVTAnalyticsLog& log, std::function<bool()> isFirstLaunch,
                                std::optional<std::string> deferredLink = std::nullopt,
                                const KVTDesktopPrivacyFlags* privacy = nullptr);

    void InitSDK(std::string_view devKey, std::string_view appId,
                 KVTIAttributionListener* listener) override;
    void SetOneLinkCustomDomains(const std::vector<std::string>&) override {}
    void SetMinTimeBetweenSessions(int) override {}
    void SetSharingFilterForPartners(const std::vector<std::string>&) override {}
    void SetCustomerUserId(std::string_view id) override { customerUserId_ = std::string(id); }
    void StartSDK() override;
    void StopSDK() override;
    void SendEvent(std::string_view name,
                   const std::map<std::string, std::string, std::less<>>& values) override;
    std::string GetAppsFlyerId() override;
    // Delivers the answers of a start to the listener.
    void Poll();

    bool isStarted() const { return started_; }
    const std::string& customerUserId() const { return customerUserId_; }

private:
    KVTAnalyticsLog& log_;
    const KVTDesktopPrivacyFlags* privacy_;
    std::function<bool()> isFirstLaunch_;
    bool firstLaunch_ = false;
    std::optional<std::string> deferredLink_;
    KVTIAttributionListener* listener_ = nullptr;
    std::string customerUserId_;
    bool started_ = false;
    bool answered_ = false;
    bool answerDue_ = false;
};

}  // namespace KVT::Platform
