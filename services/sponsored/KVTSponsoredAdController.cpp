/*
 * Passes the button clicks of the ad screen's layouts on to two callbacks set by its owner. Init
 * wires the buttons of each layout to the same two handlers, so the owner need not know which
 * layout is displayed. Dismissing the view is left to the owner; the object is destroyed in
 * ViewWasDismissed.
 */
#include "services/sponsored/KVTSponsoredAdController.h"

#include "engine/core/World.h"

namespace KVT::UI {

void KVTSponsoredAdController::DescribeFields(Engine::FieldTable<KVTSponsoredAdController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTSponsoredAdElements>>());
    t.Field("dimmer", &KVTSponsoredAdController::_dimmer)
        .Field("onlyDimTablet", &KVTSponsoredAdController::_onlyDimTablet);
}

void KVTSponsoredAdController::Init(const KVTLayout& currentLayout,
                                    const KVTLayout& supportedLayouts) {
    KVTPresentedMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The listeners hold a handle instead of this, and look it up at each click, so a click after
    // the controller is gone does nothing.
    Engine::Handle<KVTSponsoredAdController> self(this);
    ForEachLayout([self](KVTSponsoredAdElements& e) {
        e.SetCloseButtonCallback([self] {
            if (auto* c = self.Get()) c->OnCloseButtonPressed();
        });
        e.SetActionButtonCallback([self] {
            if (auto* c = self.Get()) c->OnActionButtonPressed();
        });
    });
}

void KVTSponsoredAdController::SetOnActionButtonPressed(std::function<void()> callback) {
    delOnActionButtonPressed = std::move(callback);
}

void KVTSponsoredAdController::SetOnCloseButtonPressed(std::function<void()> callback) {
    delOnCloseButtonPressed = std::move(callback);
}

void KVTSponsoredAdController::OnActionButtonPressed() {
    // Calls a local copy, because the callback may dismiss this screen or replace the member while
    // it is still running.
    if (auto pressed = delOnActionButtonPressed) pressed();
}

void KVTSponsoredAdController::OnCloseButtonPressed() {
    if (auto pressed = delOnCloseButtonPressed) pressed();
}

void KVTSponsoredAdController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

bool KVTSponsoredAdController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

}  // namespace KVT::UI
