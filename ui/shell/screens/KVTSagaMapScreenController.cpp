/*
 * Drives the saga map screen's play button and the timed badge step that follows a won level. The
 * badge step is one tween held in a member; its presence is what marks the animation as playing,
 * and its end clears the member and reports true to the caller. The map itself is held by plain
 * pointer and is not deleted here.
 */
#include "ui/shell/screens/KVTSagaMapScreenController.h"

#include "game/base/services/KVTISagaMapWorldSpace.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {

void KVTSagaMapScreenElements::DescribeFields(Engine::FieldTable<KVTSagaMapScreenElements>& t) {
    auto base = t.As<KVTFlowScreenElements>();
    KVTFlowScreenElements::DescribeFields(base);
    t.Field("playGleam", &KVTSagaMapScreenElements::playGleam);
}

void KVTSagaMapScreenController::Configure(Common::KVTISagaMapWorldSpace* worldSpace,
                                           std::function<void()> onDismiss) {
    worldSpace_ = worldSpace;
    SetButtonAction(ButtonSlot::Close, std::move(onDismiss));
}

// The two flags are independent, so the button can gleam while it is disabled.
void KVTSagaMapScreenController::SetPlayButtonEnabled(bool enabled, bool gleam) {
    for (auto* element : instancedLayouts) {
        if (auto* b = element->primaryButton.Get()) b->SetInteractable(enabled);
        // The layouts are held as the base element type, so one without the gleam field still gets
        // its button state.
        if (auto* e = dynamic_cast<KVTSagaMapScreenElements*>(element))
            if (auto* g = e->playGleam.Get()) g->SetActive(gleam);
    }
}

bool KVTSagaMapScreenController::IsPlayButtonEnabled() const {
    const auto* b =
        currentlyDisplayedElement ? currentlyDisplayedElement->primaryButton.Get() : nullptr;
    // No displayed layout, or a layout without a play button, counts as disabled.
    return b && b->IsInteractable();
}

void KVTSagaMapScreenController::PlayEarnBadgeAnimation(
    int levelWon, const Common::KVTIWeeklyEventDefinition* /*definition*/, int /*badgeStatus*/,
    bool /*eventCompleted*/, const std::string& /*year*/,
    std::function<void(bool wasAnimationPlayed)> onComplete) {
    // A new request drops the running animation first, so two never overlap.
    if (badgeTween_) badgeTween_->Remove(false, false);
    badgeTween_.reset();
    // Levels start at 1 here: 0 or less answers false before the call returns, and no tween is
    // made.
    if (levelWon < 1) {
        if (onComplete) onComplete(false);
        return;
    }
    badgeTween_ = std::make_shared<KVTGenericTweener>(badgeAnimationSeconds,
                                                      [this, done = std::move(onComplete)] {
                                                          badgeTween_.reset();
                                                          if (done) done(true);
                                                      });
    badgeTween_->Start();
}

void KVTSagaMapScreenController::OnDestroyed() {
    // A screen gone mid-animation never calls back into the flow.
    if (badgeTween_) badgeTween_->Remove(false, false);
    badgeTween_.reset();
    KVTFlowScreenController::OnDestroyed();
}

}  // namespace KVT::UI
