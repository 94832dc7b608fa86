#pragma once
// The full-screen house ad: one of the maker's own image ads with an ad
// button and a close button. It only reports its buttons to the callbacks
// its owner sets (the close callback learns whether the ad was pressed);
// the owner shows and dismisses it. It destroys itself when its dismissal
// starts and is never reused.
//
// Data fields: "layoutPrefabs", "imageDirectory" (the folder below the
// resources root that the ad pictures are read from).
#include <functional>
#include <string>

#include "services/ads/KVTInternalAdsConfigs.h"
#include "services/sponsored/KVTHouseAdElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"

namespace KVT::UI {

class KVTHouseAdController : public KVTPresentedMultiLayoutUI<KVTHouseAdElements>,
                             public virtual KVTIFullScreenCover {
public:
    using OnAdButtonPressedCallback = std::function<void()>;
    using OnClosedButtonPressedCallback = std::function<void(bool adWasClicked)>;

    static void DescribeFields(Engine::FieldTable<KVTHouseAdController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;

    void SetOnAdButtonPressed(OnAdButtonPressedCallback callback);
    void SetOnCloseButtonPressed(OnClosedButtonPressedCallback callback);
    void OnAdButtonPressed();
    void OnCloseButtonPressed();
    // Every layout shows the record's picture for its device and orientation.
    void SetAdImage(const Common::KVTInternalAd& ad);
    // The picture name a layout of that kind shows: the phone or tablet,
    // portrait or landscape name, else `creative`.
    static const std::string& PictureFor(const Common::KVTInternalAd& ad, bool tablet,
                                         bool landscape);

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return false; }
    bool IsCovering() override;

    bool adWasClicked = false;
    OnAdButtonPressedCallback delOnAdButtonPressed;
    OnClosedButtonPressedCallback delOnCloseButtonPressedCallback;
    std::string imageDirectory = "Images/InternalAds";

protected:
    void UpdateRectTransformSize(KVTIMultiLayoutElementFull& element) override;
};

}  // namespace KVT::UI
