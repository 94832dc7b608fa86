/*
 * Joins the layouts of a full-screen ad to one pair of owner callbacks. Init hooks the buttons of
 * each layout to this controller, which notes an ad press and passes presses on. The pictures are
 * chosen per layout, so each one already holds its own when the screen turns or changes size.
 */
#include "services/sponsored/KVTHouseAdController.h"

#include "engine/core/World.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

void KVTHouseAdController::DescribeFields(Engine::FieldTable<KVTHouseAdController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTHouseAdElements>>());
    t.Field("imageDirectory", &KVTHouseAdController::imageDirectory);
}

void KVTHouseAdController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    KVTPresentedMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The button callbacks hold a handle instead of `this` and look it up at each press, so a
    // press that arrives after the controller is gone does nothing.
    Engine::Handle<KVTHouseAdController> self(this);
    // The elements add a listener on each call and replace none, so a second Init over the same
    // elements would report one press twice.
    ForEachLayout([self](KVTHouseAdElements& e) {
        e.SetCloseButtonCallback([self] {
            if (auto* c = self.Get()) c->OnCloseButtonPressed();
        });
        e.SetOnAdButtonPressed([self] {
            if (auto* c = self.Get()) c->OnAdButtonPressed();
        });
    });
}

void KVTHouseAdController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    KVTPresentedMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    ForEachLayout([](KVTHouseAdElements& e) { e.HandleScreenSizeChanged(); });
}

void KVTHouseAdController::UpdateRectTransformSize(KVTIMultiLayoutElementFull& element) {
    KVTPresentedMultiLayoutUI::UpdateRectTransformSize(element);
    // The safe-area fit runs over all layouts here, not just the element passed in, and only after
    // the base has handled that element.
    ForEachLayout([](KVTHouseAdElements& e) { e.HandleScreenSizeChanged(); });
}

void KVTHouseAdController::SetOnAdButtonPressed(OnAdButtonPressedCallback callback) {
    delOnAdButtonPressed = std::move(callback);
}

void KVTHouseAdController::SetOnCloseButtonPressed(OnClosedButtonPressedCallback callback) {
    delOnCloseButtonPressedCallback = std::move(callback);
}

void KVTHouseAdController::OnAdButtonPressed() {
    // Set before the callback runs, so an owner that closes the ad from inside it already gets
    // true. Nothing here sets it back.
    adWasClicked = true;
    // The callback is called through a copy, so it may replace or clear the member while it runs.
    // An unset one is skipped.
    if (auto pressed = delOnAdButtonPressed) pressed();
}

void KVTHouseAdController::OnCloseButtonPressed() {
    if (auto closed = delOnCloseButtonPressedCallback) closed(adWasClicked);
}

const std::string& KVTHouseAdController::PictureFor(const Common::KVTInternalAd& ad, bool tablet,
                                                    bool landscape) {
    // The fallback is a single step: a tablet in landscape with an empty `lcreativeTablet` gets
    // `creative`, even if `lcreative` or `creativeTablet` is filled. The result refers into `ad`,
    // so it must not outlive that record.
    const std::string& name = tablet ? (landscape ? ad.lcreativeTablet : ad.creativeTablet)
                                     : (landscape ? ad.lcreative : ad.creative);
    return name.empty() ? ad.creative : name;
}

void KVTHouseAdController::SetAdImage(const Common::KVTInternalAd& ad) {
    using Devices = KVTLayout::LayoutDevices;
    using Orientations = KVTLayout::LayoutOrientations;
    const KVTLayout& current = KVTUIManagerBaseCore::currentLayout();
    ForEachLayout([&](KVTHouseAdElements& e) {
        // A layout made for any device serves the one this runs on.
        const KVTLayout& type = e.layoutType();
        // Device and orientation fall back separately. A layout fixed to Tablet but open in
        // orientation, with the current layout in landscape, asks for the tablet landscape
        // picture.
        const Devices device = static_cast<int>(type.device) > 0 ? type.device : current.device;
        const Orientations orientation =
            static_cast<int>(type.orientation) > 0 ? type.orientation : current.orientation;
        const std::string& name =
            PictureFor(ad, device == Devices::Tablet, orientation == Orientations::Landscape);
        e.SetAdImage(imageDirectory + "/" + name);
    });
}

void KVTHouseAdController::ViewWillBeDismissed() {
    GetWorld().Destroy(GetObject());
}

bool KVTHouseAdController::IsCovering() {
    // With no layout on display there is nothing to cover the screen, so the answer is false.
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

}  // namespace KVT::UI
