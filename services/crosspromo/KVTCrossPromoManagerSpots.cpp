// The spots of KVTCrossPromoManager: the toolbar tray and results promotion
// lists, the promotion of each tag, orderings, impressions, clicks, the tray
// trackers and the More Games badge.
#include <algorithm>

#include "content/assets/KVTFileAssetLoader.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/crosspromo/KVTCrossPromoButton.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "services/crosspromo/KVTCrossPromoOrdering.h"
#include "services/crosspromo/KVTCrossPromoPicture.h"
#include "services/rest/KVTNetworkingUtil.h"

namespace KVT::CrossPromotion {

using Platform::AnalyticsServices;

namespace {

// Keeps two ordered promotion lists, toolbar tray and results, and gives each ad tag a promotion
// and its loaded picture from the list its name points to. The config parsers fill the lists, and
// once the picture downloads are done HandleAllImagesCacheCompleted assigns all tags. Buttons,
// impressions, clicks and trackers then read qvxAssignedPromos_ and crossPromoImages_, which are
// filled and cleared together. Opening a tray may reorder its list and assign the tags anew.
// Callbacks that can arrive late go through the weak alive_ handle.
void Log(AnalyticsServices services, std::string_view name,
         const Platform::AnalyticsParameters& params) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(services, name, &params);
}

// Makes the comma lists for trackers and analytics: "12" and "7" become "12,7", and no parts give
// an empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += ',';
        out += p;
    }
    return out;
}

}  // namespace

// The tag's text alone decides whether it belongs to the results screen; every other tag counts as
// a toolbar one. The lists, trackers and event names below all depend on this split.
bool KVTCrossPromoManager::IsAdTagForResultsPromo(const std::string& tag) {
    return tag.find(RESULT_CROSS_PROMO_SPOT_TAG_CONTAINS) != std::string::npos;
}

std::shared_ptr<Engine::Texture> KVTCrossPromoManager::crossPromoImage(
    const std::string& tag) const {
    auto it = crossPromoImages_.find(tag);
    return it == crossPromoImages_.end() ? nullptr : it->second;
}

bool KVTCrossPromoManager::IsCrossPromoAdReady(const std::string& tag) const {
    return qvxAssignedPromos_.contains(tag) && crossPromoImage(tag) != nullptr;
}

void KVTCrossPromoManager::PopulateCrossPromoButton(KVTCrossPromoButton& button) {
    const std::string& tag = button.crossPromoTag;
    auto it = qvxAssignedPromos_.find(tag);
    auto image = crossPromoImage(tag);
    // A tag without promotion or picture leaves the button as it is. The picture is required even
    // for a creative, whose file is then shown in its place.
    if (it == qvxAssignedPromos_.end() || !image) return;
    const KVTCrossPromoSpotData& promo = *it->second;
    if (promo.creative)
        button.SetAnimatedImageAndTitle(promo.creative->imageCacheFilepath, promo.titleText,
                                        animatedPromoMaskMaterial);
    else
        button.SetImageAndTitle(image, promo.titleText);
}

void KVTCrossPromoManager::ReloadCrossPromoAd(const std::string& tag) {
    // Only a tag that is already filled gets a new promotion; an empty one stays empty until a
    // full assignment.
    if (IsCrossPromoAdReady(tag)) AssignQvxAdForTag(tag);
}

// --- loading the tray and results parts ---

void KVTCrossPromoManager::InitializeCpxTrayResultsFromConfig(
    const CrossPromoJsonConfigObject& config) {
    if (!cachedUseCPXForTray_) return;
    try {
        ParseTrayPromosFromConfig(config);
        ParseResultPromosFromConfig(config);
        std::weak_ptr<KVTCrossPromoManager*> alive = alive_;
        // Waits until after both parsers, because the callback assigns from the lists they fill.
        // The weak handle makes it do nothing if the manager is gone by then.
        crossPromoImageCache_->WaitForAllDownloadsToComplete([alive] {
            if (auto self = alive.lock()) (*self)->HandleAllImagesCacheCompleted();
        });
    } catch (const std::exception&) {
    }
}

void KVTCrossPromoManager::ParseTrayPromosFromConfig(const CrossPromoJsonConfigObject& config) {
    trayPromos_.clear();
    const auto& tray = config.tray;
    if (!tray.present || !tray.hasPromotions) return;
    currentTrayBadgeId_ = tray.badgeId;
    qvxCrossPromoTrayOpenTracker_ = tray.qvxTrayOpenTracker;
    qvxPromotionOrderTrackerToolbar_ = tray.qvxPromotionOrderTracker;
    const KVTCrossPromoBuildContext context = BuildContext(true);
    std::vector<SpotPtr> valid;
    for (const auto& p : tray.promotions) {
        auto spot = std::make_shared<KVTCrossPromoSpotData>(p, context);
        if (spot->isValid) valid.push_back(std::move(spot));
    }
    // Emptied before the loop appends, so orderings of an earlier config don't pile up.
    toolbarCrossPromoTrayVariations_ = {};
    for (const auto& o : tray.promotionOrderings)
        toolbarCrossPromoTrayVariations_.promoOrderings.push_back(
            std::make_shared<CrossPromoTrayPromotionOrdering>(o));
    // GetSortedPromoList: the promotions that keep their place, then those
    // whose installed app sends them to the back.
    unusedTrayPromos_.clear();
    // Two passes over the same list keep the config order inside each group. With A, B and C valid
    // and B going to the back, the tray becomes A, C, B, the high priority count is 2 and the
    // unused list holds B.
    for (const auto& p : valid)
        if (!GoesToBack(*p)) trayPromos_.push_back(p);
    // Must be counted between the two passes, while the list holds only the promotions that keep
    // their place.
    numHighPriorityPromos = static_cast<std::int32_t>(trayPromos_.size());
    for (const auto& p : valid)
        if (GoesToBack(*p)) {
            trayPromos_.push_back(p);
            // These promotions stay in the tray and can still be assigned; the second list names
            // them in the tray's analytics.
            unusedTrayPromos_.push_back(p);
        }
}

void KVTCrossPromoManager::ParseResultPromosFromConfig(const CrossPromoJsonConfigObject& config) {
    resultPromos_.clear();
    unusedResultPromos_.clear();
    const auto& results = config.resultscreen;
    if (!results.present || !results.hasPromotions) return;
    // A new reset id starts the rotation again at the first promotion. With the same id the index
    // is kept, so the rotation goes on where it was.
    if (results.resetIndexId != lastResultsId_) {
        currentResultPromoIndex_ = 0;
        lastResultsId_ = results.resetIndexId;
    }
    qvxPromotionOrderTrackerResults_ = results.qvxPromotionOrderTracker;
    const KVTCrossPromoBuildContext context = BuildContext(true);
    std::vector<SpotPtr> normal, installed;
    for (const auto& p : results.promotions) {
        auto spot = std::make_shared<KVTCrossPromoSpotData>(p, context);
        if (!spot->isValid) continue;
        (GoesToBack(*spot) ? installed : normal).push_back(std::move(spot));
    }
    // Installed apps are held back while there is anything else to show. Normal A and B with
    // installed C give A, B; with no normal promotion the list is just C.
    if (!normal.empty()) {
        resultPromos_ = std::move(normal);
        unusedResultPromos_ = std::move(installed);
    } else {
        resultPromos_ = std::move(installed);
    }
    // A results tray has room for the held back promotions too, so A, B becomes A, B, C. When the
    // installed ones already form the list, the unused list is empty and nothing is added twice.
    if (resultsScreenTrayEnabled)
        resultPromos_.insert(resultPromos_.end(), unusedResultPromos_.begin(),
                             unusedResultPromos_.end());
    resultsCrossPromoTrayVariations_ = {};
    for (const auto& o : results.promotionOrderings)
        resultsCrossPromoTrayVariations_.promoOrderings.push_back(
            std::make_shared<CrossPromoTrayPromotionOrdering>(o));
}

void KVTCrossPromoManager::HandleAllImagesCacheCompleted() {
    // Each tag that gets a promotion triggers CrossPromoAdReady on the way; the event below
    // follows once, after the last tag.
    for (const std::string& tag : crossPromoAdTags) AssignQvxAdForTag(tag);
    CrossPromoImagesCachedEvent.Trigger();
}

// --- assignment ---

bool KVTCrossPromoManager::IsAssigned(const KVTCrossPromoSpotData* promo) const {
    // Compares object addresses, not ids, so two config entries for the same app count as two
    // promotions.
    for (const auto& [tag, p] : qvxAssignedPromos_)
        if (p.get() == promo) return true;
    return false;
}

bool KVTCrossPromoManager::IsUsable(KVTCrossPromoSpotData& p, bool requireCreativeCached) {
    if (!p.isValid || !crossPromoImageCache_->IsImageCached(p.imageUrl)) return false;
    // The rotating results spot passes false and accepts a promotion whose creative is not cached
    // yet; the image itself is required in both cases.
    if (requireCreativeCached && p.creative &&
        !crossPromoImageCache_->IsImageCached(p.creative->url))
        return false;
    return true;
}

// Frees the tag, then looks for a promotion to put there. If none is usable the tag stays empty in
// both maps and no event is sent.
void KVTCrossPromoManager::AssignQvxAdForTag(const std::string& tag) {
    // The old promotion has to leave the map before the search, or IsAssigned would count it as
    // taken. Once freed it may be chosen again for the same tag.
    if (auto it = qvxAssignedPromos_.find(tag); it != qvxAssignedPromos_.end()) {
        it->second->UnloadResources();
        qvxAssignedPromos_.erase(it);
    }
    crossPromoImages_.erase(tag);
    SpotPtr chosen;
    std::shared_ptr<Engine::Texture> texture;
    // Takes the first promotion in list order that is on no other tag, is cached and really loads.
    // With A on another tag and B not cached, C is taken; a failed load just moves on to the next.
    const auto firstFree = [&](const std::vector<SpotPtr>& list) {
        for (const SpotPtr& p : list) {
            if (IsAssigned(p.get()) || !IsUsable(*p, true)) continue;
            if (auto t = p->LoadImageTexture()) {
                chosen = p;
                texture = std::move(t);
                return;
            }
        }
    };
    if (IsAdTagForResultsPromo(tag) && resultsScreenTrayEnabled) {
        currentResultPromoIndex_ = 0;
        firstFree(resultPromos_);
    } else if (IsAdTagForResultsPromo(tag)) {
        const auto count = static_cast<std::int32_t>(resultPromos_.size());
        // CrossPromoSpotImpression raises the index without a limit, so it can stand past the end
        // here, as it can after a shorter list was parsed.
        if (currentResultPromoIndex_ < 0 || currentResultPromoIndex_ >= count)
            currentResultPromoIndex_ = 0;
        // Goes once around the list from the current index: with three promotions and index 2 it
        // tries 2, 0 and 1. For an empty list the body is not entered, so there is no division by
        // zero.
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t at = (i + currentResultPromoIndex_) % count;
            const SpotPtr& p = resultPromos_[static_cast<std::size_t>(at)];
            if (!IsUsable(*p, false)) continue;
            if (auto t = p->LoadImageTexture()) {
                chosen = p;
                texture = std::move(t);
                // Stores the place actually used, so skipped promotions are passed over and the
                // next impression moves on from here.
                currentResultPromoIndex_ = at;
                break;
            }
        }
    } else {
        firstFree(trayPromos_);
    }
    if (!chosen) return;
    // Both maps are filled before the event, so a listener that calls PopulateCrossPromoButton
    // straight away finds promotion and picture.
    qvxAssignedPromos_[tag] = chosen;
    crossPromoImages_[tag] = std::move(texture);
    CrossPromoAdReady.Trigger(tag);
}

void KVTCrossPromoManager::ReassignAllQvxAdTags() {
    // One more reference on every assigned picture while the tags are
    // assigned again: a promotion that stays on (or moves to another tag)
    // takes its loaded picture instead of reading the file again; only the
    // pictures of newly assigned promotions are read.
    std::vector<std::unique_ptr<Assets::KVTFileLoadAsset>> held;
    held.reserve(qvxAssignedPromos_.size());
    for (auto& [tag, promo] : qvxAssignedPromos_) {
        // The extra handle is taken before the promotion lets go of its own, otherwise the last
        // reference could end between the two and the file would be read again.
        held.push_back(Assets::KVTFileAssetLoader::LoadTexture(promo->imageCacheFilepath));
        promo->UnloadResources();
    }
    // All tags are emptied before the first is assigned. If later tags still held their
    // promotions, IsAssigned would skip those and the new list order would not reach the first
    // tags.
    qvxAssignedPromos_.clear();
    crossPromoImages_.clear();
    for (const std::string& tag : crossPromoAdTags) AssignQvxAdForTag(tag);
    // Released last, when the promotions that were chosen again have their own references.
    for (auto& handle : held) UnloadCachedPicture(handle);
}

// --- orderings ---

bool KVTCrossPromoManager::midSessionTrayVariationFeatureEnabled() const {
    // Needs the supported flag and the feature's name somewhere in the cached endpoint address; an
    // empty address means off.
    return midSessionTrayVariationSupported && !cachedEndpointUrl_.empty() &&
           cachedEndpointUrl_.find(MID_SESSION_TRAY_VARIATION_FEATURE_FLAG_NAME) !=
               std::string::npos;
}
bool KVTCrossPromoManager::toolbarTrayIsUsingVariations() const {
    return midSessionTrayVariationFeatureEnabled() && toolbarCrossPromoTrayVariations_.isValid();
}
bool KVTCrossPromoManager::resultsTrayIsUsingVariations() const {
    return midSessionTrayVariationFeatureEnabled() && resultsCrossPromoTrayVariations_.isValid();
}

bool KVTCrossPromoManager::ShouldTrayResetScrollPositionOnOpen(bool forResults) const {
    return forResults ? resultsTrayIsUsingVariations() &&
                            resultsCrossPromoTrayVariations_.hasMultipleVariations()
                      : toolbarTrayIsUsingVariations() &&
                            toolbarCrossPromoTrayVariations_.hasMultipleVariations();
}

// Does nothing unless variations are in use for this tray and an ordering comes back. Otherwise
// the list and the assigned tags stay as they are.
void KVTCrossPromoManager::OnTrayWillOpen(bool forResults) {
    if (forResults ? !resultsTrayIsUsingVariations() : !toolbarTrayIsUsingVariations()) return;
    auto& variations =
        forResults ? resultsCrossPromoTrayVariations_ : toolbarCrossPromoTrayVariations_;
    const auto ordering = variations.GetNextOrdering();
    if (!ordering) return;
    if (forResults) {
        // The results list has no high priority count, hence the null; the toolbar call below
        // passes the address of its own.
        resultPromos_ = GetOrderedPromoList(resultPromos_, *ordering, nullptr);
    } else {
        trayPromos_ = GetOrderedPromoList(trayPromos_, *ordering, &numHighPriorityPromos);
    }
    // Reordering a list does not move what the tags already show, so they have to be assigned
    // again. This covers the tags of both trays.
    ReassignAllQvxAdTags();
}

// --- impressions and clicks ---

std::string KVTCrossPromoManager::WithCreativeId(const std::string& url,
                                                 const KVTCrossPromoCreativeData* creative) const {
    // Without a creative the address goes out unchanged; with creative id 7 the parameter is set
    // to "7".
    if (!creative) return url;
    return Common::KVTNetworkingUtil::SetQueryParameter(url, TRACKER_PARAMETER_CREATIVE_IDS,
                                                        std::to_string(creative->id));
}

void KVTCrossPromoManager::QueueInstallCheck(const std::string& origin, const std::string& toSend,
                                             const KVTCrossPromoSpotData& promo) {
    if (attributionTracker_) attributionTracker_->QueueInstallCheck(origin, toSend, promo);
}

void KVTCrossPromoManager::CrossPromoSpotImpression(const std::string& tag) {
    auto it = qvxAssignedPromos_.find(tag);
    if (it == qvxAssignedPromos_.end()) return;
    // A copy of the shared pointer, so the promotion stays alive to the end of the method even if
    // the map changes.
    const SpotPtr promo = it->second;
    // Being offline skips the tracker only; the rotation and the install check below still go
    // ahead.
    if (IsInternetConnected() && !promo->qvxImpressionUrl.empty())
        SendTracker(
            WithCreativeId(promo->qvxImpressionUrl, promo->creative ? &*promo->creative : nullptr));
    const bool results = IsAdTagForResultsPromo(tag);
    // Moves the rotation on for the next assignment, not for the picture now shown. In a list of
    // three, index 2 becomes 3, which AssignQvxAdForTag turns back to 0.
    if (results) ++currentResultPromoIndex_;
    QueueInstallCheck(results ? "CP_Results_Tray_Impression" : "CP_Tray_Impression",
                      results ? "CP_Results_Tray_Install" : "CP_Tray_Install", *promo);
}

void KVTCrossPromoManager::CrossPromoAdClick(const std::string& tag) {
    // A click during the cooldown is dropped whole: no tracker, no store page and no event.
    if (clickActionLock_) return;
    std::string appName;
    const bool results = IsAdTagForResultsPromo(tag);
    SpotPtr promo;
    // A tag without promotion still logs its click, with an empty app name, and still starts the
    // cooldown; the steps that need a promotion are skipped.
    if (auto it = qvxAssignedPromos_.find(tag); it != qvxAssignedPromos_.end()) promo = it->second;
    if (promo) {
        const bool online = IsInternetConnected();
        if (online) {
            if (!promo->qvxClickUrl.empty())
                SendTracker(WithCreativeId(promo->qvxClickUrl,
                                           promo->creative ? &*promo->creative : nullptr));
            Common::KVTUtil::TriggerAttributionLink(promo->kochavaAttribution);
        }
        // The title stands in when the promotion has no analytics name.
        appName = promo->analyticsAppName.empty() ? promo->titleText : promo->analyticsAppName;
        // Called offline too, with the connection state passed in; the network message appears
        // only when the call reports failure.
        if (!promo->OpenAppOrNavigateToStorePage(online) &&
            services_.showNetworkNotAvailableMessageBox)
            services_.showNetworkNotAvailableMessageBox();
    }
    const std::string event = results ? "CP_Results_Tray_Click" : "CP_Tray_Click";
    Log(AnalyticsServices::FlurryAndTD, event, {{"placementTag", tag}, {"appName", appName}});
    clickActionLock_ = true;
    if (auto* timers = Timer::KVTTimerManager::instance()) {
        // An earlier countdown is stopped first, so it cannot lift the lock before the new
        // cooldown has run out.
        if (clickLockTimer_) clickLockTimer_->Stop();
        std::weak_ptr<KVTCrossPromoManager*> alive = alive_;
        clickLockTimer_ = timers->StartCountdownTimer(CLICK_ACTION_COOLDOWN_TIMER, [alive](auto&) {
            if (auto self = alive.lock()) (*self)->clickActionLock_ = false;
        });
    }
    if (promo)
        QueueInstallCheck(event, results ? "CP_Results_Tray_Install" : "CP_Tray_Install", *promo);
}

// --- tray openings ---

void KVTCrossPromoManager::SendTrayOpenTracker() {
    if (qvxCrossPromoTrayOpenTracker_.empty()) return;
    std::vector<std::string> creativeIds;
    // Walks the tag list and not the map, so the ids go out in the order of the spots.
    for (const std::string& tag : crossPromoAdTags) {
        if (IsAdTagForResultsPromo(tag)) continue;
        auto it = qvxAssignedPromos_.find(tag);
        if (it != qvxAssignedPromos_.end() && it->second->creative)
            creativeIds.push_back(std::to_string(it->second->creative->id));
    }
    std::string url = qvxCrossPromoTrayOpenTracker_;
    // When no toolbar spot has a creative, the address is sent without the parameter.
    if (!creativeIds.empty())
        url = Common::KVTNetworkingUtil::SetQueryParameter(url, TRACKER_PARAMETER_CREATIVE_IDS,
                                                           Joined(creativeIds));
    SendTracker(url);
}

void KVTCrossPromoManager::SendTrayPromotionOrderTracker(bool forResults) {
    const std::string& tracker =
        forResults ? qvxPromotionOrderTrackerResults_ : qvxPromotionOrderTrackerToolbar_;
    if (tracker.empty()) return;
    std::vector<std::string> ids;
    for (const std::string& tag : crossPromoAdTags) {
        // Keeps only the tags of the tray asked for, so one loop serves both trackers.
        if (IsAdTagForResultsPromo(tag) != forResults) continue;
        if (auto it = qvxAssignedPromos_.find(tag); it != qvxAssignedPromos_.end())
            ids.push_back(std::to_string(it->second->id));
    }
    // Unlike the open tracker, this one sets its parameter even when no tag is assigned, with an
    // empty list as the value.
    SendTracker(Common::KVTNetworkingUtil::SetQueryParameter(
        tracker, TRACKER_PARAMETER_PROMOTION_IDS, Joined(ids)));
}

// Gives one entry per assigned tag of the asked tray, with the tag as key and the app name as
// value, then adds what is special to that tray.
Platform::AnalyticsParameters KVTCrossPromoManager::GetCrossPromoTrayAnalyticParameters(
    bool forResults) const {
    Platform::AnalyticsParameters params;
    if (cachedUseCPXForTray_)
        for (const auto& [tag, promo] : qvxAssignedPromos_)
            if (IsAdTagForResultsPromo(tag) == forResults)
                params[tag] = promo->analyticsAppName.empty() ? UNKNOWN_APP_ANALYTIC_DESCRIPTION
                                                              : promo->analyticsAppName;
    if (forResults) {
        params["cp_animation"] = services_.resultsTrayOpenAnimationType
                                     ? services_.resultsTrayOpenAnimationType()
                                     : std::string("None");
    } else if (!unusedTrayPromos_.empty()) {
        // Lists the apps that ParseTrayPromosFromConfig moved to the back; the key is left out
        // when there are none.
        std::vector<std::string> names;
        for (const auto& p : unusedTrayPromos_) names.push_back(p->analyticsAppName);
        params["low_priority_qv_games"] = Joined(names);
    }
    return params;
}

void KVTCrossPromoManager::TrayOpenImpression() {
    SendTrayOpenTracker();
    SendTrayPromotionOrderTracker(false);
    Log(AnalyticsServices::TreasureData, "CP_Tray_Impression",
        GetCrossPromoTrayAnalyticParameters(false));
}

void KVTCrossPromoManager::ResultsTrayOpenImpression() {
    // The open tracker covers toolbar tags only, so the results tray sends just its promotion
    // order.
    SendTrayPromotionOrderTracker(true);
    Log(AnalyticsServices::TreasureData, "CP_Results_Tray_Impression",
        GetCrossPromoTrayAnalyticParameters(true));
}

// --- the More Games badge ---

bool KVTCrossPromoManager::ShouldBadgeCrossPromoTray() const {
    // An id that was already cleared shows no badge again; the config has to bring a different
    // one.
    if (currentTrayBadgeId_.empty() || currentTrayBadgeId_ == lastUsedTrayBadgeId_) return false;
    const auto installed = services_.freshInstallDateTime ? services_.freshInstallDateTime()
                                                          : std::optional<System::DateTime>{};
    // With the install time unknown the three days can't be measured, so no badge is shown.
    if (!installed) return false;
    // Counts fractions of a day: 2.9 days gives no badge, exactly 3.0 does.
    return (Common::KVTDateTime::Now() - *installed).TotalDays() >= 3.0;
}

void KVTCrossPromoManager::ClearCrossPromoBadge() {
    // Remembering the current id is what turns the badge off. An empty id is not stored, so the
    // last one used is not forgotten.
    if (!currentTrayBadgeId_.empty()) lastUsedTrayBadgeId_ = currentTrayBadgeId_;
}

}  // namespace KVT::CrossPromotion
