#pragma once
// The custom background preview: the picked picture framed for portrait and
// for landscape (each starting at its best fit), both on one screen. Tapping
// a picture opens the repositioner for that orientation (the screen locked to
// it, the hint shown the first time); its done keeps the new framing. Accept
// hands both framings on once; cancel and back drop them. A tap on the dimmer
// does nothing. When dismissed it clears its pictures and destroys itself.
//
// The screen reaches the UI manager and the orientation locks through
// KVTCustomImageScreenServices, set before Configure.
//
// Data fields: those of the multi-layout screen ("layoutPrefabs"), "dimmer",
// "onlyDimTablet", "clickingDimmerDismissesView".
#include <functional>
#include <memory>

#include "meta/photos/KVTCustomImagePreviewElements.h"
#include "meta/photos/KVTCustomImageRepositionerController.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Photos {

struct KVTCustomImageScreenServices {
    std::function<Engine::Vector2(bool portrait)> canvasSizeForOrientation;
    std::function<void(bool portrait)> lockScreenOrientation;
    std::function<void()> restoreScreenToSupportedOrientation;
    // The screen's pixel size (the previews' shapes).
    std::function<std::pair<int, int>()> screenPixels;
    // Shown and dismissed without animation.
    std::function<KVTCustomImageRepositionerController*()> showCustomImageRepositioner;
    std::function<void(KVTCustomImageRepositionerController&)> dismissRepositioner;
};

class KVTCustomImagePreviewController
    : public UI::KVTPresentedMultiLayoutUI<KVTCustomImagePreviewElements>,
      public virtual UI::KVTIDimmableView,
      public virtual UI::KVTIFullScreenCover {
public:
    using Transformation = KVTImagePickerCropTransformation;
    using Orientation = KVTCustomImagePreviewElements::Orientation;
    using OnAcceptCB =
        std::function<void(const Transformation& portrait, const Transformation& landscape)>;

    static void DescribeFields(Engine::FieldTable<KVTCustomImagePreviewController>& t);

    void SetServices(KVTCustomImageScreenServices argServices) {
        services = std::move(argServices);
    }
    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void Configure(std::shared_ptr<const Engine::Texture> argCustomImage, OnAcceptCB onAccept,
                   std::function<void()> onCancel);
    void CleanupCallbacks() {
        onAcceptButtonPressed = nullptr;
        onCancelButtonPressed = nullptr;
    }
    void OnAcceptPressed();
    void OnCancelPressed();
    void OnRepositionPressed(Orientation orientation);

    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return onlyDimTablet_; }
    bool clickingDimmerDismissesView() override { return clickingDimmerDismissesView_; }
    void ViewDismissedByClickingDimmer() override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        OnCancelPressed();
        return true;
    }
    bool IsCovering() override { return true; }

    KVTCustomImageScreenServices services;
    std::function<void()> onCancelButtonPressed;
    OnAcceptCB onAcceptButtonPressed;
    std::shared_ptr<const Engine::Texture> customImage;
    Transformation portraitTransformation, portraitWorkingTransformation;
    Transformation landscapeTransformation, landscapeWorkingTransformation;
    Engine::Vector2 cachedPortraitSize, cachedLandscapeSize;
    bool portraitRepositionShown = false;
    bool landscapeRepositionShown = false;
    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;
    bool onlyDimTablet_ = false;
    bool clickingDimmerDismissesView_ = false;

private:
    void WriteWorkingFramings();
    void SetAspectRatios();
};

}  // namespace KVT::Photos
