#pragma once
// One get-X promotion: a dated popup for another app, built from a get-X
// object of the configuration. Invalid (an empty id) when a required field is
// missing or a value does not hold. Built with the image cache it caches its
// picture; the comparison copies made when a new configuration arrives are
// built without one and download nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundations/time/DateTime.h"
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

class KVTCrossPromoGetXData {
public:
    static constexpr std::int64_t MAX_CREATIVE_SIZE = 1500000;

    KVTCrossPromoGetXData(const GetXPromoJsonObject& promo,
                          const KVTCrossPromoBuildContext& context);
    ~KVTCrossPromoGetXData();
    KVTCrossPromoGetXData(const KVTCrossPromoGetXData&) = delete;
    KVTCrossPromoGetXData& operator=(const KVTCrossPromoGetXData&) = delete;

    bool isValid() const { return !id.empty(); }
    bool GetIsGetXPromoInstalled() const;
    std::shared_ptr<Engine::Texture> LoadImageTexture();
    void UnloadResources();
    // Opens the store page (a store link only); false when refused.
    bool NavigateToStorePage() const;
    bool HasSignificantDifference(const KVTCrossPromoGetXData* other) const;
    std::string ToString() const;

    std::string id;
    std::string analyticsAppName;
    std::string titleText, descriptionText;
    System::DateTime dateStart, dateEnd;
    std::string imageUrl, imageCacheFilepath;
    std::unique_ptr<Assets::KVTFileLoadAsset> imageTextureAsset;
    std::string getButtonLabel, cancelButtonLabel;
    std::string androidBundleId, androidStoreUrl;
    std::int64_t iOsStoreId = 0;
    std::string iOsAppUrl;
    std::string qvxImpressionUrl, qvxDismissUrl, qvxClickUrl;
    std::string kochavaAttribution;
    std::string specialTags;
    std::optional<KVTCrossPromoCreativeData> creative;
    KVTSkAdNetworkValues skAdNetwork;
    std::string skAdNetworkParamsJson;
};

}  // namespace KVT::CrossPromotion
