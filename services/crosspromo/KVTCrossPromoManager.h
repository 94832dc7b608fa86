#pragma once
// The cross-promotion of the maker's other apps. Index of this class:
//   configuration and cache  (KVTCrossPromoManager.cpp): lifecycle, the
//     configuration request from the ad param "CpxEndpointUrl", the file
//     "xpromo/xpromoconfig.json" used only while its MD5 matches, resume
//     rules, saved keys and the hard-coded tracking links;
//   spots (KVTCrossPromoManagerSpots.cpp): the tray and results promotion
//     lists, tag assignment, orderings, impressions, clicks and badges;
//   get-X (KVTCrossPromoManagerGetX.cpp): the dated popups and the seen list.
// Every request is a GET through the REST layer with the application token,
// 60 seconds of time-out; trackers are sent and forgotten.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/images/KVTWebImageCache.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/services/KVTICrossPromoManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/crosspromo/KVTCrossPromoAttributionTracker.h"
#include "services/crosspromo/KVTCrossPromoBuildContext.h"
#include "services/crosspromo/KVTCrossPromoGetXData.h"
#include "services/crosspromo/KVTCrossPromoJsonConfig.h"
#include "services/crosspromo/KVTCrossPromoManagerServices.h"
#include "services/crosspromo/KVTCrossPromoSpotData.h"

namespace KVT::Common {
class KVTRESTResponse;
class KVTWebImageTransfers;
}  // namespace KVT::Common
namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::CrossPromotion {

class KVTCrossPromoButton;

class KVTCrossPromoManager : public Common::KVTSingletonManagerBehaviour<KVTCrossPromoManager>,
                             public Common::KVTICrossPromoManager {
public:
    using SpotPtr = std::shared_ptr<KVTCrossPromoSpotData>;
    using GetXPtr = std::shared_ptr<KVTCrossPromoGetXData>;

    enum class LoadConfigTypes : int { Burst = 1, TrayResults = 2, All = 3 };

    static constexpr const char* CROSS_PROMO_DIRECTORY = "xpromo";
    static constexpr const char* CROSS_PROMO_IMAGES_DIRECTORY = "images";
    static constexpr const char* CROSS_PROMO_CONFIG_FILE = "xpromoconfig.json";
    static constexpr const char* ADPARAM_ENDPOINT_URL = "CpxEndpointUrl";
    static constexpr const char* ADPARAM_USE_CPX_FOR_TRAY = "CpxTrayResults";
    static constexpr const char* ADPARAMS_USE_ANIMATED_PROMOS = "CpxAnimatedPromos";
    static constexpr int NUM_MINS_BETWEEN_ATTEMPTS = 10;
    static constexpr int NUM_HOURS_BETWEEN_SUCCESS = 12;
    static constexpr int REQUEST_TIME_OUT_SECONDS = 60;
    // A configuration reply longer than this is refused before it is stored.
    static constexpr std::size_t MAX_CONFIG_BYTES = 1u << 20;

    static constexpr const char* KEY_LAST_USED_BADGE_ID = "LastUsedBadgeID";
    static constexpr const char* KEY_CONFIG_MD5 = "QVCrossPromoConfigMD5";
    static constexpr const char* PREFS_SEEN_GETX = "SeenGetXPromos";
    static constexpr const char* KEY_LAST_USED_RESULTS_ID = "LastUsedResultsID";
    static constexpr const char* KEY_RESULT_PROMO_INDEX = "ResultPromoIndex";
    static constexpr const char* KEY_CACHED_ENDPOINT = "CrossPromoCachedEndpoint";
    static constexpr const char* KEY_USE_CPX_TRAY = "UseCPXTray";
    static constexpr const char* KEY_USE_ANIMATED_PROMOS = "UseAnimatedPromos";
    static constexpr const char* IMAGE_CACHE_PREFIX = "CROSS_PROMO_IMAGE_CACHE";

    static constexpr const char* RESULT_CROSS_PROMO_SPOT_TAG_CONTAINS = "result";
    static constexpr const char* MID_SESSION_TRAY_VARIATION_FEATURE_FLAG_NAME = "promotionordering";
    static constexpr const char* TRACKER_PARAMETER_PROMOTION_IDS = "promotionIds";
    static constexpr const char* TRACKER_PARAMETER_CREATIVE_IDS = "creativeIds";
    static constexpr const char* UNKNOWN_APP_ANALYTIC_DESCRIPTION = "Unknown";
    static constexpr float CLICK_ACTION_COOLDOWN_TIMER = 3.0f;

    static constexpr char SEEN_GET_X_SEPARATOR = '\x02';
    static constexpr std::size_t MAX_SEEN_X_HISTORY = 30;

    // The orderings of one tray, walked round by its openings.
    struct CrossPromoTrayVariationConfig {
        std::vector<std::shared_ptr<CrossPromoTrayPromotionOrdering>> promoOrderings;
        std::int32_t currentIndex = 0;
        bool isValid() const { return !promoOrderings.empty(); }
        bool hasMultipleVariations() const { return promoOrderings.size() > 1; }
        std::shared_ptr<CrossPromoTrayPromotionOrdering> GetNextOrdering();
        std::int32_t IndexOf(const CrossPromoTrayPromotionOrdering* ordering) const;
    };

    // `transfers` carries the image cache's downloads; both must outlive the manager.
    KVTCrossPromoManager(KVTCrossPromoManagerServices services,
                         Common::KVTWebImageTransfers& transfers);
    ~KVTCrossPromoManager() override;
    // The registered manager (both of its singleton bases name the same object).
    static KVTCrossPromoManager* instance() {
        return Common::KVTSingletonManagerBehaviour<KVTCrossPromoManager>::instance();
    }

    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    // The engine's pause notification (paused true) and resume (false).
    void OnApplicationPause(bool paused);

    bool IsInternetConnected() const;
    bool ShouldUseAnimatedPromos() const;
    // Fills "[QVID]", "[appLanguage]", "[deviceOsVersion]" and "[GAID]" with
    // encoded values and sends the link; nothing offline or for an empty link.
    void TryPopulateAndSendHardcodedQVXLink(const std::string& trackingUrl) override;

    // --- spots ---
    bool IsCrossPromoAdReady(const std::string& tag) const override;
    void PopulateCrossPromoButton(KVTCrossPromoButton& button);
    void ReloadCrossPromoAd(const std::string& tag) override;
    void CrossPromoSpotImpression(const std::string& tag) override;
    void CrossPromoAdClick(const std::string& tag);
    void OnTrayWillOpen(bool trayIsForResultsScreen) override;
    bool ShouldTrayResetScrollPositionOnOpen(bool trayIsForResults) const;
    void TrayOpenImpression();
    void ResultsTrayOpenImpression();
    std::int32_t GetNumberOfHighPriorityPromos() const { return numHighPriorityPromos; }
    bool ShouldBadgeCrossPromoTray() const override;
    void ClearCrossPromoBadge() override;
    bool midSessionTrayVariationFeatureEnabled() const;
    bool toolbarTrayIsUsingVariations() const;
    bool resultsTrayIsUsingVariations() const;
    float resultsScreenTrayMinAspectRatioPhone() const override {
        return resultsScreenTrayMinAspectRatioPhoneValue;
    }
    bool useAlternateResultScreenUIForCrossPromoTray() const override {
        return useAlternateResultScreenUIForCrossPromoTrayValue;
    }
    static bool IsAdTagForResultsPromo(const std::string& tag);

    // --- get-X ---
    bool DisplayGetXPromotionForDate(System::DateTime date) override;
    bool IsCpxBurstEnabled() const override { return cpxBurstConfigured; }
    void MarkGetXPromoAsSeen(const KVTCrossPromoGetXData* promo);

    // --- install attribution (no caller in this game) ---
    void TrackCrossPromoAttribution(const std::string& origin, const std::string& eventToSend,
                                    const KVTCrossPromoGetXData& promo);
    void TrackCrossPromoAttribution(const std::string& origin, const std::string& eventToSend,
                                    const KVTCrossPromoSpotData& promo);
    void TrackCrossPromoAttribution(const std::string& origin, const std::string& eventToSend,
                                    const KVTCrossPromoPlayMenuButtonPromo& promo);

    // The time-out of every request (a test shortens it).
    int requestTimeOutSeconds = REQUEST_TIME_OUT_SECONDS;

    // Scene-set values.
    std::vector<std::string> crossPromoAdTags;
    bool midSessionTrayVariationSupported = false;
    bool resultsScreenTrayEnabled = false;
    float resultsScreenTrayMinAspectRatioPhoneValue = 1.75f;
    bool useAlternateResultScreenUIForCrossPromoTrayValue = false;
    bool shouldTrackCrossPromoInstalls = false;
    bool animatedPromosSupported = false;
    // The material laid over a video creative (a resource path; none by default).
    std::string animatedPromoMaskMaterial;
    // The number-puzzle app's titles and the ad param (and stored key) of
    // the alternative-title switch.
    KVTCrossPromoAlternativeTitle numberPuzzleTitle;
    std::string alternativeTitleSwitchKey = "CpxAlternativeTitles";

    Common::KVTEvent<> CrossPromoImagesCachedEvent;

    // State, readable for tests and the trays.
    Common::KVTWebImageCache& crossPromoImageCache() { return *crossPromoImageCache_; }
    const std::filesystem::path& cpxConfigFilepath() const { return cpxConfigFilepath_; }
    const std::string& qvCrossPromoConfigMD5() const { return qvCrossPromoConfigMD5_; }
    const std::optional<CrossPromoJsonConfigObject>& loadedConfigData() const {
        return loadedConfigData_;
    }
    std::string cachedEndpointUrl() const { return cachedEndpointUrl_; }
    bool cachedUseCPXForTray() const { return cachedUseCPXForTray_; }
    bool alternativeTitleSwitch() const { return alternativeTitleSwitch_; }
    std::optional<System::DateTime> lastAttemptedSync() const { return lastAttemptedSync_; }
    std::optional<System::DateTime> lastSuccessfulSync() const { return lastSuccessfulSync_; }
    bool clickActionLock() const { return clickActionLock_; }
    const std::vector<SpotPtr>& trayPromos() const { return trayPromos_; }
    const std::vector<SpotPtr>& unusedTrayPromos() const { return unusedTrayPromos_; }
    const std::vector<SpotPtr>& resultPromos() const { return resultPromos_; }
    const std::map<std::string, SpotPtr>& qvxAssignedPromos() const { return qvxAssignedPromos_; }
    std::int32_t currentResultPromoIndex() const { return currentResultPromoIndex_; }
    const std::vector<GetXPtr>& activeGetX() const { return activeGetX_; }
    const std::vector<std::string>& seenGetXOrdered() const { return seenGetXOrdered_; }
    KVTCrossPromoAttributionTracker* attributionTracker() const {
        return attributionTracker_.get();
    }
    std::shared_ptr<Engine::Texture> crossPromoImage(const std::string& tag) const;
    // The URL of the next configuration request (placeholders filled).
    std::string ReplaceEndpointQueryParameters(const std::string& templateUrl,
                                               const std::string& validationId) const;

    // The seen get-X ids as stored, and read back (empty parts dropped).
    std::string GetSeenGetXPromoSerializeString() const;
    static std::vector<std::string> ParseSeenGetXPromoSerializeString(const std::string& text);

private:
    void HandleAdParamsReady();
    void HandleAdvertisingIDReady();
    void DownloadCacheNextCpxConfig();
    void HandleConfigReply(const Common::KVTRESTResponse& response);
    void LoadLocalCpxConfig(LoadConfigTypes types);
    KVTCrossPromoBuildContext BuildContext(bool withCache);
    void SendTracker(const std::string& url);
    void DeleteLocalConfigurationAndCache();

    // spots
    void InitializeCpxTrayResultsFromConfig(const CrossPromoJsonConfigObject& config);
    void ParseTrayPromosFromConfig(const CrossPromoJsonConfigObject& config);
    void ParseResultPromosFromConfig(const CrossPromoJsonConfigObject& config);
    void HandleAllImagesCacheCompleted();
    void AssignQvxAdForTag(const std::string& tag);
    void ReassignAllQvxAdTags();
    bool IsAssigned(const KVTCrossPromoSpotData* promo) const;
    bool IsUsable(KVTCrossPromoSpotData& promo, bool requireCreativeCached);
    void SendTrayOpenTracker();
    void SendTrayPromotionOrderTracker(bool forResults);
    Platform::AnalyticsParameters GetCrossPromoTrayAnalyticParameters(bool forResults) const;
    void QueueInstallCheck(const std::string& origin, const std::string& toSend,
                           const KVTCrossPromoSpotData& promo);

    // get-X
    void InitializeCpxBurstFromConfig(const CrossPromoJsonConfigObject& config);
    // The active promotions: the valid ones among the configuration's, each
    // starting to cache its picture.
    void ParseActiveGetXFromConfig(const CrossPromoJsonConfigObject& config);
    // Keeps the active promotions for the next start's loading screen, when
    // the game asks for it; nothing is stored without a promotion.
    void AttemptToRecordConfiguredBurstsForLoadingScreenCPX();
    void FilterActiveGetXWithNextConfig(const CrossPromoJsonConfigObject& config);
    KVTCrossPromoGetXData* GetValidGetXPromoForDate(System::DateTime date);
    bool ShouldGetXPromoBeDisplayed(const KVTCrossPromoGetXData* promo,
                                    System::DateTime date) const;
    bool DisplayGetXPromo(const GetXPtr& promo);
    std::string GetXPromoTextReplace(const std::string& text) const;
    std::string WithCreativeId(const std::string& url,
                               const KVTCrossPromoCreativeData* creative) const;

    KVTCrossPromoManagerServices services_;
    std::unique_ptr<Common::KVTWebImageCache> crossPromoImageCache_;
    std::filesystem::path cpxConfigFilepath_;
    std::string qvCrossPromoConfigMD5_;
    std::optional<CrossPromoJsonConfigObject> loadedConfigData_;
    std::string cachedEndpointUrl_;
    bool cachedUseCPXForTray_ = false;
    bool cachedAnimatedPromosEnabled_ = false;
    bool alternativeTitleSwitch_ = true;
    bool receivedAdvertisingId_ = false;
    bool receivedAdParams_ = false;
    std::optional<System::DateTime> lastAttemptedSync_, lastSuccessfulSync_;
    std::unique_ptr<KVTCrossPromoAttributionTracker> attributionTracker_;

    std::map<std::string, SpotPtr> qvxAssignedPromos_;
    std::map<std::string, std::shared_ptr<Engine::Texture>> crossPromoImages_;
    std::vector<SpotPtr> trayPromos_, unusedTrayPromos_;
    std::int32_t numHighPriorityPromos = 0;
    std::vector<SpotPtr> resultPromos_, unusedResultPromos_;
    std::int32_t currentResultPromoIndex_ = 0;
    std::string lastResultsId_;
    std::string currentTrayBadgeId_, lastUsedTrayBadgeId_;
    std::string qvxCrossPromoTrayOpenTracker_, qvxPromotionOrderTrackerToolbar_,
        qvxPromotionOrderTrackerResults_;
    CrossPromoTrayVariationConfig toolbarCrossPromoTrayVariations_,
        resultsCrossPromoTrayVariations_;
    bool clickActionLock_ = false;
    std::shared_ptr<Timer::KVTCountdownTimer> clickLockTimer_;

    std::vector<GetXPtr> activeGetX_;
    std::vector<std::string> seenGetXOrdered_;
    bool cpxBurstConfigured = false;

    // Lets replies and cache callbacks that outlive the manager do nothing.
    std::shared_ptr<KVTCrossPromoManager*> alive_;
};

}  // namespace KVT::CrossPromotion
