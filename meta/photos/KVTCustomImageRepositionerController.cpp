/*
 * Passes one framing job to every instanced layout and brings the layout's answer back to the
 * caller's callbacks. Showing the screen changes two shared settings, the event system's
 * multi-touch flag and the frame-rate blockers. Both are put back in OnDestroyed, which dismissal
 * reaches by destroying the object.
 */
#include "meta/photos/KVTCustomImageRepositionerController.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"

namespace KVT::Photos {

namespace {

// May return null, so callers test the result before using it.
Engine::UI::EventSystem* EventSystemOf(Engine::World& world) {
    return world.FindComponent<Engine::UI::EventSystem>();
}

}  // namespace

void KVTCustomImageRepositionerController::Configure(
    RepositionerType mode, Engine::Vector2 startingSize,
    std::shared_ptr<const Engine::Texture> previewImage, bool showHint,
    const Transformation& initial, const Transformation& working,
    std::function<void(const Transformation&)> argOnDone, std::function<void()> argOnCancel) {
    onDoneCB = std::move(argOnDone);
    onCancelCB = std::move(argOnCancel);
    Engine::Handle<KVTCustomImageRepositionerController> self(this);
    // The picture is passed by copy, not moved, because the next layout in the loop needs it too.
    for (KVTCustomImageRepositionerElements* e : instancedLayouts)
        e->Configure(
            mode, startingSize, previewImage, showHint, initial, working,
            [self](const Transformation& t) {
                if (auto* c = self.Get()) c->OnDone(t);
            },
            [self] {
                if (auto* c = self.Get()) c->OnCancel();
            });
}

void KVTCustomImageRepositionerController::HandleScreenSizeChanged(
    const UI::KVTLayout& currentLayout) {
    // The base handles the change first, so the safe area is fitted on the element displayed
    // afterwards.
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    if (currentlyDisplayedElement) currentlyDisplayedElement->FitSafeArea();
}

void KVTCustomImageRepositionerController::ViewWillBeShown() {
    // The old flag is saved on the first showing only. A second pass would read the true set here
    // and lose the value to restore.
    if (auto* events = EventSystemOf(GetWorld()); events && !shown_) {
        prevMultiTouch = events->MultiTouchEnabled();
        events->SetMultiTouchEnabled(true);
    }
    shown_ = true;
    // The frame rate is not lowered while the person drags.
    Engine::Handle<KVTCustomImageRepositionerController> self(this);
    // The blocker is keyed by this object, and its condition turns false once the handle no longer
    // resolves.
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker(this, [self] { return self.Get() != nullptr; });
}

void KVTCustomImageRepositionerController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

// Cleanup sits here rather than in ViewWasDismissed, so it also runs when the object is destroyed
// without a dismissal. It comes before the base's OnDestroyed because it still walks the instanced
// layouts.
void KVTCustomImageRepositionerController::OnDestroyed() {
    for (KVTCustomImageRepositionerElements* e : instancedLayouts) {
        e->ClearPicture();
        e->ClearCallbacks();
    }
    // Only a screen that was shown has changed the flag; otherwise prevMultiTouch is just its
    // default and must not be written.
    if (auto* events = EventSystemOf(GetWorld()); events && shown_)
        events->SetMultiTouchEnabled(prevMultiTouch);
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->RemoveFrameRateLimiterBlocker(this);
    KVTPresentedMultiLayoutUI::OnDestroyed();
}

}  // namespace KVT::Photos
