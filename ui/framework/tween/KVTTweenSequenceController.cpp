/*
 * Runs a set of tweeners as one unit and reports its end through two callbacks. AddTweener hooks
 * into each tweener's completion, and those hooks lead to CheckIfAllTweensCompleted, which
 * completes the sequence when its list is empty. CancelSequence and EndTweeners reach
 * HandleSequenceCompleted directly, with stoppingTweeners raised while they end tweeners so that
 * the hooks stay quiet. Clean-up comes before the completed callback.
 */
#include "ui/framework/tween/KVTTweenSequenceController.h"

#include <algorithm>

#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::UI {

void KVTTweenSequenceController::AddTweener(const KVTTweenerPtr& tweener) {
    _activeTweeners.push_back(tweener);
    if (!tweener) return;
    std::weak_ptr<KVTTweenSequenceController*> token = self;
    tweener->completeCallbacks.Add([token] {
        // The token is let go before the call, so that a sequence released
        // inside its own completion sees itself gone (HandleSequenceCompleted).
        KVTTweenSequenceController* controller = nullptr;
        if (auto alive = token.lock()) controller = *alive;
        if (controller) controller->CheckIfAllTweensCompleted();
    });
}

void KVTTweenSequenceController::AddTweeners(const std::vector<KVTTweenerPtr>& tweeners) {
    for (const auto& t : tweeners) AddTweener(t);
}

void KVTTweenSequenceController::AddAudioRequest(std::shared_ptr<KVTISequenceAudioRequest> request,
                                                 bool isInterruptible) {
    activeSequenceAudioRequests.emplace_back(std::move(request), isInterruptible);
}

void KVTTweenSequenceController::AddAudioRequests(
    const std::vector<std::shared_ptr<KVTISequenceAudioRequest>>& requests, bool isInterruptible) {
    for (const auto& r : requests) AddAudioRequest(r, isInterruptible);
}

void KVTTweenSequenceController::StartSequence() {
    if (_isPlaying) return;
    // Set before any callback runs, so a nested StartSequence returns at the check above.
    _isPlaying = true;
    onSequenceStarted.Invoke();
    // Starting a tweener can run code that changes the list, so the loop walks a copy.
    const auto snapshot = _activeTweeners;
    for (const auto& t : snapshot)
        if (t) t->Start();
    // With no tweener there is no completion to wait for, so the sequence completes here.
    if (snapshot.empty()) HandleSequenceCompleted(false, false);
}

void KVTTweenSequenceController::CancelSequence(bool isUndoCancel, bool callOnComplete,
                                                bool /*tweenValuesToEnd*/) {
    if (!_isPlaying) return;
    // The caller's callOnComplete has to be applied here: the clean-up inside
    // HandleSequenceCompleted stops tweeners too, but with callbacks off, and normally finds the
    // list already emptied.
    StopAllTweeners(callOnComplete);
    StopAllAudioRequests();
    HandleSequenceCompleted(true, isUndoCancel);
}

void KVTTweenSequenceController::EndTweeners(bool tweenValueToEnd, bool callOnComplete,
                                             bool isCancelled, bool isUndo) {
    const auto snapshot = _activeTweeners;
    // Without the flag, the completion hooks would run CheckIfAllTweensCompleted and could report
    // a plain completion before the one below with the caller's flags. It is lowered on the
    // exception path as well, or later completions would be ignored.
    stoppingTweeners = true;
    try {
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
            if (*it) (*it)->EndTween(tweenValueToEnd, callOnComplete);
    } catch (...) {
        stoppingTweeners = false;
        throw;
    }
    stoppingTweeners = false;
    HandleSequenceCompleted(isCancelled, isUndo);
}

void KVTTweenSequenceController::ResetTweeners() {
    for (const auto& t : _activeTweeners)
        if (t) t->Reset();
}

void KVTTweenSequenceController::SetSpeedMultiplier(float scale) {
    for (const auto& t : _activeTweeners)
        if (t) t->SetSpeedMultiplier(scale);
}

float KVTTweenSequenceController::CalculateTotalDuration() const {
    float total = 0.0f;
    for (const auto& t : _activeTweeners) {
        if (!t) continue;
        const float length =
            t->duration * (t->style == KVTTweenerBase::PlayStyle::PingPongOnce ? 2.0f : 1.0f);
        // A tweener with delay 0.5 and duration 1.0 gives 1.5; a PingPongOnce with delay 0.2 and
        // duration 0.8 gives 1.8, so the pair answers 1.8. Loop and PingPong count a single pass,
        // and an empty list gives 0.
        total = std::max(total, t->delay + length);
    }
    return total;
}

void KVTTweenSequenceController::CheckIfAllTweensCompleted() {
    if (stoppingTweeners) return;
    const auto snapshot = _activeTweeners;
    for (const auto& t : snapshot) {
        // Started but not running means completed. A tweener still waiting for its first update
        // has not started, so it stays listed and keeps the sequence open.
        if (t && t->tweenStarted() && !t->tweenRunning()) std::erase(_activeTweeners, t);
    }
    if (_activeTweeners.empty()) HandleSequenceCompleted(false, false);
}

void KVTTweenSequenceController::HandleSequenceCompleted(bool isCancelled, bool isUndo) {
    // The cleanup callback may release this sequence (its owner resets it
    // there): then nothing of it is touched again.
    const std::weak_ptr<KVTTweenSequenceController*> alive = self;
    // _isPlaying is still true during clean-up, so a StartSequence call from there does nothing;
    // by the time onSequenceCompleted runs, it is let through.
    HandleCleanupSequence(isCancelled, isUndo);
    if (alive.expired()) return;
    _isPlaying = false;
    if (onSequenceCompleted) onSequenceCompleted(isCancelled, isUndo);
}

void KVTTweenSequenceController::HandleCleanupSequence(bool isCancelled, bool isUndo) {
    StopAllTweeners(false);
    StopAllAudioRequests();
    if (onSequenceCleanup) onSequenceCleanup(isCancelled, isUndo);
}

bool KVTTweenSequenceController::StopAllTweeners(bool callOnComplete) {
    // The list is emptied before any callback runs, so code called from here sees a sequence
    // without tweeners.
    const auto snapshot = std::exchange(_activeTweeners, {});
    bool anyRunning = false;
    stoppingTweeners = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{stoppingTweeners};
    // Marking comes first for the whole group. RemoveTweener in the second loop then finds the
    // tweeners completed, so its EndTween neither samples nor raises the callbacks again.
    for (const auto& t : snapshot) {
        if (t && !t->tweenCompleted()) {
            anyRunning = true;
            t->MarkCompletedWithoutSample(callOnComplete);
        }
    }
    // Through the manager, so each tweener is dropped and cleaned up once.
    auto* manager = KVTTweenManager::instance();
    for (const auto& t : snapshot) {
        if (!t) continue;
        const bool managed = manager && manager->IsTweenerManaged(t);
        if (manager) manager->RemoveTweener(t, false, false);
        if (!managed) t->TweenRemovedFromManager();  // the manager will not drop it
    }
    return anyRunning;
}

void KVTTweenSequenceController::StopAllAudioRequests() {
    const auto requests = std::exchange(activeSequenceAudioRequests, {});
    for (const auto& r : requests) {
        // A sound that may not be interrupted plays on once its delay is over; with 0.3 of delay
        // left it is still stopped.
        if (r.request && (r.isInterruptible || r.request->remainingDelay() > 0.0f))
            r.request->StopRequest(true);
    }
}

}  // namespace KVT::UI
