#pragma once
// The banner answers the daily-challenge screens share: a landscape tablet
// shows no banner; otherwise the shown layout says whether it keeps room for
// one and where it sits; showing or hiding sets every layout's banner.
#include <memory>

#include "services/ads/KVTBannerAd.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::DailyChallenges {

inline bool IsTabletLandscape() {
    const UI::KVTLayout& layout = UI::KVTUIManagerBaseCore::currentLayout();
    return layout.device == UI::KVTLayout::LayoutDevices::Tablet &&
           layout.orientation == UI::KVTLayout::LayoutOrientations::Landscape;
}

template <class Screen>
bool ScreenShowsBannerAd(const Screen& screen) {
    if (IsTabletLandscape()) return false;
    return screen.currentlyDisplayedElement &&
           screen.currentlyDisplayedElement->areBannerAdsSupported();
}

template <class Screen>
int ScreenBannerAdPosition(const Screen& screen) {
    return screen.currentlyDisplayedElement ? screen.currentlyDisplayedElement->bannerAdPosition()
                                            : UI::KVTMultiLayoutElementBase::BANNER_TOP_CENTER;
}

// Shows the banner of every layout that has one and supports banners, with
// the given banner of the app's own in a slot that can show one.
template <class Screen>
void ShowScreenBannerAds(
    Screen& screen,
    const std::shared_ptr<const Common::KVTInternalBannerAdDefinition>& definition) {
    screen.ForEachLayout([&definition](auto& layout) {
        if (!layout.bannerAd() || !layout.areBannerAdsSupported()) return;
        layout.bannerAd()->SetActive(true);
        if (auto* banner = layout.bannerAd()->template Find<Common::KVTBannerAd>())
            banner->Show(definition);
    });
}

template <class Screen>
void HideScreenBannerAds(Screen& screen) {
    screen.ForEachLayout([](auto& layout) {
        if (layout.bannerAd()) layout.bannerAd()->SetActive(false);
    });
}

}  // namespace KVT::DailyChallenges
