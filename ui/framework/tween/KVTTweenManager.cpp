/*
 * Moves tweeners through a start queue, a managed set and a removal queue. StartTween and
 * RemoveTweener change the queues between or during updates, and DoUpdate applies them in a fixed
 * order: starts, removals with their clean-up, then one step for the managed tweeners. Exceptions
 * from clean-up and stepping are logged per tweener, while those from RemoveTweener reach its
 * caller.
 */
#include "ui/framework/tween/KVTTweenManager.h"

#include <exception>

#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

namespace {

// Rethrows the exception being handled to learn its type, so it may only be called inside a catch
// block; elsewhere the bare throw would terminate the program.
std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return std::string(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// The frame-rate limiter asks AreBlockFrameRateTweenersActive through the game
// manager, which owns that registration.
void KVTTweenManager::DoFirstUpdate() {
    // The blocker looks the manager up when asked, so it never outlives it.
    if (auto* blockers = Common::KVTIFrameRateLimiterBlockers::instance())
        blockers->AddFrameRateLimiterBlocker([] {
            const KVTTweenManager* manager = instance();
            return manager != nullptr && manager->AreBlockFrameRateTweenersActive();
        });
}

void KVTTweenManager::StartTween(const KVTTweenerPtr& tweener) {
    if (!tweener) {
        Common::KVTLogger::LogError("Attempting to add a null tweener");
        return;
    }
    if (!tweenersToAdd.Add(tweener)) return;
    tweener->OnTweenScheduledToStart();
    if (tweener->delay <= 0.0f) {
        // Set here because DoUpdate works the flag out again only in the next update, and this
        // tween is already showing.
        if (tweener->blockFrameRateLimiter) blockFrameRateTweenerActive = true;
        tweener->SampleTween(0.0f, false);
    }
}

bool KVTTweenManager::IsTweenerWaitingToStart(const KVTTweenerPtr& tweener) const {
    if (!tweener) {
        Common::KVTLogger::LogError("Attempting to check if a null tweener has started");
        return false;
    }
    return tweenersToAdd.Contains(tweener);
}

void KVTTweenManager::RemoveTweener(const KVTTweenerPtr& tweener, bool tweenValueToEnd,
                                    bool callOnComplete) {
    if (!tweener) {
        Common::KVTLogger::LogError("Attempting to remove a null tweener");
        return;
    }
    if (tweenersToRemove.Contains(tweener)) return;
    const KVTTweenerPtr keep = tweener;  // a completion may drop the caller's reference
    std::exception_ptr error;
    // A throwing sample or callback must not skip the queue changes below, or a tweener still
    // waiting would enter the managed set although it was ended. The exception goes on to the
    // caller afterwards.
    try {
        keep->EndTween(tweenValueToEnd, callOnComplete);
    } catch (...) {
        error = std::current_exception();
    }
    // A tweener that was only waiting just leaves the start queue, so DoUpdate runs no clean-up
    // for it; the sequence controller's StopAllTweeners makes that call itself.
    if (managedTweeners.Contains(keep)) tweenersToRemove.Add(keep);
    tweenersToAdd.Remove(keep);
    if (error) std::rethrow_exception(error);
}

void KVTTweenManager::ResetTweener(const KVTTweenerPtr& tweener) {
    if (!tweener) {
        Common::KVTLogger::LogError("Attempting to reset a null tweener");
        return;
    }
    // Left in the queue, it would be dropped by the next DoUpdate despite the reset.
    tweenersToRemove.Remove(tweener);
    tweener->Reset();
}

void KVTTweenManager::DoUpdate(Common::KVTTimeVals timeVals) {
    // Starts, in queue order.
    drainList.assign(tweenersToAdd.begin(), tweenersToAdd.end());
    tweenersToAdd.Clear();
    for (const auto& t : drainList) managedTweeners.Add(t);
    drainList.clear();

    // Removals: the queue is drained from a copy, so clean-up callbacks that
    // start or remove tweens only touch the queues for the next update.
    drainList.assign(tweenersToRemove.begin(), tweenersToRemove.end());
    tweenersToRemove.Clear();
    for (const auto& t : drainList) {
        managedTweeners.Remove(t);
        try {
            t->TweenRemovedFromManager();
        } catch (...) {
            Common::KVTLogger::LogErrorFormat("Exception during tween's cleanup: {0}",
                                              DescribeCurrentException());
        }
    }
    drainList.clear();

    blockFrameRateTweenerActive = false;
    for (const auto& t : managedTweeners) {
        try {
            t->DoUpdate(timeVals);
        } catch (...) {
            Common::KVTLogger::LogErrorFormat("Exception during tween's DoUpdate function: {0}",
                                              DescribeCurrentException());
        }
        // Tweeners still counting down their delay count too. A tweener that completes in this
        // step counts once more, as it leaves the managed set in the next update.
        blockFrameRateTweenerActive |= t->blockFrameRateLimiter;
        if (t->tweenCompleted()) tweenersToRemove.Add(t);
    }
}

}  // namespace KVT::UI
