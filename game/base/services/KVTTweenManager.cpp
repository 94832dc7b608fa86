/*
 * Moves tweens through three lists: queued, running and finished. Adding a tween touches only the
 * queue and removing one only marks it completed, so neither changes the running list while the
 * update walks it. The update is the one place where tweens leave these lists and get their
 * clean-up.
 */
#include "game/base/services/KVTTweenManager.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

KVTTweenManager::~KVTTweenManager() = default;

void KVTTweenManager::AddTweener(std::shared_ptr<KVTTweenerBase> tween) {
    if (!tween) {
        Common::KVTLogger::LogError("Attempting to add a null tweener");
        return;
    }
    // The mark makes a second Start() on the same tween return early instead of queuing it twice.
    tween->MarkQueued();
    _queued.push_back(std::move(tween));
}

void KVTTweenManager::DoUpdate(Common::KVTTimeVals timeVals) {
    for (auto& t : _queued) _running.push_back(std::move(t));
    _queued.clear();
    const float dt = timeVals.deltaGameTime();
    for (std::size_t i = 0; i < _running.size(); ++i) {
        // Hold a reference: a callback may remove tweens of its target.
        std::shared_ptr<KVTTweenerBase> tween = _running[i];
        try {
            tween->Advance(dt);
        } catch (...) {
            Common::KVTLogger::LogCurrentException("TweenUpdateFailed",
                                                   "There was an exception in a tween");
            // Marks the tween completed without another sample or callback, so the sweep below
            // drops it and it cannot throw again next frame.
            tween->EndTween(false, false);
        }
    }
    // The partition is stable, so surviving tweens keep advancing in the order they were added.
    auto done = std::stable_partition(_running.begin(), _running.end(),
                                      [](const auto& t) { return !t->tweenCompleted(); });
    std::move(done, _running.end(), std::back_inserter(_finished));
    _running.erase(done, _running.end());
    // Clean-up waits until the sweep is over, so its callbacks no longer find these tweens by
    // target.
    for (auto& t : _finished) {
        try {
            t->Cleanup();
        } catch (...) {
            Common::KVTLogger::LogCurrentException("TweenCleanupFailed",
                                                   "There was an exception in a tween clean-up");
        }
    }
    _finished.clear();
}

// The visitor runs inside the walk and must not start tweens, as that would grow _queued during
// iteration. Completed tweens not yet swept are visited too.
void KVTTweenManager::VisitTweenersForTarget(
    const Engine::Object& target, const std::function<bool(KVTTweenerBase&)>& visitor) const {
    for (const auto* list : {&_running, &_queued}) {
        for (const auto& t : *list) {
            if (t->target().Get() == &target && visitor(*t)) return;
        }
    }
}

std::vector<std::shared_ptr<KVTTweenerBase>> KVTTweenManager::GetTweenersForTarget(
    const Engine::Object& target) const {
    std::vector<std::shared_ptr<KVTTweenerBase>> out;
    for (const auto* list : {&_running, &_queued}) {
        for (const auto& t : *list) {
            if (t->target().Get() == &target) out.push_back(t);
        }
    }
    return out;
}

void KVTTweenManager::RemoveTweenersForTarget(const Engine::Object& target, bool tweenValueToEnd,
                                              bool callOnComplete) {
    // Walks a separate list that shares ownership, so completion callbacks may start tweens for
    // the same target; those new ones are not removed here.
    for (const auto& t : GetTweenersForTarget(target)) t->Remove(tweenValueToEnd, callOnComplete);
}

void KVTTweenManager::RemoveTweener(KVTTweenerBase* tween, bool tweenValueToEnd,
                                    bool callOnComplete) {
    if (tween == nullptr) {
        Common::KVTLogger::LogError("Attempting to remove a null tweener");
        return;
    }
    tween->Remove(tweenValueToEnd, callOnComplete);
}

}  // namespace KVT::UI
