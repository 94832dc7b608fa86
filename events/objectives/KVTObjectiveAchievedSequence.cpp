/*
 * Plays the header's objective-complete animation, at once or after a countdown, then hides the
 * playfield banner ads, resets the header and calls the completion callback. Both asynchronous
 * steps hold a weak reference to alive_, so they do nothing once the sequence is destroyed.
 */
#include "events/objectives/KVTObjectiveAchievedSequence.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "ui/shell/widgets/interfaces/KVTIHeaderController.h"

namespace KVT::Objectives {

KVTObjectiveAchievedSequence::KVTObjectiveAchievedSequence(UI::KVTIHeaderController* header,
                                                           float argDelaySeconds)
    : uiManager(Common::KVTIUIManagerBase::instance()),
      inGameHeader(header),
      delaySeconds_(argDelaySeconds) {}

KVTObjectiveAchievedSequence::~KVTObjectiveAchievedSequence() {
    if (delayTimer) delayTimer->Stop();
}

void KVTObjectiveAchievedSequence::StartSequence(std::function<void()> argOnComplete) {
    onComplete_ = std::move(argOnComplete);
    // A zero or negative delay creates no timer, so without a header the callback runs before
    // StartSequence returns.
    if (delaySeconds_ > 0) {
        delayTimer = std::make_shared<Timer::KVTCountdownTimer>(
            delaySeconds_, [this, alive = std::weak_ptr<char>(alive_)](auto&&...) {
                if (!alive.expired()) PlayHeaderAnimation();
            });
        delayTimer->Start();
        return;
    }
    PlayHeaderAnimation();
}

void KVTObjectiveAchievedSequence::PlayHeaderAnimation() {
    headerStarted_ = true;
    auto finish = [this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.expired()) return;
        if (uiManager) uiManager->HidePlayfieldBannerAds(true);
        if (inGameHeader) {
            inGameHeader->CleanUpObjectiveCompleteAnimation();
            inGameHeader->SetObjectiveContainerVisibility(false);
        }
        // Moved out and cleared first, so a second finish cannot repeat it and the callback may
        // start a new sequence; no member is touched after the call.
        auto callback = std::move(onComplete_);
        onComplete_ = nullptr;
        if (!callback) return;
        try {
            callback();
        } catch (const std::exception& e) {
            Common::KVTLogger::LogException(e);
        }
    };
    // With no header there is no animation to wait for, but the ads and the callback are still
    // handled.
    if (!inGameHeader) {
        finish();
        return;
    }
    inGameHeader->SetObjectiveDisplayAchievedState(true);
    inGameHeader->PlayObjectiveCompleteAnimation(finish);
}

}  // namespace KVT::Objectives
