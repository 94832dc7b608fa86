// The get-X promotions of KVTCrossPromoManager: the active list of this run,
// the due promotion of a moment, its popup, and the seen list.
#include <algorithm>

#include "content/assets/KVTLoadingCPXDataStoreAccess.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "services/crosspromo/KVTCrossPromoPicture.h"

namespace KVT::CrossPromotion {

using Platform::AnalyticsServices;

namespace {

// Builds the run's list of get-X promotions from the config, picks the first one due at a given
// date and shows it as a popup. InitializeCpxBurstFromConfig fills activeGetX_ and then raises
// cpxBurstConfigured, without which picking, filtering and marking as seen do nothing.
// DisplayGetXPromotionForDate takes the due promotion to DisplayGetXPromo, which reports the
// impression and appends the id to seenGetXOrdered_ once the popup is up. That list keeps the
// promotion from being picked again, and the two serialize functions turn it into one string and
// back.
void LogApp(std::string_view name, const std::string& appName) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters params{{"appName", appName}};
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, name, &params);
    }
}

}  // namespace

// The flag is raised after both steps have returned, so an exception from either one leaves it as
// it was and goes no further than this method.
void KVTCrossPromoManager::InitializeCpxBurstFromConfig(const CrossPromoJsonConfigObject& config) {
    try {
        ParseActiveGetXFromConfig(config);
        AttemptToRecordConfiguredBurstsForLoadingScreenCPX();
        cpxBurstConfigured = true;
    } catch (const std::exception&) {
    }
}

void KVTCrossPromoManager::ParseActiveGetXFromConfig(const CrossPromoJsonConfigObject& config) {
    // The list is rebuilt from nothing, in config order, and that order later decides which due
    // promotion wins. A popup still open holds its own shared pointer, so clearing here does not
    // take its promotion away.
    activeGetX_.clear();
    const KVTCrossPromoBuildContext context = BuildContext(true);
    for (const auto& entry : config.getx) {
        if (!entry.present) continue;
        auto promo = std::make_shared<KVTCrossPromoGetXData>(entry, context);
        if (promo->isValid()) activeGetX_.push_back(std::move(promo));
    }
}

void KVTCrossPromoManager::AttemptToRecordConfiguredBurstsForLoadingScreenCPX() {
    // Only when the game manager asks for them, which this game's does not.
    if (!services_.shouldAttemptToShowCPXLoadingViewNextSession ||
        !services_.shouldAttemptToShowCPXLoadingViewNextSession())
        return;
    using Store = Assets::KVTLoadingCPXDataStoreAccess;
    // The stored form carries plain titles, tick values, ids and paths, so a reader of it needs
    // none of the promotion objects built in this run.
    Store::BurstContainer container;
    if (services_.appTitle) container.hostAppTitle = services_.appTitle();
    const auto installed = services_.freshInstallDateTime ? services_.freshInstallDateTime()
                                                          : std::optional<System::DateTime>();
    if (installed) container.rawFreshInstall = Store::ToTickForm(*installed);
    for (const GetXPtr& promo : activeGetX_) {
        Store::BurstData burst;
        burst.burstAppTitle = promo->titleText;
        burst.rawStart = Store::ToTickForm(promo->dateStart);
        burst.rawEnd = Store::ToTickForm(promo->dateEnd);
        burst.iOsAppUrl = promo->iOsAppUrl;
        burst.androidBundleId = promo->androidBundleId;
        // Where the picture cache keeps the promotion's picture.
        burst.iconPath = crossPromoImageCache_->GetFilepathForUrl(promo->imageUrl).string();
        container.currentBursts.push_back(std::move(burst));
    }
    // With no active promotion nothing is written, so this call does not replace an earlier record
    // with an empty one.
    if (!container.currentBursts.empty()) Store::SetCurrentBursts(container);
}

// Narrows the running list against a newer config and adds nothing to it. With A, B and C active
// and a new config holding A unchanged, B changed and a new D, only A stays: B differs, C is gone,
// and D is not taken in.
void KVTCrossPromoManager::FilterActiveGetXWithNextConfig(
    const CrossPromoJsonConfigObject& config) {
    if (!cpxBurstConfigured || activeGetX_.empty()) return;
    const KVTCrossPromoBuildContext context = BuildContext(false);
    std::vector<std::unique_ptr<KVTCrossPromoGetXData>> copies;
    for (const auto& entry : config.getx) {
        if (!entry.present) continue;
        auto copy = std::make_unique<KVTCrossPromoGetXData>(entry, context);
        // An entry that is no longer valid is left out of the copies, so its active promotion is
        // dropped just as if the config had no such id.
        if (copy->isValid()) copies.push_back(std::move(copy));
    }
    std::erase_if(activeGetX_, [&](const GetXPtr& promo) {
        auto it = std::find_if(copies.begin(), copies.end(),
                               [&](const auto& c) { return c->id == promo->id; });
        // The end test has to come first, as the iterator can be dereferenced only when a copy
        // with the same id was found.
        return it == copies.end() || promo->HasSignificantDifference(it->get());
    });
}

// Every condition must hold: inside the date range, pictures cached, app not installed and id not
// yet seen. It changes nothing, so it can be asked again at any time.
bool KVTCrossPromoManager::ShouldGetXPromoBeDisplayed(const KVTCrossPromoGetXData* promo,
                                                      System::DateTime date) const {
    // An empty id is refused, and GetSeenGetXPromoSerializeString would skip it too, so a seen
    // mark for it could not be saved.
    if (!promo || promo->id.empty()) return false;
    // Both ends count as inside: a date equal to dateStart or to dateEnd passes.
    if (date < promo->dateStart || date > promo->dateEnd) return false;
    if (!crossPromoImageCache_->IsImageCached(promo->imageUrl)) return false;
    // A promotion with a creative needs both files, since DisplayGetXPromo loads the image even
    // when the creative's file is what the popup plays.
    if (promo->creative && !crossPromoImageCache_->IsImageCached(promo->creative->url))
        return false;
    if (promo->GetIsGetXPromoInstalled()) return false;
    return std::find(seenGetXOrdered_.begin(), seenGetXOrdered_.end(), promo->id) ==
           seenGetXOrdered_.end();
}

// The returned pointer is borrowed from activeGetX_ and ends with its entry there, so don't keep
// it across a parse or a filter.
KVTCrossPromoGetXData* KVTCrossPromoManager::GetValidGetXPromoForDate(System::DateTime date) {
    if (!cpxBurstConfigured) return nullptr;
    for (const GetXPtr& promo : activeGetX_)
        if (ShouldGetXPromoBeDisplayed(promo.get(), date)) return promo.get();
    return nullptr;
}

bool KVTCrossPromoManager::DisplayGetXPromotionForDate(System::DateTime date) {
    if (!IsInternetConnected()) return false;
    KVTCrossPromoGetXData* due = GetValidGetXPromoForDate(date);
    if (!due) return false;
    // Finds the shared pointer that owns the chosen object, because DisplayGetXPromo hands shared
    // ownership on to the popup's callbacks.
    for (const GetXPtr& promo : activeGetX_)
        if (promo.get() == due) return DisplayGetXPromo(promo);
    return false;
}

std::string KVTCrossPromoManager::GetXPromoTextReplace(const std::string& text) const {
    std::string out = text;
    // Without an appTitle function the placeholder gives way to an empty string, so the player
    // does not see the raw marker.
    ReplaceAllText(out, "<!GameName!>", services_.appTitle ? services_.appTitle() : std::string());
    return out;
}

// Returns true only when the popup was shown. Impression, seen mark and install check all come
// after that point, so a failed attempt leaves the promotion due for a later call.
bool KVTCrossPromoManager::DisplayGetXPromo(const GetXPtr& promo) {
    auto texture = promo->LoadImageTexture();
    if (!texture) {
        // The picture could not be loaded although the cache check passed, so it is requested
        // again for a later attempt.
        crossPromoImageCache_->CacheImage(promo->imageUrl, 0, nullptr);
        return false;
    }
    if (!services_.showGetXPopup) {
        promo->UnloadResources();
        return false;
    }
    const KVTCrossPromoCreativeData* creative = promo->creative ? &*promo->creative : nullptr;
    KVTCrossPromoGetXPopup popup;
    popup.title = GetXPromoTextReplace(promo->titleText);
    popup.mainText = GetXPromoTextReplace(promo->descriptionText);
    if (creative) {
        popup.animatedImagePath = creative->imageCacheFilepath;
        popup.imageMaterial = animatedPromoMaskMaterial;
    } else {
        popup.image = texture;
    }
    // The promotion's own label wins, then the app's text, then an empty string; the get button
    // follows the same order.
    popup.cancelLabel =
        GetXPromoTextReplace(!promo->cancelButtonLabel.empty() ? promo->cancelButtonLabel
                             : services_.noThanksText          ? services_.noThanksText()
                                                               : std::string());
    popup.getLabel = GetXPromoTextReplace(!promo->getButtonLabel.empty() ? promo->getButtonLabel
                                          : services_.playNowText        ? services_.playNowText()
                                                                         : std::string());
    // The popup may outlive the manager, so the callbacks hold a weak handle and return when it
    // has expired. The promotion is captured as a shared pointer and stays valid even if
    // activeGetX_ is rebuilt meanwhile.
    std::weak_ptr<KVTCrossPromoManager*> alive = alive_;
    popup.onCancel = [alive, promo] {
        auto self = alive.lock();
        if (!self) return;
        KVTCrossPromoManager& m = **self;
        if (!promo->qvxDismissUrl.empty())
            m.SendTracker(m.WithCreativeId(promo->qvxDismissUrl,
                                           promo->creative ? &*promo->creative : nullptr));
    };
    popup.onGet = [alive, promo] {
        auto self = alive.lock();
        if (!self) return;
        KVTCrossPromoManager& m = **self;
        if (!promo->qvxClickUrl.empty())
            m.SendTracker(m.WithCreativeId(promo->qvxClickUrl,
                                           promo->creative ? &*promo->creative : nullptr));
        Common::KVTUtil::TriggerAttributionLink(promo->kochavaAttribution);
        LogApp("CP_Prompt_TryNow", promo->analyticsAppName);
        if (m.attributionTracker_)
            m.attributionTracker_->QueueInstallCheck("CP_Prompt_TryNow", "CP_Prompt_Install",
                                                     *promo);
        promo->NavigateToStorePage();
    };
    // Needs only the promotion, so the picture is released even when the manager is already gone.
    popup.onDismissed = [promo] { promo->UnloadResources(); };
    // No popup came up to be dismissed, so the picture loaded above must be released here.
    if (!services_.showGetXPopup(std::move(popup))) {
        promo->UnloadResources();
        return false;
    }
    LogApp("CP_Prompt", promo->analyticsAppName);
    if (!promo->qvxImpressionUrl.empty())
        SendTracker(WithCreativeId(promo->qvxImpressionUrl, creative));
    MarkGetXPromoAsSeen(promo.get());
    if (attributionTracker_)
        attributionTracker_->QueueInstallCheck("CP_Prompt", "CP_Prompt_Install", *promo);
    return true;
}

void KVTCrossPromoManager::MarkGetXPromoAsSeen(const KVTCrossPromoGetXData* promo) {
    if (!promo || !cpxBurstConfigured) return;
    seenGetXOrdered_.push_back(promo->id);
    // One id is added per call, so removing one from the front is enough to hold the limit. A
    // promotion whose id has dropped out is no longer held back by the seen check.
    if (seenGetXOrdered_.size() > MAX_SEEN_X_HISTORY)
        seenGetXOrdered_.erase(seenGetXOrdered_.begin());
}

// Writes the separator after each id, the last one included, oldest first. The reader must
// therefore accept an empty piece at the end.
std::string KVTCrossPromoManager::GetSeenGetXPromoSerializeString() const {
    std::string text;
    for (const std::string& id : seenGetXOrdered_) {
        if (id.empty()) continue;
        text += id;
        text += SEEN_GET_X_SEPARATOR;
    }
    return text;
}

std::vector<std::string> KVTCrossPromoManager::ParseSeenGetXPromoSerializeString(
    const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    // The bound includes the size itself, where substr still gives an empty string. For "a" and
    // "b", each followed by a separator, the pieces start at 0, 2 and 4; the last is empty and
    // dropped, and the missing separator ends the loop.
    while (start <= text.size()) {
        const auto end = text.find(SEEN_GET_X_SEPARATOR, start);
        std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) ids.push_back(std::move(piece));
        if (end == std::string::npos) break;
        // Steps over one character, so the separator has to be exactly one character long.
        start = end + 1;
    }
    return ids;
}

}  // namespace KVT::CrossPromotion
