#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

void KVTMultiLayoutElementBase::DescribeFields(Engine::FieldTable<KVTMultiLayoutElementBase> t) {
    t.Field("layoutType", &KVTMultiLayoutElementBase::_layoutType)
        .Field("presentationTarget", &KVTMultiLayoutElementBase::presentationTarget)
        .Property(
            "present",
            [](const KVTMultiLayoutElementBase& e) {
                return e.presentationParams.presentParameters;
            },
            [](KVTMultiLayoutElementBase& e, KVTPresentationParameter p) {
                e.presentationParams.presentParameters = std::move(p);
            })
        .Property(
            "dismiss",
            [](const KVTMultiLayoutElementBase& e) {
                return e.presentationParams.dismissParameters;
            },
            [](KVTMultiLayoutElementBase& e, KVTPresentationParameter p) {
                e.presentationParams.dismissParameters = std::move(p);
            })
        .Field("areBannerAdsSupported", &KVTMultiLayoutElementBase::_areBannerAdsSupported)
        .Field("bannerAdPosition", &KVTMultiLayoutElementBase::_bannerAdPosition)
        .Field("bannerAd", &KVTMultiLayoutElementBase::_bannerAd)
        .Field("isCovering", &KVTMultiLayoutElementBase::_isCovering)
        .Field("constrainToSafeArea", &KVTMultiLayoutElementBase::_constrainToSafeArea);
}

}  // namespace KVT::UI
