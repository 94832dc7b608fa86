/*
 * Runs downloadable table backgrounds over two sessions: a manifest fetched in one session is
 * written to disk and put to use by a later start. LoadMyData restores the endpoint, checksum and
 * id lists, and DoFirstUpdate then builds backgrounds and promotions from the file before it
 * listens for ad params, which may request a newer manifest. The image cache sits under all of
 * this, and a null cache means the feature is off. Background ids tie the parts together: the
 * downloaded list, the badge list and the promotion targets all hold them. Callbacks handed to the
 * network, the cache and message boxes go through alive_, so they may arrive late.
 */
#include "services/remoteconfig/dlc/KVTDynamicContentManager.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "content/images/KVTWebImageCache.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTIAnalyticsIdentity.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/prefs/KVTFileIO.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::DynamicContent {

namespace fs = std::filesystem;
using Common::KVTLogger;

namespace {

// These keys name values in the player's saved data. Renaming one makes the stored value
// unreachable, and LoadMyData then falls back to its default.
constexpr const char* KEY_ENDPOINT_URL = "dlc_last_endpoint_url";
constexpr const char* KEY_ENDPOINT_SECRET = "dlc_last_endpoint_secret";
constexpr const char* KEY_CONFIG_MD5 = "dlc_last_config_md5";
constexpr const char* KEY_REFRESH_TIME = "dlc_last_manifest_refresh_time";
constexpr const char* KEY_DOWNLOAD_COUNT = "dlc_download_count";
constexpr const char* KEY_MANIFEST_ID = "dlc_manifest_id";
constexpr const char* KEY_DISPLAYED_PROMOS = "dlc_displayed_promos";
constexpr const char* KEY_DOWNLOADED_BGS = "dlc_downloaded_bgs";
constexpr const char* KEY_NEW_BGS = "dlc_new_bgs";
constexpr const char* KEY_IMAGE_CACHE = "dlc_image_cache";
// Ends each promotion id in the saved string. An id that held this character itself would come
// back as two ids.
constexpr char PROMO_SEPARATOR = '\x02';

std::string ReadFile(const fs::path& file) {
    std::string text;
    // The failure becomes an exception so that LoadLocalManifest can handle it in the same catch
    // as a parse error. The message carries only the file name and not the full path.
    if (const auto read = Platform::ReadWholeFile(file.string(), text); !read.ok())
        throw std::runtime_error("cannot read " + file.filename().string() + " (" +
                                 read.Describe() + ")");
    return text;
}

// Written beside the file and renamed over it, so a half-written manifest
// never takes its place.
void WriteFileAtomically(const fs::path& file, const std::string& text) {
    if (const auto written = Platform::WriteFileAtomically(file.string(), text); !written.ok())
        throw std::runtime_error("cannot write " + file.filename().string() + " (" +
                                 written.Describe() + ")");
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" to "aa" in "ba" finds index 1, gives "baa", resumes at 3 and
    // stops. The searched text must not be empty, as an empty one is found at every position and
    // the loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Ids each followed by a space; a piece that is no integer is dropped.
std::vector<std::int32_t> ReadIds(const std::string& text) {
    std::vector<std::int32_t> ids;
    std::istringstream in(text);
    // Splitting on whitespace makes the trailing space harmless and gives an empty list for empty
    // text: "12 x 7 " yields 12 and 7. Order and duplicates are kept.
    for (std::string piece; in >> piece;)
        if (const auto id = Extensions::TryParseInt32(piece)) ids.push_back(*id);
    return ids;
}

double SteadySeconds() {
    // The start is fixed by the first call, which therefore answers about 0. A steady clock does
    // not jump when the device's time is changed.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// --- The creation step ---

KVTDynamicContentManager::KVTDynamicContentManager(const fs::path& persistentDataPath,
                                                   Common::KVTWebImageTransfers& transfers) {
    try {
        dlcFolder_ = persistentDataPath / dlcDirectoryName;
        const fs::path images = dlcFolder_ / dlcImageCacheDirectoryName;
        // Creates the parent folder as well, and folders that already exist are no failure, so
        // this runs unchanged on each start.
        fs::create_directories(images);
        imageCache_ = std::make_unique<Common::KVTWebImageCache>(images, transfers);
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat(
            "KVTDynamicContentManager - Unable to setup filesystem on device! Reason: {0}",
            std::string(e.what()));
        // A null cache is the mark of an absent feature: loading the manifest, handling a reply
        // and choosing a promotion all return early on it.
        imageCache_.reset();
        if (KVTIDownloadableContentManager::instance() == this)
            KVTIDownloadableContentManager::SetInstance(nullptr);
    }
}

KVTDynamicContentManager::~KVTDynamicContentManager() {
    // The callback registered in DoFirstUpdate captures a bare this and is not guarded by alive_,
    // so it has to be withdrawn before the manager goes.
    if (auto* ads = Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

KVTDynamicContentManager* KVTDynamicContentManager::instance() {
    return dynamic_cast<KVTDynamicContentManager*>(KVTIDownloadableContentManager::instance());
}

Common::KVTCustomizationOptions* KVTDynamicContentManager::CustomizationOptions() const {
    // A service that was supplied wins. Otherwise the game logic is asked, and callers must accept
    // null because the game manager or its logic may not exist yet.
    if (services.customizationOptions) return services.customizationOptions();
    auto* gm = Common::KVTGameManagerBase::instance();
    Common::KVTGameLogic* logic = gm ? gm->gameLogicBase() : nullptr;
    return logic ? logic->playCustomizationOptions.get() : nullptr;
}

std::int32_t KVTDynamicContentManager::CurrentBackgroundId() const {
    if (services.currentBackgroundId) return services.currentBackgroundId();
    auto* gm = Common::KVTGameManagerBase::instance();
    Common::KVTGameLogic* logic = gm ? gm->gameLogicBase() : nullptr;
    const auto* bg = logic ? logic->CurrentBackground() : nullptr;
    // 0 stands for no background, so callers need no separate test for a missing game.
    return bg ? bg->UniqueId() : 0;
}

double KVTDynamicContentManager::RealTimeSinceStart() const {
    return services.realTimeSinceStart ? services.realTimeSinceStart() : SteadySeconds();
}

// --- Lifecycle ---

void KVTDynamicContentManager::LoadMyData(Common::KVTIStorageReader& reader) {
    // A missing key reads as empty text, so a first start leaves the strings and lists empty. This
    // has to run before the local manifest is loaded, because the stored checksum decides whether
    // the file is accepted.
    const auto text = [&reader](const char* key) { return reader.GetString(key, "").value_or(""); };
    endpointUrl_ = text(KEY_ENDPOINT_URL);
    endpointSecret_ = text(KEY_ENDPOINT_SECRET);
    lastManifestMd5_ = text(KEY_CONFIG_MD5);
    lastManifestRefreshTime_ = reader.GetDateTime(KEY_REFRESH_TIME, System::DateTime());
    numberOfInitiatedDownloads_ = reader.GetUInt(KEY_DOWNLOAD_COUNT, 0);
    manifestAdParamId_ = text(KEY_MANIFEST_ID);
    seenPromos_.clear();
    std::istringstream promos(text(KEY_DISPLAYED_PROMOS));
    // Reads what SaveMyData wrote: "a" and "b" are stored as a, separator, b, separator, and the
    // last separator adds no empty entry.
    for (std::string id; std::getline(promos, id, PROMO_SEPARATOR);)
        if (!id.empty()) seenPromos_.push_back(id);
    downloadedBgIds_ = ReadIds(text(KEY_DOWNLOADED_BGS));
    newBgIds_ = ReadIds(text(KEY_NEW_BGS));
    if (imageCache_) reader.LoadMyDataWithPrefix(*imageCache_, KEY_IMAGE_CACHE);
}

void KVTDynamicContentManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetString(KEY_ENDPOINT_URL, endpointUrl_);
    writer.SetString(KEY_ENDPOINT_SECRET, endpointSecret_);
    writer.SetString(KEY_CONFIG_MD5, lastManifestMd5_);
    writer.SetDateTime(KEY_REFRESH_TIME, lastManifestRefreshTime_);
    writer.SetUInt(KEY_DOWNLOAD_COUNT, numberOfInitiatedDownloads_);
    writer.SetString(KEY_MANIFEST_ID, manifestAdParamId_);
    std::string promos;
    for (const auto& id : seenPromos_) promos += id + PROMO_SEPARATOR;
    writer.SetString(KEY_DISPLAYED_PROMOS, promos);
    writer.SetString(KEY_DOWNLOADED_BGS,
                     Common::KVTUtil::SerializeIntArrayToString(downloadedBgIds_));
    writer.SetString(KEY_NEW_BGS, Common::KVTUtil::SerializeIntArrayToString(newBgIds_));
    if (imageCache_) writer.SaveMyDataWithPrefix(*imageCache_, KEY_IMAGE_CACHE);
}

void KVTDynamicContentManager::DoFirstUpdate() {
    // GetBackgroundForId may already have loaded the manifest, and a second load would replace
    // definitions that are in use. Loading comes before the registration so that the stored
    // endpoint is acted on before new ad params can overwrite it.
    if (!localManifest_) LoadLocalManifest();
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTDynamicContentManager",
                                       [this] { HandleAdParamsReady(); });
}

void KVTDynamicContentManager::DoUpdate(Common::KVTTimeVals timeVals) {
    // Runs from the back so that erasing an entry shifts only entries already visited.
    for (std::size_t i = downloadingItems_.size(); i-- > 0;) {
        auto& item = downloadingItems_[i];
        // An entry leaves the list once its image no longer needs downloading. One that is neither
        // downloading nor complete, such as a failed download, stays and is updated again after a
        // retry.
        if (item->isDownloading())
            item->DoUpdate(timeVals);
        else if (!item->needsMainAssetDownload())
            downloadingItems_.erase(downloadingItems_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// --- The local manifest ---

void KVTDynamicContentManager::LoadLocalManifest() {
    try {
        // Tested before the cache check, so the disable value also clears the stored state when
        // there is no cache.
        if (endpointUrl_ == AD_PARAM_DISABLE_DYNAMIC_CONTENT_FLAG) {
            DisableSystem();
            return;
        }
        if (!imageCache_) return;
        const fs::path file = manifestPath();
        // Only the file this manager wrote is trusted. The MD5 is a checksum
        // against a changed, replaced or half-written file, not a signature:
        // anyone who can write the file can write the stored value too.
        const std::string md5 = Common::KVTUtil::CalcMD5FromFile(file.string());
        if (md5 != lastManifestMd5_) return;
        std::error_code ec;
        // The error_code form does not throw, so a start without a manifest file ends here quietly
        // and logs no error.
        if (!fs::is_regular_file(file, ec)) return;
        // Assigned only after reading and parsing succeed. An exception leaves localManifest_ and
        // the lists below as they were.
        localManifest_ = KVTDynamicContentJsonManifest::Parse(ReadFile(file));

        dynamicBackgrounds_.clear();
        for (const auto& entry : localManifest_->backgrounds) {
            auto definition = KVTDynamicContentBackgroundDefinition::CreateFromJson(
                entry, imageCache_.get(), [this] { return RealTimeSinceStart(); });
            if (!definition) continue;
            dynamicBackgrounds_.push_back(definition);
            // Only backgrounds the player downloaded earlier are marked as downloaded again. If
            // the image has since left the cache, the id is dropped and the background counts as
            // not downloaded, so the player can fetch it again.
            if (!Contains(downloadedBgIds_, definition->UniqueId())) continue;
            if (imageCache_->IsImageCached(definition->resourceName))
                definition->DownloadMainAsset();  // answered at once: counts as downloaded
            else
                std::erase(downloadedBgIds_, definition->UniqueId());
        }
        promos_.clear();
        for (const auto& entry : localManifest_->promotions)
            if (auto promo = KVTDynamicContentPromo::CreateFromJson(entry, imageCache_.get()))
                promos_.push_back(std::move(promo));

        // Comes after the backgrounds and promotions are built, because building them is what asks
        // the cache for their images. Cleaning up earlier would judge the images before those
        // requests.
        imageCache_->DeleteUnusedImages();
        // The backgrounds are offered only when the cache reports its downloads complete, not at
        // the end of this method.
        imageCache_->WaitForAllDownloadsToComplete(
            alive_.Guard([this] { HandleDownloadsCompleted(); }));
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat(
            "KVTDynamicContentManager - Unable to load local config. Reason: {0}",
            std::string(e.what()));
    }
}

// Filters at the time of the call, so a background that is inactive by then is not offered. It
// stays in dynamicBackgrounds_, where GetBackgroundForId can still find it.
void KVTDynamicContentManager::HandleDownloadsCompleted() {
    std::vector<std::shared_ptr<Common::KVTBackgroundDefinition>> offered;
    for (const auto& definition : dynamicBackgrounds_)
        if (definition->IsActive()) offered.push_back(definition);
    if (auto* options = CustomizationOptions()) options->AddDynamicBackgrounds(offered);
}

void KVTDynamicContentManager::DisableSystem() {
    try {
        if (imageCache_) imageCache_->DeleteAll();
        newBgIds_.clear();
        seenPromos_.clear();
        // Keeping the disable value as the endpoint makes each later load end here again, until
        // the ad params name another endpoint.
        endpointUrl_ = AD_PARAM_DISABLE_DYNAMIC_CONTENT_FLAG;
        endpointSecret_.clear();
        lastManifestMd5_.clear();
        std::error_code ec;
        // The error_code form ignores a file that is already gone. The downloaded ids and the
        // download count are left alone.
        fs::remove(manifestPath(), ec);
    } catch (const std::exception&) {
    }
}

// --- The manifest request ---

void KVTDynamicContentManager::HandleAdParamsReady() {
    auto* ads = Common::KVTIAdManager::instance();
    if (!ads) return;
    const std::string url = ads->GetAdParamString(AD_PARAM_DLC_MANIFEST_URL, "");
    const std::string secret = ads->GetAdParamString(AD_PARAM_DLC_MANIFEST_SECRET, "");
    const std::string refreshId = ads->GetAdParamString(AD_PARAM_DLC_MANIFEST_REFRESH_ID, "");
    // Ad params equal to the stored ones cost no request. After a failed request for a new refresh
    // id the stored id is still the old one, so the next call sees a difference and asks again.
    if (url == endpointUrl_ && secret == endpointSecret_ && refreshId == manifestAdParamId_) return;
    endpointUrl_ = url;
    endpointSecret_ = secret;
    // The refresh id is stored only once a manifest arrives; the disable
    // value takes effect at the next load of the local manifest.
    if (!url.empty() && url != AD_PARAM_DISABLE_DYNAMIC_CONTENT_FLAG)
        DownloadManifestForNextSession();
}

void KVTDynamicContentManager::DownloadManifestForNextSession() {
    const auto encode = [](const std::string& text) { return Common::UrlEncode(text); };
    const std::string deviceId =
        services.deviceId ? services.deviceId() : Common::KVTUtil::GetDeviceId();
    const std::string model =
        services.deviceModel ? services.deviceModel() : Common::KVTUtil::GetEngineDeviceModel();
    std::string tdId;
    if (services.eventCollectionUserId)
        tdId = services.eventCollectionUserId();
    else if (auto* identity = Common::KVTIAnalyticsIdentity::Instance())
        tdId = identity->GetTreasureDataUUID().value_or("");
    // "i", "m" and "td" are encoded here and once more by the REST layer
    // (and by the signature), as the endpoint expects.
    Common::KVTNetworkingManager::QueryDictionary query{
        {"v", "1"}, {"h", "0"}, {"i", encode(deviceId)}, {"m", encode(model)}, {"td", encode(tdId)},
    };
    // The server's checksum of the values in key order and the secret: it
    // tells a well-formed request, it authenticates nothing.
    const std::string signature = Common::KVTUtil::CalcServerSignatureFromDictionary(
        query, false, std::optional<std::string_view>(endpointSecret_));
    // Added after the signature is computed, so the signature covers the other five values and not
    // itself.
    query.emplace_back("signature", signature);
    // The token is replaced in a copy. endpointUrl_ keeps the text as the ad params gave it,
    // otherwise the comparison in HandleAdParamsReady would differ each time.
    const std::string url =
        ReplaceAll(endpointUrl_, CLIENT_VERSION_TOKEN, Common::KVTUtil::versionFull());
    Common::KVTNetworkingManager::ExecuteAsyncRESTRequest(
        Common::KVTRESTMethod::GET, url, "",
        alive_.Guard([this](const Common::KVTRESTResponse& response) {
            // An incomplete request changes nothing, neither the file nor the stored checksum and
            // refresh id.
            if (response.responseStatus != Common::KVTResponseStatus::Completed) return;
            HandleManifestReply(response.content);
        }),
        query, services.manifestTimeoutSeconds);
}

void KVTDynamicContentManager::HandleManifestReply(const std::string& body) {
    try {
        if (!imageCache_) return;
        // Parsed before anything is written, so a body that does not parse throws here and the
        // previous file stays in place with its matching checksum.
        const auto manifest = KVTDynamicContentJsonManifest::Parse(body);
        const fs::path file = manifestPath();
        WriteFileAtomically(file, body);
        // Computed from the file with the same function LoadLocalManifest uses, so the two values
        // can be compared. It reaches storage with the next SaveMyData; until then a restart finds
        // a file that does not match the stored value and skips it.
        lastManifestMd5_ = Common::KVTUtil::CalcMD5FromFile(file.string());
        lastManifestRefreshTime_ = Common::KVTDateTime::Now();
        if (auto* ads = Common::KVTIAdManager::instance())
            manifestAdParamId_ = ads->GetAdParamString(AD_PARAM_DLC_MANIFEST_REFRESH_ID, "");
        // The manifest in memory stays: the new one is read at the next start.
        manifest.CacheRequiredImages(*imageCache_, CurrentBackgroundId());
    } catch (const std::exception&) {
        // A reply that does not read changes nothing.
    }
}

// --- The game's and the picker's calls ---

std::shared_ptr<Common::KVTBackgroundDefinition> KVTDynamicContentManager::GetBackgroundForId(
    std::int32_t id) {
    try {
        // The game can ask for a background before DoFirstUpdate has run, so the manifest is
        // loaded on demand.
        if (!localManifest_ || dynamicBackgrounds_.empty()) LoadLocalManifest();
        if (!localManifest_) return nullptr;
        for (const auto& definition : dynamicBackgrounds_)
            if (definition->UniqueId() == id && !definition->needsMainAssetDownload())
                return definition;
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat(
            "KVTDynamicContentManager - Unable to load immediate background for id: {0} Reason: "
            "{1}",
            std::to_string(id), std::string(e.what()));
    }
    return nullptr;
}

void KVTDynamicContentManager::StartDownload(Common::KVTIDownloadableDefinition& definition) {
    // Without a reachability service the network is taken as reachable.
    if (services.isInternetReachable && !services.isInternetReachable()) {
        if (auto* ui = Common::KVTIUIManagerBase::instance())
            ui->ShowNetworkNotAvailableMessageBox(nullptr);
        return;
    }
    auto* background = dynamic_cast<KVTDynamicContentBackgroundDefinition*>(&definition);
    if (!background) return;
    // The list of running downloads holds shared pointers, so the owning pointer is looked up from
    // the plain reference. It is compared by address, not by id.
    const auto it = std::find_if(dynamicBackgrounds_.begin(), dynamicBackgrounds_.end(),
                                 [background](const auto& d) { return d.get() == background; });
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        // The number is read before it is raised below, so the first download reports 0 and the
        // sixth reports 5.
        const Platform::AnalyticsParameters parameters{
            {"backgrounddownloaded", std::to_string(background->UniqueId())},
            {"downloadnumber", std::to_string(numberOfInitiatedDownloads_)}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "BackgroundDownloaded",
                            &parameters);
    }
    background->downloadTimeoutSeconds = services.mainAssetTimeoutSeconds;
    background->DownloadMainAsset([this](KVTDynamicContentBackgroundDefinition& d, bool ok) {
        HandleMainAssetHasBeenCached(d, ok);
    });
    // A repeated pick of the same background must not list it twice, or DoUpdate would advance it
    // twice per frame.
    if (it != dynamicBackgrounds_.end() &&
        std::find(downloadingItems_.begin(), downloadingItems_.end(), *it) ==
            downloadingItems_.end())
        downloadingItems_.push_back(*it);
    ++numberOfInitiatedDownloads_;
    // Recorded when the download starts, not when it succeeds. LoadLocalManifest corrects this by
    // removing ids whose image is not in the cache.
    if (!Contains(downloadedBgIds_, background->UniqueId()))
        downloadedBgIds_.push_back(background->UniqueId());
}

void KVTDynamicContentManager::HandleMainAssetHasBeenCached(
    KVTDynamicContentBackgroundDefinition& definition, bool success) {
    // Success needs no message, and a failure is reported only while the picker is showing.
    // Without the service the picker counts as not showing.
    if (success || !services.isPickerShowing || !services.isPickerShowing()) return;
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (!ui) return;
    Common::KVTMessageBoxConfig box;
    box.title = "CUSTOMIZATION_DOWNLOAD_FAILED_TITLE";
    box.message = "CUSTOMIZATION_DOWNLOAD_FAILED_BODY";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
    // The button keeps the id and not the definition, which may have been replaced by the time the
    // player presses it. If no background has the id by then, nothing is raised.
    const std::int32_t id = definition.UniqueId();
    box.button1 = {"OK", alive_.Guard([this, id] {
                       for (const auto& d : dynamicBackgrounds_)
                           if (d->UniqueId() == id) d->RaiseDownloadProgress(1.0f);
                   }),
                   Common::KVTMessageBoxButton::ButtonColor::Blue};
    box.button2Hidden = true;
    ui->ShowMessageBox(std::move(box));
}

bool KVTDynamicContentManager::AttemptToShowDlcPromo() {
    if (!imageCache_) return false;
    const System::DateTime now = Common::KVTDateTime::Now();
    for (const auto& promo : promos_) {
        // Both ends of the period are included. A promotion skipped by this or a later test is not
        // recorded as seen, so it can still qualify in a later call.
        if (now < promo->minDate || now > promo->maxDate) continue;
        // Needed because all_of is true for an empty list, and ShowPromo takes the first target
        // without checking.
        if (promo->targetBackgroundIds.empty()) continue;
        if (std::find(seenPromos_.begin(), seenPromos_.end(), promo->promotionId) !=
            seenPromos_.end())
            continue;
        if (!imageCache_->IsImageCached(promo->popupImageUrl)) continue;
        // Each target must be in the manifest's backgrounds and active: with targets 4 and 7 and
        // only 4 offered, the promotion is skipped. Whether a main image is already downloaded
        // plays no part.
        const bool allOffered = std::all_of(
            promo->targetBackgroundIds.begin(), promo->targetBackgroundIds.end(),
            [this](std::int32_t id) {
                return std::any_of(
                    dynamicBackgrounds_.begin(), dynamicBackgrounds_.end(),
                    [id](const auto& d) { return d->UniqueId() == id && d->IsActive(); });
            });
        if (!allOffered) continue;
        std::string error;
        auto image =
            Engine::Texture::LoadFile(imageCache_->GetFilepathForUrl(promo->popupImageUrl), &error);
        seenPromos_.push_back(promo->promotionId);
        // Keeps the newest ten ids. The eleventh pushes out the oldest, and that promotion may
        // then qualify again.
        if (seenPromos_.size() > NUM_REMEMBERED_PROMOS) seenPromos_.erase(seenPromos_.begin());
        ShowPromo(*promo, std::move(image));
        return true;
    }
    return false;
}

void KVTDynamicContentManager::ShowPromo(const KVTDynamicContentPromo& promo,
                                         std::shared_ptr<Engine::Texture> image) {
    auto* ui = Common::KVTIUIManagerBase::instance();
    if (!ui) return;
    Common::KVTMessageBoxConfig box;
    box.title = promo.popupTitle;
    box.message = promo.popupBody;
    box.imageTexture = std::move(image);
    // Requires at least one target, which AttemptToShowDlcPromo has checked. The picker opens at
    // this first one.
    const std::int32_t firstTarget = promo.targetBackgroundIds.front();
    box.button2 = {"CUSTOMIZE", alive_.Guard([this, firstTarget] {
                       if (services.openBackgroundsPicker)
                           services.openBackgroundsPicker(firstTarget);
                   }),
                   Common::KVTMessageBoxButton::ButtonColor::Blue};
    // The badge setting and the targets are copied into the button, which may be pressed long
    // after the promo reference has ended.
    const bool badge = promo.badgeSettings;
    const auto targets = promo.targetBackgroundIds;
    box.button1 = {"MAYBE_LATER", alive_.Guard([this, badge, targets] {
                       if (!badge) return;
                       // Added before the event is triggered, so a listener that asks
                       // hasNewBackgrounds sees the new state. Ids already in the list are added
                       // again, which does no harm because the whole list is cleared at once.
                       newBgIds_.insert(newBgIds_.end(), targets.begin(), targets.end());
                       onNewItemsChanged.Trigger();
                   }),
                   Common::KVTMessageBoxButton::ButtonColor::Grey};
    ui->ShowMessageBox(std::move(box));
}

void KVTDynamicContentManager::HandleCustomizationPageWillBeViewed(PickerPage& picker,
                                                                   int customizationType) {
    if (newBgIds_.empty()) return;
    // On another page the badge only points to the backgrounds tab, and the ids stay until the
    // player opens that tab.
    if (customizationType != BACKGROUNDS_CUSTOMIZATION_TYPE) {
        picker.SetBadgeVisibleOnBackgroundsTab(true);
        return;
    }
    picker.SetBadgeVisibleOnBackgroundsTab(false);
    // The first id is read before the list is cleared, and the event follows the clearing so that
    // listeners find no new backgrounds left.
    picker.ScrollToItemWithId(newBgIds_.front());
    newBgIds_.clear();
    onNewItemsChanged.Trigger();
}

}  // namespace KVT::DynamicContent
