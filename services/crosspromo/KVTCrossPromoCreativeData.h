#pragma once
// A video creative of a promotion: its id (sent with trackers as
// "creativeIds"), its address and its file in the image cache. Video
// creatives are used only where the build plays them (an iOS build whose
// ad params allow them), so on this platform FromJson always gives none.
#include <cstdint>
#include <optional>
#include <string>

#include "services/crosspromo/KVTCrossPromoJsonConfig.h"

namespace KVT::Common {
class KVTWebImageCache;
}

namespace KVT::CrossPromotion {

class KVTCrossPromoCreativeData {
public:
    // Throws std::invalid_argument unless the address ends in ".mp4"; starts
    // the size-limited download into the cache when one is given.
    KVTCrossPromoCreativeData(const CreativeJsonObject& creative, Common::KVTWebImageCache* cache,
                              std::int64_t sizeLimit);
    // None unless video creatives are in use and the object has a "url".
    static std::optional<KVTCrossPromoCreativeData> FromJson(
        const std::optional<CreativeJsonObject>& creative, Common::KVTWebImageCache* cache,
        std::int64_t sizeLimit, bool useAnimatedPromos);

    std::int32_t id = 0;
    std::string url;
    std::string imageCacheFilepath;
};

}  // namespace KVT::CrossPromotion
