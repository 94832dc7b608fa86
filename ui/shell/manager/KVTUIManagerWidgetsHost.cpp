// The shell widgets ask their banner questions of this manager: whether the
// header's and the toolbar's banners are on, whether banner space is granted,
// how tall the banner is in canvas units and how the header counts it.
#include "engine/ui/Canvas.h"
#include "services/ads/KVTBannerAd.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

namespace KVT::UI {

void KVTUIManager::ConnectWidgetsHost(KVTShellWidgetsHost& host) {
    host.viewStack = this;
    host.useTrueBannerSizeForHeaderHeight = useTrueBannerSizeForHeaderHeight();
    // The widgets may ask while the world is torn down after this manager.
    host.headerPlayfieldBannerAdEnabled =
        widgetsHostAlive_.Guard([this] { return HeaderPlayfieldBannerAdEnabled(); });
    host.toolbarPlayfieldBannerAdEnabled =
        widgetsHostAlive_.Guard([this] { return ToolbarPlayfieldBannerAdEnabled(); });
    host.playfieldBannerAdsAvailable =
        widgetsHostAlive_.Guard([this] { return PlayfieldBannerAdsAvailable(); });
    // The toolbar slides with the bars above it (the FTUE overlay's show and hide).
    host.setToolbarShowing =
        widgetsHostAlive_.Guard([this](bool show, std::function<void()> onComplete) {
            SetToolbarShowing(show, std::move(onComplete));
        });
    // Each slide of the toolbar shows the events' playfield button.
    host.showEventsPlayfieldButton =
        widgetsHostAlive_.Guard([this] { ShowEventsPlayfieldButton(); });
    host.bannerUIAdjustedHeight = widgetsHostAlive_.Guard([this] {
        const auto* canvas = GetUIRootCanvas();
        return static_cast<float>(
            Common::KVTBannerAd::GetUIAdjustedHeight(canvas ? canvas->ScaleFactor() : 1.0f));
    });
}

}  // namespace KVT::UI
