#pragma once
// The banner answers the daily-challenge screens share: a landscape tablet
// shows no banner; otherwise the shown layout says whether it keeps room for
// one and where it sits; showing or hiding sets every layout's banner.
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

template <class Screen>
void SetScreenBannerAdsActive(Screen& screen, bool active) {
    screen.ForEachLayout([active](auto& layout) {
        if (layout.bannerAd() && (!active || layout.areBannerAdsSupported()))
            layout.bannerAd()->SetActive(active);
    });
}

}  // namespace KVT::DailyChallenges
