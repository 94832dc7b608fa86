/*
 * Registers the template fields of the per-layout element: the shared helper adds the layout and
 * presentation fields first, and the banner, covering and safe-area fields are chained onto the
 * table it returns.
 */
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

void KVTMultiLayoutElementBase::DescribeFields(Engine::FieldTable<KVTMultiLayoutElementBase> t) {
    DescribeLayoutPresentationFields(t)
        .Field("areBannerAdsSupported", &KVTMultiLayoutElementBase::_areBannerAdsSupported)
        .Field("bannerAdPosition", &KVTMultiLayoutElementBase::_bannerAdPosition)
        .Field("bannerAd", &KVTMultiLayoutElementBase::_bannerAd)
        .Field("isCovering", &KVTMultiLayoutElementBase::_isCovering)
        .Field("constrainToSafeArea", &KVTMultiLayoutElementBase::_constrainToSafeArea);
}

}  // namespace KVT::UI
