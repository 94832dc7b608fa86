/*
 * Gives each layout the same close callback and answers the questions about presentation from the
 * layout on display. A press on the close button and the back key both reach
 * OnCancelButtonPressed, which only runs onCancelCB. Teardown waits for ViewWasDismissed, so
 * cancelling by itself frees nothing here.
 */
#include "meta/puzzles/screens/KVTPuzzleGalleryController.h"

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "meta/puzzles/screens/KVTPuzzleScreenSupport.h"

namespace KVT::UI {

void KVTPuzzleGalleryController::DescribeFields(Engine::FieldTable<KVTPuzzleGalleryController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTPuzzleGalleryElements>>());
    t.Field("dimmer", &KVTPuzzleGalleryController::_dimmer);
}

void KVTPuzzleGalleryController::Init(const KVTLayout& currentLayout,
                                      const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The callback holds a handle and checks it, so a press that outlives the controller does
    // nothing.
    Engine::Handle<KVTPuzzleGalleryController> self = this;
    ForEachLayout([&](KVTPuzzleGalleryElements& e) {
        e.SetCancelButtonCB([self] {
            if (auto* c = self.Get()) c->OnCancelButtonPressed();
        });
        PuzzleScreens::HideBannerAd(e);
        PuzzleScreens::SetButtonText(e.cancelButton, "CLOSE");
    });
}

void KVTPuzzleGalleryController::OnCancelButtonPressed() {
    if (onCancelCB) onCancelCB();
}

bool KVTPuzzleGalleryController::HandleBackButtonPressed() {
    OnCancelButtonPressed();
    return true;
}

void KVTPuzzleGalleryController::ViewWasDismissed() {
    // The marks sit on shared puzzle definitions, so destroying the layouts alone would leave them
    // set.
    ForEachLayout([](KVTPuzzleGalleryElements& e) { e.CleanupResources(); });
    GetWorld().Destroy(GetObject());
}

const KVTPresentationParams* KVTPuzzleGalleryController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTPuzzleGalleryController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

bool KVTPuzzleGalleryController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

bool KVTPuzzleGalleryController::onlyDimTablet() {
    // Tests only for a safe area: a device that has one gives false.
    return !Common::KVTUtil::DeviceHasSafeArea();
}

}  // namespace KVT::UI
