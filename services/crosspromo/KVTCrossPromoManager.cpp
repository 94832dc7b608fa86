/*
 * Requests the promotion configuration, stores it with its MD5 and turns the stored copy into
 * active promotions. LoadMyData must run before DoFirstUpdate, since the saved endpoint decides
 * whether the stored file is used or wiped. A request goes out only once both the ad params and
 * the advertising id have been reported; its reply is parsed, written to disk and, when the tray
 * uses it, read back through LoadLocalCpxConfig. Resuming the app can repeat the request after a
 * delay. Callbacks hold a weak copy of alive_, so a late one finds the manager gone and does
 * nothing.
 */
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "services/crosspromo/KVTCrossPromoPicture.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "content/localization/KVTLocalization.h"
#include "foundations/engine_bound/KVTIAnalyticsIdentity.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/prefs/KVTFileIO.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::CrossPromotion {

namespace fs = std::filesystem;
using Common::KVTLogger;

namespace {

// Nearest integer, halves to the even neighbour.
long long RoundHalfEven(float v) {
    // nearbyint follows the current rounding mode, which by default sends halves to even: 2.5
    // gives 2 and 3.5 gives 4, where std::round would turn 2.5 into 3.
    return static_cast<long long>(std::nearbyint(static_cast<double>(v)));
}

std::string SizeText(Engine::Vector2 size) {
    // A size of 320 by 50.5 becomes "320x50".
    return std::to_string(RoundHalfEven(size.x)) + "x" + std::to_string(RoundHalfEven(size.y));
}

std::string ReadFile(const fs::path& file) {
    std::string text;
    // A failed read throws instead of returning an empty text, so LoadLocalCpxConfig can log the
    // cause; an empty result means the file had no content.
    if (const auto read = Platform::ReadWholeFile(file.string(), text); !read.ok())
        throw std::runtime_error("cannot read " + file.filename().string() + " (" +
                                 read.Describe() + ")");
    return text;
}

}  // namespace

std::shared_ptr<CrossPromoTrayPromotionOrdering>
KVTCrossPromoManager::CrossPromoTrayVariationConfig::GetNextOrdering() {
    if (promoOrderings.empty()) return nullptr;
    const auto count = static_cast<std::int32_t>(promoOrderings.size());
    // The second modulo keeps the slot in range for a negative index too: with 3 orderings, 4
    // gives slot 1 and -1 gives slot 2. currentIndex itself just counts on and is not wrapped.
    auto ordering =
        promoOrderings[static_cast<std::size_t>(((currentIndex % count) + count) % count)];
    ++currentIndex;
    return ordering;
}

// Compares addresses, not contents, so an equal copy of an ordering is not found; -1 means it is
// not in the list.
std::int32_t KVTCrossPromoManager::CrossPromoTrayVariationConfig::IndexOf(
    const CrossPromoTrayPromotionOrdering* ordering) const {
    for (std::size_t i = 0; i < promoOrderings.size(); ++i)
        if (promoOrderings[i].get() == ordering) return static_cast<std::int32_t>(i);
    return -1;
}

// alive_ owns a small cell that holds this. Callbacks keep weak references to the cell, and these
// expire when the manager's members are destroyed. The body reads services_ because the parameter
// has already been moved from.
KVTCrossPromoManager::KVTCrossPromoManager(KVTCrossPromoManagerServices services,
                                           Common::KVTWebImageTransfers& transfers)
    : services_(std::move(services)), alive_(std::make_shared<KVTCrossPromoManager*>(this)) {
    // The folders; failures here leave a cache that downloads nothing useful.
    const fs::path root =
        fs::path(services_.persistentDataPath.empty() ? Common::KVTUtil::GetPersistentDataPath()
                                                      : services_.persistentDataPath) /
        CROSS_PROMO_DIRECTORY;
    std::error_code ec;
    fs::create_directories(root, ec);
    crossPromoImageCache_ =
        std::make_unique<Common::KVTWebImageCache>(root / CROSS_PROMO_IMAGES_DIRECTORY, transfers);
    cpxConfigFilepath_ = root / CROSS_PROMO_CONFIG_FILE;
}

KVTCrossPromoManager::~KVTCrossPromoManager() {
    // The ad manager knows the callback by this pointer, so it is withdrawn with the same one used
    // in DoFirstUpdate.
    if (auto* ads = Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

// --- lifecycle ---

void KVTCrossPromoManager::DoFirstUpdate() {
    try {
        // Only the get-X part is built here, from the file of an earlier session and without
        // waiting for the network. The tray part is loaded in HandleConfigReply, once a request
        // has ended.
        LoadLocalCpxConfig(LoadConfigTypes::Burst);
    } catch (const std::exception&) {
        return;
    }
    // The lambdas capture the weak pointer and not this, because either signal may arrive after
    // the manager is destroyed.
    std::weak_ptr<KVTCrossPromoManager*> alive = alive_;
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTCrossPromoManager.HandleAdParamsReady", [alive] {
            if (auto self = alive.lock()) (*self)->HandleAdParamsReady();
        });
    if (services_.whenAdvertisingIdFetched)
        services_.whenAdvertisingIdFetched([alive] {
            if (auto self = alive.lock()) (*self)->HandleAdvertisingIDReady();
        });
}

void KVTCrossPromoManager::DoUpdate(Common::KVTTimeVals timeVals) {
    // The tracker is null unless install tracking was switched on when LoadMyData ran.
    if (attributionTracker_) attributionTracker_->CheckForInstalls(timeVals);
}

void KVTCrossPromoManager::LoadMyData(Common::KVTIStorageReader& reader) {
    lastUsedTrayBadgeId_ = reader.GetString(KEY_LAST_USED_BADGE_ID, "").value_or("");
    qvCrossPromoConfigMD5_ = reader.GetString(KEY_CONFIG_MD5, "").value_or("");
    seenGetXOrdered_ =
        ParseSeenGetXPromoSerializeString(reader.GetString(PREFS_SEEN_GETX, "").value_or(""));
    lastResultsId_ = reader.GetString(KEY_LAST_USED_RESULTS_ID, "").value_or("");
    currentResultPromoIndex_ = reader.GetInt(KEY_RESULT_PROMO_INDEX, 0);
    cachedEndpointUrl_ = reader.GetString(KEY_CACHED_ENDPOINT, "").value_or("");
    cachedUseCPXForTray_ = reader.GetBool(KEY_USE_CPX_TRAY, false);
    cachedAnimatedPromosEnabled_ = reader.GetBool(KEY_USE_ANIMATED_PROMOS, false);
    // The default is the present value, so a missing key leaves the switch as it was.
    alternativeTitleSwitch_ = reader.GetBool(alternativeTitleSwitchKey, alternativeTitleSwitch_);
    reader.LoadMyDataWithPrefix(*crossPromoImageCache_, IMAGE_CACHE_PREFIX);
    // The tracker restores its own state from the reader, so shouldTrackCrossPromoInstalls must be
    // set before loading; setting it afterwards creates no tracker.
    if (shouldTrackCrossPromoInstalls)
        attributionTracker_ = std::make_unique<KVTCrossPromoAttributionTracker>(reader);
}

// Keys and value types must stay in step with LoadMyData, the image cache prefix included, or a
// saved value is not found again at the next start.
void KVTCrossPromoManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetString(KEY_LAST_USED_BADGE_ID, lastUsedTrayBadgeId_);
    writer.SetString(KEY_CONFIG_MD5, qvCrossPromoConfigMD5_);
    writer.SetString(PREFS_SEEN_GETX, GetSeenGetXPromoSerializeString());
    writer.SetString(KEY_LAST_USED_RESULTS_ID, lastResultsId_);
    writer.SetInt(KEY_RESULT_PROMO_INDEX, currentResultPromoIndex_);
    writer.SetString(KEY_CACHED_ENDPOINT, cachedEndpointUrl_);
    writer.SetBool(KEY_USE_CPX_TRAY, cachedUseCPXForTray_);
    writer.SetBool(KEY_USE_ANIMATED_PROMOS, cachedAnimatedPromosEnabled_);
    writer.SetBool(alternativeTitleSwitchKey, alternativeTitleSwitch_);
    writer.SaveMyDataWithPrefix(*crossPromoImageCache_, IMAGE_CACHE_PREFIX);
    if (attributionTracker_) attributionTracker_->SaveMyData(writer);
}

void KVTCrossPromoManager::OnApplicationPause(bool paused) {
    // Released on pause as well as on resume, so a click lock taken before leaving the app does
    // not outlast the switch.
    clickActionLock_ = false;
    if (paused || cachedEndpointUrl_.empty() || !IsInternetConnected()) return;
    const System::DateTime now = Common::KVTDateTime::Now();
    // After a success the wait is counted from that success: a resume 11 hours later does nothing,
    // one 13 hours later asks again. Until the first success, the wait is more than 10 minutes
    // from the last attempt. With no attempt yet, the first request is left to the two ready
    // signals.
    if (lastSuccessfulSync_) {
        if ((now - *lastSuccessfulSync_).TotalHours() > NUM_HOURS_BETWEEN_SUCCESS)
            DownloadCacheNextCpxConfig();
    } else if (lastAttemptedSync_ &&
               (now - *lastAttemptedSync_).TotalMinutes() > NUM_MINS_BETWEEN_ATTEMPTS) {
        DownloadCacheNextCpxConfig();
    }
}

bool KVTCrossPromoManager::IsInternetConnected() const {
    return Common::KVTUtil::IsInternetAvailable();
}

bool KVTCrossPromoManager::ShouldUseAnimatedPromos() const {
    // Video creatives play only in iOS builds; this build is the Android one.
    const bool isIOSBuild =
        services_.buildPlaysVideoCreatives && services_.buildPlaysVideoCreatives();
    return animatedPromosSupported && isIOSBuild && cachedAnimatedPromosEnabled_;
}

KVTCrossPromoBuildContext KVTCrossPromoManager::BuildContext(bool withCache) {
    // The context borrows raw pointers to the cache and to numberPuzzleTitle, both owned by this
    // manager, so it must not be kept longer than the manager.
    KVTCrossPromoBuildContext context;
    context.cache = withCache ? crossPromoImageCache_.get() : nullptr;
    context.useAnimatedPromos = ShouldUseAnimatedPromos();
    if (alternativeTitleSwitch_ && Common::KVTUtil::IsCountryJapan())
        context.alternativeTitle = &numberPuzzleTitle;
    return context;
}

// --- the configuration request ---

void KVTCrossPromoManager::HandleAdParamsReady() {
    const auto* ads = Common::KVTIAdManager::instance();
    if (!ads) return;
    // These values replace the stored ones and are written by SaveMyData, so the next start can
    // work with them before new ad params arrive.
    cachedEndpointUrl_ = ads->GetAdParamString(ADPARAM_ENDPOINT_URL, "");
    cachedUseCPXForTray_ = ads->GetAdParamBool(ADPARAM_USE_CPX_FOR_TRAY, false);
    cachedAnimatedPromosEnabled_ = ads->GetAdParamBool(ADPARAMS_USE_ANIMATED_PROMOS, false);
    alternativeTitleSwitch_ =
        ads->GetAdParamBool(alternativeTitleSwitchKey, alternativeTitleSwitch_);
    receivedAdParams_ = true;
    DownloadCacheNextCpxConfig();
}

void KVTCrossPromoManager::HandleAdvertisingIDReady() {
    receivedAdvertisingId_ = true;
    DownloadCacheNextCpxConfig();
}

std::string KVTCrossPromoManager::ReplaceEndpointQueryParameters(
    const std::string& templateUrl, const std::string& validationId) const {
    std::string url = templateUrl;
    Common::KVTUtil::ReplaceStringBuilderDataParameters(url);
    ReplaceAllText(url, "[configValidationId]", Common::UrlEncode(validationId));
    const auto* identity = Common::KVTIAnalyticsIdentity::Instance();
    const bool limited = identity && identity->advertisingTrackingLimited();
    ReplaceAllText(url, "[latEnabled]", Common::UrlEncode(limited ? "True" : "False"));
    auto* ads = Common::KVTIAdManager::instance();
    const std::string qvxId = ads ? ads->GetQVXID() : std::string();
    // Without an id the whole query pair goes, not just its value:
    // "?a=1&qvGlobalId=[qvGlobalId]&b=2" becomes "?a=1&b=2". The match includes the "&", so the
    // pair must not be the first parameter.
    if (qvxId.empty())
        ReplaceAllText(url, "&qvGlobalId=[qvGlobalId]", "");
    else
        ReplaceAllText(url, "[qvGlobalId]", qvxId);
    const auto size = [](const std::function<Engine::Vector2()>& f) {
        return SizeText(f ? f() : Engine::Vector2{});
    };
    ReplaceAllText(url, "[burstImageSize]", size(services_.getXImagePixelSize));
    ReplaceAllText(url, "[trayImageSize]", size(services_.trayImagePixelSize));
    ReplaceAllText(url, "[resultsImageSize]", size(services_.resultsImagePixelSize));
    return url;
}

void KVTCrossPromoManager::DownloadCacheNextCpxConfig() {
    // The two ready signals may come in either order; the first one stops here and the second one
    // sends the request.
    if (!receivedAdvertisingId_ || !receivedAdParams_ || cachedEndpointUrl_.empty()) return;
    // Stamped before the URL is built, so an attempt that fails while building it also counts
    // towards the retry delay.
    lastAttemptedSync_ = Common::KVTDateTime::Now();
    std::string url;
    try {
        // The id of the loaded configuration tells the server what the app already holds; it is
        // empty when none has been loaded in this session.
        url = ReplaceEndpointQueryParameters(
            cachedEndpointUrl_, loadedConfigData_ ? loadedConfigData_->validationId : "");
    } catch (const std::exception&) {
        return;
    }
    std::weak_ptr<KVTCrossPromoManager*> alive = alive_;
    Common::KVTNetworkingManager::ExecuteAsyncQuorvantRESTRequest(
        Common::KVTRESTMethod::GET, url, "",
        [alive](const Common::KVTRESTResponse& response) {
            if (auto self = alive.lock()) (*self)->HandleConfigReply(response);
        },
        {}, requestTimeOutSeconds,
        Common::KVTIdentityServiceEnvironment::DefaultForBuildEnvironment);
}

// Runs for failed requests too: those skip the storing step but still reach the tray load and the
// image clean-up at the end.
void KVTCrossPromoManager::HandleConfigReply(const Common::KVTRESTResponse& response) {
    if (response.responseStatus == Common::KVTResponseStatus::Completed) {
        // No content counts as a successful sync: the stored file and its MD5 stay as they are,
        // and the 12-hour wait starts again.
        if (response.statusCode == Common::KVTHttpStatusCode::NoContent) {
            lastSuccessfulSync_ = Common::KVTDateTime::Now();
        } else {
            try {
                std::string reason;
                std::optional<CrossPromoJsonConfigObject> next;
                // The limit is 1,048,576 bytes; a reply of exactly that size is still parsed.
                if (response.content.size() > MAX_CONFIG_BYTES)
                    reason =
                        "the reply is larger than " + std::to_string(MAX_CONFIG_BYTES) + " bytes";
                else
                    next = CrossPromoJsonConfigObject::Parse(response.content, &reason);
                if (!next) {
                    KVTLogger::LogErrorFormat(
                        "KVTCrossPromoManager - the downloaded configuration was refused and the "
                        "stored one kept. Reason: {0}",
                        reason);
                } else {
                    // Written only after parsing succeeded, so a refused reply never replaces a
                    // usable file. The raw reply is stored, not a re-serialized form, and
                    // LoadLocalCpxConfig parses it again.
                    if (!Platform::WriteFileAtomically(cpxConfigFilepath_.string(),
                                                       response.content)
                             .ok())
                        throw std::runtime_error("cannot write the configuration");
                    // Taken from the file just written, since LoadLocalCpxConfig compares against
                    // the file; with the old MD5 the new configuration would be ignored.
                    qvCrossPromoConfigMD5_ =
                        Common::KVTUtil::CalcMD5FromFile(cpxConfigFilepath_.string());
                    // Starts fetching the new popups' pictures early. The popups themselves are
                    // not built from this configuration here, as the load below covers the tray
                    // and results part; DoFirstUpdate builds them at the next start.
                    for (const GetXPromoJsonObject& g : next->getx)
                        if (g.present && !g.imageUrl.empty())
                            crossPromoImageCache_->CacheImage(g.imageUrl, 0, nullptr);
                    FilterActiveGetXWithNextConfig(*next);
                    lastSuccessfulSync_ = Common::KVTDateTime::Now();
                }
            } catch (const std::exception&) {
                // What was done stays; the rest of this step is skipped.
            }
        }
    }
    // Outside the success branch on purpose of order: the stored configuration fills the tray even
    // when the request failed, and a new one is already on disk by now.
    if (cachedUseCPXForTray_) LoadLocalCpxConfig(LoadConfigTypes::TrayResults);
    crossPromoImageCache_->DeleteUnusedImages();
}

void KVTCrossPromoManager::DeleteLocalConfigurationAndCache() {
    activeGetX_.clear();
    cpxBurstConfigured = false;
    seenGetXOrdered_.clear();
    // With an error code, a missing or locked file does not throw, and the image cache is still
    // emptied.
    std::error_code ec;
    fs::remove(cpxConfigFilepath_, ec);
    crossPromoImageCache_->DeleteAll();
}

void KVTCrossPromoManager::LoadLocalCpxConfig(LoadConfigTypes types) {
    // An empty endpoint means cross-promotion is off, so leftovers of an earlier configuration are
    // wiped, the seen list included.
    if (cachedEndpointUrl_.empty()) {
        DeleteLocalConfigurationAndCache();
        return;
    }
    try {
        std::error_code ec;
        if (!fs::is_regular_file(cpxConfigFilepath_, ec)) return;
        const std::string md5 = Common::KVTUtil::CalcMD5FromFile(cpxConfigFilepath_.string());
        // A mismatch means the file is not the one whose MD5 was recorded, for instance because it
        // was changed or cut short. It is skipped without a log entry, like a missing or empty
        // file.
        if (md5 != qvCrossPromoConfigMD5_) return;
        const std::string text = ReadFile(cpxConfigFilepath_);
        if (text.empty()) return;
        std::string reason;
        auto config = CrossPromoJsonConfigObject::Parse(text, &reason);
        if (!config) throw std::runtime_error(reason);
        // Replaced only after a successful parse, so a bad file leaves the earlier data in place.
        // Its validationId goes into the next request.
        loadedConfigData_ = std::move(config);
        // The enum values are bit flags: TrayResults is 2, so 2 & 1 is 0 and the burst part is
        // skipped, while All is 3 and runs both.
        const int parts = static_cast<int>(types);
        if (parts & static_cast<int>(LoadConfigTypes::Burst))
            InitializeCpxBurstFromConfig(*loadedConfigData_);
        if (parts & static_cast<int>(LoadConfigTypes::TrayResults))
            InitializeCpxTrayResultsFromConfig(*loadedConfigData_);
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat(
            "KVTCrossPromoManager.ValidateQVCrossPromoConfig - Validation of dynamic config "
            "failed. Reason: {0}",
            std::string(e.what()));
    }
}

// --- trackers ---

void KVTCrossPromoManager::SendTracker(const std::string& url) {
    if (url.empty()) return;
    // The null callback means the reply is ignored, so a failed tracker is neither reported nor
    // sent again.
    Common::KVTNetworkingManager::ExecuteAsyncQuorvantRESTRequest(
        Common::KVTRESTMethod::GET, url, "", nullptr, {}, requestTimeOutSeconds,
        Common::KVTIdentityServiceEnvironment::DefaultForBuildEnvironment);
}

void KVTCrossPromoManager::TryPopulateAndSendHardcodedQVXLink(const std::string& trackingUrl) {
    // An offline link is dropped, not queued for later.
    if (!IsInternetConnected() || trackingUrl.empty()) return;
    // Works on a copy, so the caller's template keeps its placeholders for the next use.
    std::string url = trackingUrl;
    if (auto* ads = Common::KVTIAdManager::instance())
        ReplaceAllText(url, "[QVID]", Common::UrlEncode(ads->GetQVXID()));
    ReplaceAllText(url, "[appLanguage]",
                   Common::UrlEncode(Content::KVTLocalization::currentLoadedLanguage()));
    ReplaceAllText(url, "[deviceOsVersion]",
                   Common::UrlEncode(Common::KVTUtil::GetDeviceOSVersion()));
    ReplaceAllText(url, "[GAID]", Common::UrlEncode(Common::KVTUtil::GetDeviceId()));
    SendTracker(url);
}

// The three overloads differ only in the promotion type and pass everything on to the tracker;
// without a tracker the call does nothing.
void KVTCrossPromoManager::TrackCrossPromoAttribution(const std::string& origin,
                                                      const std::string& toSend,
                                                      const KVTCrossPromoGetXData& promo) {
    if (attributionTracker_) attributionTracker_->QueueInstallCheck(origin, toSend, promo);
}
void KVTCrossPromoManager::TrackCrossPromoAttribution(const std::string& origin,
                                                      const std::string& toSend,
                                                      const KVTCrossPromoSpotData& promo) {
    if (attributionTracker_) attributionTracker_->QueueInstallCheck(origin, toSend, promo);
}
void KVTCrossPromoManager::TrackCrossPromoAttribution(
    const std::string& origin, const std::string& toSend,
    const KVTCrossPromoPlayMenuButtonPromo& promo) {
    if (attributionTracker_) attributionTracker_->QueueInstallCheck(origin, toSend, promo);
}

}  // namespace KVT::CrossPromotion
