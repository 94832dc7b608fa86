/*
 * Turns a creative entry of the configuration into a checked video record and, given a cache,
 * requests its download and notes its file path.
 */
#include "services/crosspromo/KVTCrossPromoCreativeData.h"

#include <stdexcept>

#include "content/images/KVTWebImageCache.h"

namespace KVT::CrossPromotion {

// The extension test comes before the cache is touched, so a refused address starts no download.
KVTCrossPromoCreativeData::KVTCrossPromoCreativeData(const CreativeJsonObject& creative,
                                                     Common::KVTWebImageCache* cache,
                                                     std::int64_t sizeLimit)
    : id(creative.id), url(creative.url) {
    // Query and fragment are cut off first: "a/b.mp4?x=1" is tested as "a/b.mp4". The test is
    // case-sensitive, so ".MP4" throws.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    if (!path.ends_with(".mp4"))
        throw std::invalid_argument("KVTCrossPromoCreativeData - Unsupported file extension '" +
                                    url + "'");
    if (cache) {
        cache->CacheImageWithSizeLimit(url, sizeLimit, 0, nullptr);
        imageCacheFilepath = cache->GetFilepathForUrl(url).string();
    }
}

std::optional<KVTCrossPromoCreativeData> KVTCrossPromoCreativeData::FromJson(
    const std::optional<CreativeJsonObject>& creative, Common::KVTWebImageCache* cache,
    std::int64_t sizeLimit, bool useAnimatedPromos) {
    // An unused or empty creative is no error, but a wrong extension still throws through to the
    // caller.
    if (!useAnimatedPromos || !creative || creative->url.empty()) return std::nullopt;
    return KVTCrossPromoCreativeData(*creative, cache, sizeLimit);
}

}  // namespace KVT::CrossPromotion
