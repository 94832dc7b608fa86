/*
 * Turns one promotion object of the configuration into run-time data, then serves its picture and
 * its tap. The constructor copies and checks the fields, asks for the picture to be cached and
 * sets isValid last, so callers must test that flag before they use the rest. LoadImageTexture and
 * UnloadResources share one asset holder, which the destructor releases too.
 */
#include "services/crosspromo/KVTCrossPromoSpotData.h"

#include <stdexcept>

#include "content/assets/KVTFileAssetLoader.h"
#include "content/images/KVTWebImageCache.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/util/KVTTextFormat.h"
#include "services/crosspromo/KVTCrossPromoLinks.h"
#include "services/crosspromo/KVTCrossPromoPicture.h"

namespace KVT::CrossPromotion {

KVTCrossPromoSpotData::KVTCrossPromoSpotData(const SpotPromoJsonObject& promo,
                                             const KVTCrossPromoBuildContext& context) {
    // Returning here leaves isValid false and the fields at their defaults, with nothing cached.
    if (!promo.present || promo.titleText.empty() || promo.imageUrl.empty() ||
        promo.androidStoreUrl.empty() || promo.iOsStoreId.empty() ||
        promo.kochavaAttribution.empty())
        return;
    id = promo.id;
    titleText = promo.titleText;
    imageUrl = promo.imageUrl;
    kochavaAttribution = promo.kochavaAttribution;
    try {
        // This build is the Android one: its store fields.
        androidBundleId = promo.androidBundleId;
        androidAppUrl = promo.androidAppUrl;
        androidStoreUrl = promo.androidStoreUrl;
        if (androidStoreUrl.empty())
            throw std::invalid_argument(
                "KVTCrossPromoSpotData - Android Required field androidStoreUrl is empty!");
        iOsAppUrl = promo.iOsAppUrl;
        qvxImpressionUrl = promo.qvxImpressionTracker;
        qvxClickUrl = promo.qvxClickTracker;
        analyticsAppName = promo.analyticsAppName;
        sortToBackWhenInstalled = promo.clientSortWhenInstalled;
        creative = KVTCrossPromoCreativeData::FromJson(
            promo.creative, context.cache, MAX_CREATIVE_SIZE, context.useAnimatedPromos);
        // Without a cache the file path stays empty, and LoadImageTexture passes on that empty
        // path.
        if (context.cache) {
            context.cache->CacheImage(imageUrl, 0, nullptr);
            imageCacheFilepath = context.cache->GetFilepathForUrl(imageUrl).string();
        }
        skAdNetwork = promo.skAdNetwork;
        skAdNetworkParamsJson = skAdNetwork.ToParamsJson();
        // The alternative title is matched by bundle id and app URL, so both must be copied before
        // this step.
        if (const auto* alt = context.alternativeTitle;
            alt && alt->IsFor(androidBundleId, iOsAppUrl))
            titleText = alt->alternativeTitle;
        // A snapshot from build time; OpenAppOrNavigateToStorePage asks the platform again at the
        // tap.
        appIsAlreadyInstalledOnClient = IsPromoAppInstalled();
        isValid = true;
    } catch (const std::exception&) {
        // Fields copied before the exception keep their values, so a filled titleText does not
        // prove a valid promotion.
        isValid = false;
    }
}

KVTCrossPromoSpotData::~KVTCrossPromoSpotData() {
    UnloadResources();
}

bool KVTCrossPromoSpotData::IsPromoAppInstalled() const {
    return Common::KVTUtil::ApplicationInstalled(androidBundleId);
}

std::shared_ptr<Engine::Texture> KVTCrossPromoSpotData::LoadImageTexture() {
    return LoadCachedPicture(imageCacheFilepath, imageTextureAsset);
}

void KVTCrossPromoSpotData::UnloadResources() {
    UnloadCachedPicture(imageTextureAsset);
}

bool KVTCrossPromoSpotData::OpenAppOrNavigateToStorePage(bool online) const {
    // An installed app is tried before the online test, so it can open without a network. If
    // opening fails, control falls through: online the store page opens, offline the result is
    // false.
    if (!androidBundleId.empty() && Common::KVTUtil::ApplicationInstalled(androidBundleId)) {
        const bool opened = !androidAppUrl.empty()
                                ? KVTCrossPromoLinks::OpenAppLink(androidAppUrl)
                                : Common::KVTUtil::LaunchAndroidAppFromBundleId(androidBundleId);
        if (opened) return true;
    }
    if (!online) return false;
    KVTCrossPromoLinks::OpenStoreLink(androidStoreUrl);
    return true;
}

std::string KVTCrossPromoSpotData::ToString() const {
    return Common::Format("CrossPromoSpotData - text: {0}, imageUrl: {1} isInstalled: {2}",
                          titleText, imageUrl, appIsAlreadyInstalledOnClient ? "True" : "False");
}

}  // namespace KVT::CrossPromotion
