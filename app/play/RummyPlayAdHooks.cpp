/*
 * Sets callbacks on two service structs, through which the ad code and the privacy screens reach
 * the statistics, the top view and the ad manager. Each callback looks its target up when called,
 * so the target may appear or change after attaching.
 */
#include "app/play/RummyPlayAdHooks.h"

#include <string>

#include "app/TBXGameManager.h"
#include "game/base/services/KVTIAdManager.h"
#include "player/statistics/KVTStatistics.h"
#include "player/statistics/TBXStatistics.h"
#include "services/ads/KVTAdManagerServices.h"
#include "ui/controls/privacy/KVTUserDataRightsStatusScreens.h"
#include "ui/framework/views/KVTViewInterfaces.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

void AttachAdHooks(KVT::Common::KVTAdManagerServices& services,
                   KVT::Common::TBXGameManager& manager) {
    // The manager is captured by reference and must outlive this callback. Missing statistics or a
    // missing record mean that nothing is counted.
    services.addLifetimeRVWatched = [&manager] {
        auto* stats = manager.GetStatistics();
        if (auto* watched = stats ? stats->GetCumulativeRecord(
                                        KVT::Stats::KVTStatistics::STAT_LIFETIME_RV_WATCHED)
                                  : nullptr)
            watched->Update(1);
    };
    services.topViewBannerTrackingName = []() -> std::string {
        auto* ui = KVT::UI::KVTUIManager::instance();
        // The cast gives null both for no top view and for a view that hosts no banners; either
        // way the name is empty.
        auto* banners =
            ui ? dynamic_cast<KVT::UI::KVTIBannerAdDisplayer*>(ui->GetTopDisplayedView()) : nullptr;
        return banners ? banners->GetBannerTrackingName() : std::string();
    };
}

void AttachAdsOptOut(KVT::UI::KVTUserDataRightsScreenServices& screens) {
    screens.setAdsOptOut = [](bool optedOut) {
        if (auto* ads = KVT::Common::KVTIAdManager::instance()) ads->SetCCPAOptOutStatus(optedOut);
    };
}

}  // namespace Rummy::App
