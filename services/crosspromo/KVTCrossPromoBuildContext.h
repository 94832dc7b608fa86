#pragma once
// What building a promotion record needs of its manager: the image cache
// (none for the comparison copies of a new configuration), whether video
// creatives are in use, and the number-puzzle app's alternative title when it
// applies (the manager's switch is on and the device is in Japan).
#include <string>

namespace KVT::Common {
class KVTWebImageCache;
}

namespace KVT::CrossPromotion {

struct KVTCrossPromoAlternativeTitle {
    std::string androidPackageId;
    std::string iOsUrlScheme;
    std::string usualName;
    std::string alternativeTitle;

    bool IsFor(const std::string& packageId, const std::string& urlScheme) const {
        return (!androidPackageId.empty() && packageId == androidPackageId) ||
               (!iOsUrlScheme.empty() && urlScheme == iOsUrlScheme);
    }
};

struct KVTCrossPromoBuildContext {
    Common::KVTWebImageCache* cache = nullptr;
    bool useAnimatedPromos = false;
    const KVTCrossPromoAlternativeTitle* alternativeTitle = nullptr;
};

}  // namespace KVT::CrossPromotion
