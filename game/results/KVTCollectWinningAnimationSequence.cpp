/*
 * Shows the popup, waits for a countdown, then dismisses the popup and reports completion; a
 * cancel ends the same course early. Both ends take the stored callback out before calling it, so
 * one start completes at most once.
 */
#include "game/results/KVTCollectWinningAnimationSequence.h"

#include <utility>

#include "game/base/winning/KVTWinningAnimations.h"

namespace KVT::UI {

KVTCollectWinningAnimationSequence::KVTCollectWinningAnimationSequence(
    std::string newAnimationName, const Common::KVTWinningAnimations* collection,
    KVTWinAnimationCollectionPopup popup)
    : newAnimationName_(std::move(newAnimationName)),
      collection_(collection),
      popup_(std::move(popup)) {}

// The countdown's callback captures this, so it must not fire after the step is gone.
KVTCollectWinningAnimationSequence::~KVTCollectWinningAnimationSequence() {
    StopStepCountdown(dismissPopupTimer_);
}

bool KVTCollectWinningAnimationSequence::canBeSkipped() const {
    return collection_ && collection_->hasShownWinningAnimationCollectionNewFeaturePrompt;
}

void KVTCollectWinningAnimationSequence::Dismiss() {
    if (popup_.dismiss) popup_.dismiss();
}

void KVTCollectWinningAnimationSequence::StartSequence(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    if (popup_.show) popup_.show(newAnimationName_);
    running_ = true;
    dismissPopupTimer_ = StartStepCountdown(DURATION, [this] {
        // Dropped before completion is reported, since that callback may start a new countdown
        // whose handle must survive.
        dismissPopupTimer_.reset();
        Dismiss();
        running_ = false;
        // Taken first: the callback may start the next step, or end this one.
        if (auto done = std::exchange(onComplete_, nullptr)) done();
    });
}

void KVTCollectWinningAnimationSequence::CancelSequence(bool performCallback, bool) {
    if (running_) StopStepCountdown(dismissPopupTimer_);
    running_ = false;
    auto done = std::exchange(onComplete_, nullptr);
    // Here the callback runs before the popup is dismissed, so it must leave this step alive.
    if (performCallback && done) done();
    Dismiss();
}

}  // namespace KVT::UI
