/*
 * Answers whether the promoted app is installed, builds its store address and opens it, all from
 * `androidPackageName`; the iOS fields play no part here.
 */
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonPromo.h"

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/util/KVTTextFormat.h"
#include "services/crosspromo/KVTCrossPromoLinks.h"

namespace KVT::CrossPromotion {

bool KVTCrossPromoPlayMenuButtonPromo::IsPromoAppInstalled() const {
    return Common::KVTUtil::ApplicationInstalled(androidPackageName);
}

// The platform supplies the pattern and the package name fills its placeholder.
std::string KVTCrossPromoPlayMenuButtonPromo::GetAppStoreLaunchUrl() const {
    return Common::Format(Common::KVTUtil::GetAppStoreLaunchUrlFormatString(), androidPackageName);
}

bool KVTCrossPromoPlayMenuButtonPromo::LaunchAppStorePage() const {
    return KVTCrossPromoLinks::OpenStoreLink(GetAppStoreLaunchUrl());
}

}  // namespace KVT::CrossPromotion
