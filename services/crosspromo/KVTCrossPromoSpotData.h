#pragma once
// One promotion of a spot (a tray button or the results spot) as used at run
// time, built from a promotion object of the configuration. Invalid when a
// required field is missing or a value does not hold; an invalid promotion is
// never assigned. Its picture is cached when it is built and loaded into a
// texture only while a tag shows it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/crosspromo/KVTCrossPromoBuildContext.h"
#include "services/crosspromo/KVTCrossPromoCreativeData.h"
#include "services/crosspromo/KVTCrossPromoJsonConfig.h"

namespace Engine {
class Texture;
}
namespace KVT::Assets {
class KVTFileLoadAsset;
}

namespace KVT::CrossPromotion {

class KVTCrossPromoSpotData {
public:
    static constexpr std::int64_t MAX_CREATIVE_SIZE = 750000;

    KVTCrossPromoSpotData(const SpotPromoJsonObject& promo,
                          const KVTCrossPromoBuildContext& context);
    ~KVTCrossPromoSpotData();
    KVTCrossPromoSpotData(const KVTCrossPromoSpotData&) = delete;
    KVTCrossPromoSpotData& operator=(const KVTCrossPromoSpotData&) = delete;

    bool IsPromoAppInstalled() const;
    // Releases the previous texture, then loads the cached picture; none when
    // it does not load.
    std::shared_ptr<Engine::Texture> LoadImageTexture();
    void UnloadResources();
    // Opens the installed app, else its store page; false when neither could
    // open (offline and not installed, or the opener refused).
    bool OpenAppOrNavigateToStorePage(bool online) const;
    std::string ToString() const;

    std::int32_t id = 0;
    std::string titleText;
    std::string imageUrl, imageCacheFilepath;
    std::unique_ptr<Assets::KVTFileLoadAsset> imageTextureAsset;
    std::string qvxImpressionUrl, qvxClickUrl;
    std::string kochavaAttribution;
    std::int64_t iOsStoreId = 0;
    std::string iOsAppUrl;
    std::string androidBundleId, androidStoreUrl, androidAppUrl;
    std::string analyticsAppName;
    bool sortToBackWhenInstalled = false;
    bool appIsAlreadyInstalledOnClient = false;
    std::optional<KVTCrossPromoCreativeData> creative;
    KVTSkAdNetworkValues skAdNetwork;
    std::string skAdNetworkParamsJson;
    bool isValid = false;
};

}  // namespace KVT::CrossPromotion
