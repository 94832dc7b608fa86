/*
 * Builds a dated popup promotion from its configuration entry, substitutes an alternative title
 * where one applies, and compares, loads and opens it. The id is the sign of validity: the
 * constructor sets it as its last step, so any earlier return or exception leaves the record
 * invalid. Other fields may already be filled in an invalid record, so isValid() has to be asked
 * before they are used. The picture's path is set only when a cache was given, and
 * LoadImageTexture and UnloadResources share one asset member.
 */
#include "services/crosspromo/KVTCrossPromoGetXData.h"

#include <stdexcept>

#include "content/assets/KVTFileAssetLoader.h"
#include "content/images/KVTWebImageCache.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/util/KVTTextFormat.h"
#include "services/crosspromo/KVTCrossPromoDates.h"
#include "services/crosspromo/KVTCrossPromoLinks.h"
#include "services/crosspromo/KVTCrossPromoPicture.h"

namespace KVT::CrossPromotion {

namespace {

// Throws on an unreadable date, which the constructor's catch turns into an invalid record.
System::DateTime RequiredDate(const std::string& text) {
    auto date = ParseConfigDateTime(text);
    if (!date) throw std::invalid_argument("unreadable date " + text);
    return *date;
}

std::string DateText(System::DateTime d) {
    return Common::Format("{0}-{1}-{2} {3}:{4}", d.Year(), d.Month(), d.Day(), d.Hour(),
                          d.Minute());
}

}  // namespace

KVTCrossPromoGetXData::KVTCrossPromoGetXData(const GetXPromoJsonObject& p,
                                             const KVTCrossPromoBuildContext& context) {
    // Text fields that were missing or of another type arrive empty, so one emptiness test covers
    // both cases.
    if (!p.present || p.getXId.empty() || p.titleText.empty() || p.descriptionText.empty() ||
        p.startDate.empty() || p.endDate.empty() || p.imageUrl.empty() ||
        p.kochavaAttribution.empty() || p.analyticsAppName.empty())
        return;
    try {
        analyticsAppName = p.analyticsAppName;
        titleText = p.titleText;
        descriptionText = p.descriptionText;
        dateStart = RequiredDate(p.startDate);
        dateEnd = RequiredDate(p.endDate);
        imageUrl = p.imageUrl;
        kochavaAttribution = p.kochavaAttribution;
        androidBundleId = p.bundleId;
        androidStoreUrl = p.androidStoreUrl;
        // This throw is caught below, so an empty store address has the same outcome as the
        // missing fields tested above.
        if (androidStoreUrl.empty())
            throw std::invalid_argument(
                "KVTCrossPromoGetXData - Android Required field androidStoreUrl is empty!");
        iOsAppUrl = p.iOsAppUrl;
        qvxImpressionUrl = p.qvxImpressionTracker;
        qvxDismissUrl = p.qvxDismissTracker;
        qvxClickUrl = p.qvxClickTracker;
        getButtonLabel = p.getButtonLabel;
        cancelButtonLabel = p.cancelButtonLabel;
        specialTags = p.specialTags;
        // The creative comes before the picture: if its extension is refused, the exception skips
        // the picture's download too. Without a cache neither the creative nor the file path is
        // set.
        if (context.cache) {
            creative = KVTCrossPromoCreativeData::FromJson(
                p.creative, context.cache, MAX_CREATIVE_SIZE, context.useAnimatedPromos);
            context.cache->CacheImage(imageUrl, 0, nullptr);
            imageCacheFilepath = context.cache->GetFilepathForUrl(imageUrl).string();
        }
        skAdNetwork = p.skAdNetwork;
        skAdNetworkParamsJson = skAdNetwork.ToParamsJson();
        // Must follow the assignments of the bundle id and app address, which decide whether this
        // is the app with the alternative title. The usual name is also replaced inside the
        // description, so both texts agree.
        if (const auto* alt = context.alternativeTitle;
            alt && alt->IsFor(androidBundleId, iOsAppUrl)) {
            titleText = alt->alternativeTitle;
            if (!descriptionText.empty())
                ReplaceAllText(descriptionText, alt->usualName, alt->alternativeTitle);
        }
        // Kept last on purpose of validity: everything above has succeeded once the id is set.
        id = p.getXId;
    } catch (const std::exception&) {
        id.clear();
    }
}

// The header only forward-declares the asset type held by unique_ptr, so the destructor has to be
// defined where that type is complete.
KVTCrossPromoGetXData::~KVTCrossPromoGetXData() {
    UnloadResources();
}

bool KVTCrossPromoGetXData::GetIsGetXPromoInstalled() const {
    return Common::KVTUtil::ApplicationInstalled(androidBundleId);
}

std::shared_ptr<Engine::Texture> KVTCrossPromoGetXData::LoadImageTexture() {
    return LoadCachedPicture(imageCacheFilepath, imageTextureAsset);
}

void KVTCrossPromoGetXData::UnloadResources() {
    UnloadCachedPicture(imageTextureAsset);
}

bool KVTCrossPromoGetXData::NavigateToStorePage() const {
    return KVTCrossPromoLinks::OpenStoreLink(androidStoreUrl);
}

// A null other counts as different. The creative and the cache path are left out, since a copy
// built without a cache lacks them and would otherwise always differ. Of the ad-network values
// only four are compared, so a new nonce, timestamp, signature or campaign id alone is no
// difference. Titles are compared after the alternative title was put in, so both records need the
// same context.
bool KVTCrossPromoGetXData::HasSignificantDifference(const KVTCrossPromoGetXData* o) const {
    if (!o) return true;
    return id != o->id || analyticsAppName != o->analyticsAppName || titleText != o->titleText ||
           descriptionText != o->descriptionText || dateStart != o->dateStart ||
           dateEnd != o->dateEnd || imageUrl != o->imageUrl ||
           getButtonLabel != o->getButtonLabel || cancelButtonLabel != o->cancelButtonLabel ||
           androidBundleId != o->androidBundleId || qvxImpressionUrl != o->qvxImpressionUrl ||
           qvxDismissUrl != o->qvxDismissUrl || qvxClickUrl != o->qvxClickUrl ||
           kochavaAttribution != o->kochavaAttribution || iOsStoreId != o->iOsStoreId ||
           iOsAppUrl != o->iOsAppUrl || androidStoreUrl != o->androidStoreUrl ||
           specialTags != o->specialTags ||
           skAdNetwork.Get("skVersion") != o->skAdNetwork.Get("skVersion") ||
           skAdNetwork.Get("skAdNetworkIdentifier") !=
               o->skAdNetwork.Get("skAdNetworkIdentifier") ||
           skAdNetwork.Get("skiTunesItemIdentifier") !=
               o->skAdNetwork.Get("skiTunesItemIdentifier") ||
           skAdNetwork.Get("skAdNetworkSourceAppIdentifier") !=
               o->skAdNetwork.Get("skAdNetworkSourceAppIdentifier");
}

// Dates are shown to the minute; seconds are left out.
std::string KVTCrossPromoGetXData::ToString() const {
    return Common::Format(
        "GetXData - id: {0}, imageUrl: {1}, title: {2}, description: {3}, dateRange: {4} - {5}", id,
        imageUrl, titleText, descriptionText, DateText(dateStart), DateText(dateEnd));
}

}  // namespace KVT::CrossPromotion
