#pragma once
// The downloadable-content manifest as the endpoint sends it and the file
// "dlc_manifest.json" keeps it: promotions, tried in order, and downloadable
// backgrounds, read by member name. Members not listed are ignored; a
// missing member keeps its default. A background or promotion entry of the
// wrong shape is skipped (logged) and the rest of the manifest loads.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Common {
class KVTWebImageCache;
}

namespace KVT::DynamicContent {

struct KVTDynamicContentJsonBgCropData {
    float xOffset = 0, yOffset = 0, xScale = 0, yScale = 0;
};

struct KVTDynamicContentJsonBgMainAsset {
    std::string asset1x;
};

struct KVTDynamicContentJsonBg {
    std::string name;
    std::int32_t uniqueId = 0;
    std::string thumbnailImage;
    bool isActive = false;
    std::int32_t displayOrder = 0;
    KVTDynamicContentJsonBgMainAsset mainAsset;
    std::string scaleMode, rotationMode, portraitCropMode, landscapeCropMode;
    KVTDynamicContentJsonBgCropData cropPortrait, cropLandscape;

    // Starts caching the thumbnail.
    void CacheRequiredImages(Common::KVTWebImageCache& cache) const;
};

struct KVTDynamicContentJsonPromo {
    std::string promoId;
    std::string popupMinDate, popupMaxDate;
    std::string popupTitle, popupBody, popupImage;
    bool badgeSettings = false;
    std::vector<std::int32_t> targetBackgrounds;

    // Starts caching the popup image.
    void CacheRequiredImages(Common::KVTWebImageCache& cache) const;
};

struct KVTDynamicContentJsonManifest {
    std::vector<KVTDynamicContentJsonPromo> promotions;
    std::vector<KVTDynamicContentJsonBg> backgrounds;

    // Throws std::runtime_error when the text is not a JSON object or its
    // "promotions" or "backgrounds" is not an array.
    static KVTDynamicContentJsonManifest Parse(std::string_view text);

    // Every popup image, every thumbnail, and the main image of the
    // background of that id (the one the table shows).
    void CacheRequiredImages(Common::KVTWebImageCache& cache,
                             std::int32_t currentBackgroundId) const;
};

}  // namespace KVT::DynamicContent
