#pragma once
// The attribution sink: starts the attribution client (at once, or seven
// seconds after the sinks start while the one-time user-id event has not
// been sent), gives it the maker's cross-app user id as customer user id,
// holds events until the client is started with that id (at most
// MAX_QUEUED_EVENTS: with the attribution bit off nothing is ever sent, so
// the oldest are dropped and counted), passes the install's conversion data
// to the analytics manager and turns deferred and direct deep links into
// links for the link router (only one deferred link of a first launch).
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/analytics/KVTIAttributionClient.h"
#include "platform/analytics/KVTIThirdPartyDataControl.h"

namespace KVT::Analytics {

// Registers itself as the attribution SDK's data control while it lives: a
// deletion of the player's data stops the client.
class KVTAppsFlyerManager : public Platform::KVTIAttributionListener,
                            public Platform::KVTIAttributionDataControl {
public:
    enum class UdlOutcome { Pending = 0, FoundWithDeepLink = 1, NoDeepLink = 2 };
    enum class OpenType { AppsFlyer_Deferred_GCD, AppsFlyer_Deferred_UDL, AppsFlyer_Direct };
    using DeepLinkParameters = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view APPSFLYER_STATUS = "af_status";
    static constexpr std::string_view APPSFLYER_FIRST_LAUNCH = "is_first_launch";
    static constexpr std::string_view APPSFLYER_NON_ORGANIC = "Non-organic";
    static constexpr std::string_view APPSFLYER_MEDIA_SOURCE = "media_source";
    static constexpr std::string_view APPSFLYER_CAMPAIGN = "campaign";
    static constexpr std::string_view APPSFLYER_DEEP_LINK_VALUE = "deep_link_value";
    static constexpr std::size_t MAX_QUEUED_EVENTS = 1000;

    explicit KVTAppsFlyerManager(Platform::KVTIAttributionClient* client = nullptr)
        : client_(client) {
        KVTIAttributionDataControl::SetInstance(this);
    }
    ~KVTAppsFlyerManager() override;
    KVTAppsFlyerManager(const KVTAppsFlyerManager&) = delete;
    KVTAppsFlyerManager& operator=(const KVTAppsFlyerManager&) = delete;

    void Initialize();
    void InitSDK();
    void SetCustomerIdAndStartSDK(std::string_view id);
    void SetAppsFlyerCustomerUserId(std::string_view id);
    void StartSDK();
    void StopSDK();
    void SendQueuedEvents();
    void LogEvent(std::string_view argEventName, const Platform::AnalyticsParameters* argEventData);
    std::string GetAppsFlyerId() const;
    // The delayed start's countdown (game time).
    void Update(float deltaSeconds);

    // The client's listener.
    void onConversionDataSuccess(const std::string& conversionData) override;
    virtual void OnConversionDataSuccess(const std::string& conversionData);
    void OnUnifiedDeepLinkReceived(const Platform::KVTAttributionDeepLink* deepLink) override;
    void ProcessDeepLink(OpenType openType, const DeepLinkParameters& parameters);
    static DeepLinkParameters GetDeeplinkParameters(const DeepLinkParameters& parameters);
    static std::optional<std::string> GetNonEmptyValue(const DeepLinkParameters& parameters,
                                                       std::string_view key);
    static std::string_view OpenTypeName(OpenType type);

    bool isInitialized() const { return isInitialized_; }
    bool isUserIdSet() const { return isUserIdSet_; }
    bool isStarted() const { return isStarted_; }
    // The data control.
    bool IsStarted() const override { return isStarted_; }
    bool IsStopped() const override { return isStopped_; }
    void Stop() override { StopSDK(); }
    UdlOutcome udlOutcome() const { return udlOutcome_; }
    std::size_t queuedEvents() const { return appsFlyerEventQueue_.size(); }
    std::size_t droppedEvents() const { return droppedEvents_; }
    bool isStartPending() const { return startTimer_.has_value(); }

    // Settings: the developer key (a build setting), the app-store id, the
    // session spacing, the custom link domains and the first start's delay.
    std::string devKey;
    std::string appStoreId;
    int minTimeBetweenSessions = 30;
    std::vector<std::string> oneLinkBrandDomains;
    float appsFlyerSDKStartDelay = 7.0f;
    // The maker's cross-app user id and whether ads are on (the ad library's).
    std::function<std::string()> crossAppUserId;
    std::function<bool()> adsEnabled;
    // Calls back once the ad library has the cross-app id (unset: never).
    std::function<void(std::function<void(std::string)>)> onCrossAppUserIdCached;
    std::function<bool()> ccpaHasUserOptedOut;

private:
    bool AttributionBitEnabled() const;
    bool CanSend() const;
    void Send(std::string_view name, const Platform::AnalyticsParameters& values);

    Platform::KVTIAttributionClient* client_;
    std::deque<std::pair<std::string, std::optional<Platform::AnalyticsParameters>>>
        appsFlyerEventQueue_;
    std::size_t droppedEvents_ = 0;
    std::optional<float> startTimer_;
    bool isInitialized_ = false;
    bool isUserIdSet_ = false;
    bool isStarted_ = false;
    bool isStopped_ = false;
    bool hasInitStarted_ = false;
    UdlOutcome udlOutcome_ = UdlOutcome::Pending;
    bool gcdAlreadyProcessed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace KVT::Analytics
