/*
 * Keeps two crop framings per orientation, an initial and a working one, and drives the instanced
 * layouts from them. Configure computes both from the cached canvas sizes, wires the layouts'
 * buttons back to this object and pushes the working pair out through WriteWorkingFramings.
 * OnRepositionPressed lends one orientation's pair to a repositioner, whose done callback writes
 * the working framing back before the previews are refreshed. Accept and cancel both empty the
 * stored callbacks before calling the one they copied. The services have to be set before
 * Configure, which reads the canvas sizes from them.
 */
#include "meta/photos/KVTCustomImagePreviewController.h"

#include "engine/core/World.h"
#include "meta/photos/KVTImagePickerCrop.h"

namespace KVT::Photos {

void KVTCustomImagePreviewController::DescribeFields(
    Engine::FieldTable<KVTCustomImagePreviewController>& t) {
    using C = KVTCustomImagePreviewController;
    KVTMultiLayoutUI::DescribeFields(t.As<UI::KVTMultiLayoutUI<KVTCustomImagePreviewElements>>());
    t.Field("dimmer", &C::_dimmer)
        .Field("onlyDimTablet", &C::onlyDimTablet_)
        .Field("clickingDimmerDismissesView", &C::clickingDimmerDismissesView_);
}

// The base goes first because SetAspectRatios works on the displayed element and returns at once
// when there is none. Configure calls it again.
void KVTCustomImagePreviewController::Init(const UI::KVTLayout& currentLayout,
                                           const UI::KVTLayout& supportedLayouts) {
    KVTPresentedMultiLayoutUI::Init(currentLayout, supportedLayouts);
    SetAspectRatios();
}

void KVTCustomImagePreviewController::SetAspectRatios() {
    if (!currentlyDisplayedElement) return;
    // The services' pixel size wins; the world's own screen is the fallback when that function is
    // not set.
    std::pair<int, int> pixels =
        services.screenPixels
            ? services.screenPixels()
            : std::pair<int, int>{GetWorld().GetScreen().Width(), GetWorld().GetScreen().Height()};
    currentlyDisplayedElement->SetAspectRatioForPreviews(pixels.first, pixels.second);
}

void KVTCustomImagePreviewController::Configure(
    std::shared_ptr<const Engine::Texture> argCustomImage, OnAcceptCB onAccept,
    std::function<void()> onCancel) {
    onAcceptButtonPressed = std::move(onAccept);
    onCancelButtonPressed = std::move(onCancel);
    customImage = std::move(argCustomImage);
    // The sizes must be cached before the fits below are computed from them. Without the service
    // they keep the values they already held.
    if (services.canvasSizeForOrientation) {
        cachedPortraitSize = services.canvasSizeForOrientation(true);
        cachedLandscapeSize = services.canvasSizeForOrientation(false);
    }
    SetAspectRatios();
    const Engine::Vector2 imageSize =
        customImage ? Engine::Vector2{static_cast<float>(customImage->Width()),
                                      static_cast<float>(customImage->Height())}
                    : Engine::Vector2{};
    // Both copies start equal but part later: the initial one stays as the repositioner's
    // reference for zoom steps, while the working one is replaced on each done.
    portraitTransformation = portraitWorkingTransformation =
        GetBestFitCropTransformation(cachedPortraitSize, imageSize);
    landscapeTransformation = landscapeWorkingTransformation =
        GetBestFitCropTransformation(cachedLandscapeSize, imageSize);
    // The callbacks hold a handle rather than this, so a press that arrives after the screen is
    // gone finds null and does nothing.
    Engine::Handle<KVTCustomImagePreviewController> self(this);
    for (KVTCustomImagePreviewElements* e : instancedLayouts)
        e->Configure(
            customImage,
            [self] {
                if (auto* c = self.Get()) c->OnCancelPressed();
            },
            [self](Orientation o) {
                if (auto* c = self.Get()) c->OnRepositionPressed(o);
            },
            [self] {
                if (auto* c = self.Get()) c->OnAcceptPressed();
            });
    // Has to follow the loop above: the layouts draw with the picture they were given in
    // Configure.
    WriteWorkingFramings();
}

void KVTCustomImagePreviewController::WriteWorkingFramings() {
    for (KVTCustomImagePreviewElements* e : instancedLayouts)
        e->UpdateImageTransformations(portraitWorkingTransformation,
                                      landscapeWorkingTransformation);
}

void KVTCustomImagePreviewController::OnAcceptPressed() {
    // The callback and both framings are copied first, since CleanupCallbacks empties the member
    // and the callback may end this screen. A second press then finds no callback.
    const OnAcceptCB accept = onAcceptButtonPressed;
    const Transformation portrait = portraitWorkingTransformation;
    const Transformation landscape = landscapeWorkingTransformation;
    CleanupCallbacks();
    if (accept) accept(portrait, landscape);
}

void KVTCustomImagePreviewController::OnCancelPressed() {
    const auto cancel = onCancelButtonPressed;
    CleanupCallbacks();
    if (cancel) cancel();
}

void KVTCustomImagePreviewController::OnRepositionPressed(Orientation orientation) {
    const bool landscape = orientation == Orientation::Landscape;
    // The service takes a portrait flag, hence the negation: Orientation::Landscape passes false.
    if (services.lockScreenOrientation) services.lockScreenOrientation(!landscape);
    const Engine::Vector2 size = landscape ? cachedLandscapeSize : cachedPortraitSize;
    const Transformation initial = landscape ? landscapeTransformation : portraitTransformation;
    const Transformation working =
        landscape ? landscapeWorkingTransformation : portraitWorkingTransformation;
    // A reference, so setting it below marks the member for this orientation only; the other
    // orientation still gets its own first hint.
    bool& shown = landscape ? landscapeRepositionShown : portraitRepositionShown;
    const bool showHint = !shown;
    shown = true;
    KVTCustomImageRepositionerController* repositioner =
        services.showCustomImageRepositioner ? services.showCustomImageRepositioner() : nullptr;
    // With no screen to show, neither callback would ever undo the orientation lock taken above,
    // so it is undone here.
    if (!repositioner) {
        if (services.restoreScreenToSupportedOrientation)
            services.restoreScreenToSupportedOrientation();
        return;
    }
    Engine::Handle<KVTCustomImagePreviewController> self(this);
    Engine::Handle<KVTCustomImageRepositionerController> shownRepositioner(repositioner);
    // Shared ending for done and cancel. The previews are redrawn first, so they already hold the
    // current framing when the repositioner goes away, and the orientation is released last. After
    // a cancel the working framings are unchanged, so the redraw gives the same pictures. Both
    // screens are reached through handles because either may be gone by then.
    const auto dismiss = [self, shownRepositioner] {
        auto* c = self.Get();
        if (!c) return;
        c->WriteWorkingFramings();
        if (auto* r = shownRepositioner.Get(); r && c->services.dismissRepositioner)
            c->services.dismissRepositioner(*r);
        if (c->services.restoreScreenToSupportedOrientation)
            c->services.restoreScreenToSupportedOrientation();
    };
    repositioner->Configure(
        RepositionerType::Background, size, customImage, showHint, initial, working,
        [self, landscape, dismiss](const Transformation& t) {
            // The framing is stored before dismiss runs, because dismiss redraws the previews from
            // the working pair.
            if (auto* c = self.Get())
                (landscape ? c->landscapeWorkingTransformation : c->portraitWorkingTransformation) =
                    t;
            dismiss();
        },
        dismiss);
}

// Neither accept nor cancel is called from here. The layouts and this object let go of the picture
// before the object is destroyed.
void KVTCustomImagePreviewController::ViewWasDismissed() {
    for (KVTCustomImagePreviewElements* e : instancedLayouts) e->ClearImages();
    customImage.reset();
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::Photos
