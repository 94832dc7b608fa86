#include "app/play/RummyPlayAnalytics.h"

#include "app/RummyGameManager.h"
#include "app/play/RummyLoadingScreen.h"
#include "app/play/RummyPlayDataCollection.h"
#include "content/assets/KVTLoadingScreenController.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/events/KVTDesktopQVESClient.h"
#include "platform/events/QVESManager.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/ads/KVTAdManager.h"
#include "services/privacy/KVTUserDataRightsFlags.h"

namespace Rummy::App {

namespace {

constexpr const char* kAttributionLaunchedKey = "desktop_attribution_launched";

// Whether the attribution client has answered on this machine before; asked
// when the client is initialised, after consent.
bool IsFirstAttributionLaunch() {
    auto& prefs = KVT::Platform::KVTEnginePreferences::Get();
    const bool first = !prefs.HasKey(kAttributionLaunchedKey);
    if (first) {
        prefs.SetInt(kAttributionLaunchedKey, 1);
        prefs.Save();
    }
    return first;
}

}  // namespace

RummyPlayAnalytics::RummyPlayAnalytics(const std::filesystem::path& dataFolder,
                                       RummyGameManager& manager, RummyLoadingScreen& loading,
                                       RummyPlayDataCollection& collection)
    : manager_(manager),
      privacy_(collection.flags()),
      log_(dataFolder / std::string(KVT::Platform::KVTAnalyticsLog::FILE_NAME)),
      appAnalyticsClient_(log_, &privacy_),
      attributionClient_(log_, &IsFirstAttributionLaunch,
                         KVT::Platform::KVTAppConfiguration::Current().GetString(
                             KVT::Platform::KVTDesktopAttributionClient::DEFERRED_LINK_SETTING),
                         &privacy_),
      crashClient_(std::make_shared<KVT::Platform::KVTDesktopCrashReportClient>(
          dataFolder / KVT::Platform::KVTDesktopCrashReportClient::FILE_NAME, &privacy_)),
      appAnalytics_(&appAnalyticsClient_),
      attribution_(&attributionClient_) {
    // The maker's event service writes its uploads to the same log.
    KVT::Platform::Events::QVESManager::instance().SetClientFactory([this] {
        return std::make_unique<KVT::Platform::Events::KVTDesktopQVESClient>(
            KVT::Platform::Events::KVTDesktopQVESClient::Environment{}, &log_, &privacy_);
    });
    // The California opt-out is known once the loading screen has decided
    // the designation; the clients have it before the game manager starts them.
    loading.WhenMainSceneLoads([&collection] { collection.ReadSharingOptOut(); });
    // The crash reports start with the app-services client the loading screen starts.
    loading.controller().onFirebaseInitialized = [client = crashClient_] {
        KVT::Platform::KVTFirebaseCrashlyticsHandler::OnFirebaseInitialized(client);
    };
    treasureData_.treasureDataAPIKey = "desktop";
    analytics_.treasureDataManager = &treasureData_;
    analytics_.firebaseAnalyticsManager = &appAnalytics_;
    analytics_.appsFlyerManager = &attribution_;
    analytics_.defaultTreasureDataDatabase = "rummy";
    analytics_.defaultTreasureDataTable = "events";
    analytics_.advertisingIdProvider = &advertisingIds_;
    analytics_.setUserProperty = [this](std::string_view name, std::string_view value) {
        appAnalyticsClient_.SetUserProperty(name, value);
    };
    // The ad library's cross-app id names the attribution client's customer;
    // the game manager's player data names the library's version and networks.
    attribution_.crossAppUserId = [] {
        auto* ads = KVT::Common::KVTIAdManager::instance();
        return ads ? ads->GetQVXID() : std::string();
    };
    // The sinks ask the California opt-out when they start.
    attribution_.ccpaHasUserOptedOut = [] {
        return KVT::Common::KVTUserDataRightsFlags::CCPA_HasUserOptedOut();
    };
    appAnalytics_.ccpaHasUserOptedOut = attribution_.ccpaHasUserOptedOut;
    attribution_.adsEnabled = [] {
        auto* ads = KVT::Common::KVTIAdManager::instance();
        return ads != nullptr && ads->AreAdsEnabled();
    };
    attribution_.onCrossAppUserIdCached = [](std::function<void(std::string)> callback) {
        if (auto* ads =
                dynamic_cast<KVT::Common::KVTAdManager*>(KVT::Common::KVTIAdManager::instance()))
            ads->onQVXIDCached.push_back(
                [callback = std::move(callback)](const std::string& id) { callback(id); });
    };
    manager_.adControlVersion = [] {
        auto* ads = KVT::Common::KVTIAdManager::instance();
        return ads ? ads->GetAdControlVersion() : std::string();
    };
    manager_.lastAdNetworks = [] {
        auto* ads = KVT::Common::KVTIAdManager::instance();
        return ads ? ads->GetLastAdNets() : std::string();
    };
    attribution_.appStoreId = manager_.GetAppStoreID();
    attribution_.devKey =
        KVT::Platform::KVTAppConfiguration::Current().GetString("AttributionDevKey").value_or("");
    analytics_.OnCreated();
    manager_.AttachAnalytics(analytics_);
}

RummyPlayAnalytics::~RummyPlayAnalytics() {
    manager_.DetachAnalytics();
    // The loading screen's controller is gone by now (it goes with its
    // screen); its listener holds only the crash client.
    // The event service's client writes what it holds before the log goes.
    auto& qves = KVT::Platform::Events::QVESManager::instance();
    qves.Reset();
    qves.SetClientFactory(nullptr);
    KVT::Platform::KVTFirebaseCrashlyticsHandler::SetClient(nullptr);
}

}  // namespace Rummy::App
