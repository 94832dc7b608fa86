/*
 * Connects the puzzle detail's layouts with the actions its owner supplies. Init gives each layout
 * listeners that lead back to this controller, which then calls the matching stored callback if
 * there is one. A new puzzle goes to every layout, while showing or resizing prepares a single
 * one. Dismissal drops the layouts' images before the object is destroyed.
 */
#include "meta/puzzles/screens/KVTPuzzleDetailController.h"

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "meta/puzzles/screens/KVTPuzzleScreenSupport.h"

namespace KVT::UI {

void KVTPuzzleDetailController::DescribeFields(Engine::FieldTable<KVTPuzzleDetailController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTPuzzleDetailElements>>());
    t.Field("dimmer", &KVTPuzzleDetailController::_dimmer);
}

void KVTPuzzleDetailController::Init(const KVTLayout& currentLayout,
                                     const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The listeners hold a handle, not a raw this, so a press that arrives after the controller is
    // destroyed does nothing. They read the callbacks at press time, so the owner may set or
    // replace those after Init.
    Engine::Handle<KVTPuzzleDetailController> self = this;
    ForEachLayout([&](KVTPuzzleDetailElements& e) {
        e.Init();
        e.SetCancelButtonAction([self] {
            if (auto* c = self.Get()) c->OnCancelButtonPressed();
        });
        e.SetPreviewSetAction([self] {
            if (auto* c = self.Get()) c->OnPreviewSet();
        });
        e.SetOnChangePageAction([self](const Definition& definition, bool forward) {
            if (auto* c = self.Get()) c->OnChangePage(definition, forward);
        });
        PuzzleScreens::HideBannerAd(e);
    });
}

void KVTPuzzleDetailController::ConfigureWithResourceDefinition(Definition definition) {
    shown_ = definition;
    ForEachLayout(
        [&](KVTPuzzleDetailElements& e) { e.ConfigureWithResourceDefinition(definition); });
}

void KVTPuzzleDetailController::RefreshNotificationToggle() {
    ForEachLayout([](KVTPuzzleDetailElements& e) { e.RefreshNotificationToggle(); });
}

void KVTPuzzleDetailController::ViewWillBeShown() {
    if (currentlyDisplayedElement) currentlyDisplayedElement->PrepareToDisplay();
}

void KVTPuzzleDetailController::UpdateRectTransformSize(KVTIMultiLayoutElementFull& element) {
    KVTMultiLayoutUI::UpdateRectTransformSize(element);
    // The element arrives as its interface type; the cast reaches the puzzle layout, which renders
    // only if its image is still empty.
    if (auto* e = dynamic_cast<KVTPuzzleDetailElements*>(&element)) e->PrepareToDisplay();
}

void KVTPuzzleDetailController::ViewWasDismissed() {
    // Must come before Destroy, while the layouts can still be reached.
    ForEachLayout([](KVTPuzzleDetailElements& e) { e.CleanupResources(); });
    GetWorld().Destroy(GetObject());
}

// The back buttons, the back key and the dimmer callback all end here. The screen does not dismiss
// itself; that is left to the callback.
void KVTPuzzleDetailController::OnCancelButtonPressed() {
    if (onCancelCB) onCancelCB();
}

// The key counts as handled even when no cancel callback is set.
bool KVTPuzzleDetailController::HandleBackButtonPressed() {
    OnCancelButtonPressed();
    return true;
}

void KVTPuzzleDetailController::OnPreviewSet() {
    if (onPreviewSetCB) onPreviewSetCB();
}

void KVTPuzzleDetailController::OnChangePage(const Definition& definition, bool pageForward) {
    if (onChangePageCB) onChangePageCB(definition, pageForward);
}

const KVTPresentationParams* KVTPuzzleDetailController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTPuzzleDetailController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

bool KVTPuzzleDetailController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

// On a device with a safe area the dimmer is not restricted to tablets.
bool KVTPuzzleDetailController::onlyDimTablet() {
    return !Common::KVTUtil::DeviceHasSafeArea();
}

}  // namespace KVT::UI
