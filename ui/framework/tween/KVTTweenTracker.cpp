/*
 * Keeps a list of unfinished tweeners and nested trackers and fires onAllTweensComplete when both
 * lists are empty. Callbacks placed in the tracked objects take their entry out and call
 * CheckForCompletion. StopAllTweens empties the lists itself and decides whether the final call is
 * made.
 */
#include "ui/framework/tween/KVTTweenTracker.h"

#include <algorithm>

#include "foundations/extensions/DelegateExtensions.h"

namespace KVT::UI {

void KVTTweenTracker::TrackTweeners(const std::vector<KVTTweenerPtr>& tweeners) {
    for (const auto& t : tweeners) TrackTweener(t);
}

void KVTTweenTracker::TrackTweener(const KVTTweenerPtr& tweener) {
    // A completed tweener would not raise its callback again, so its entry would keep the tracker
    // open.
    if (!tweener || tweener->tweenCompleted()) return;
    std::weak_ptr<KVTTweenTracker*> token = self;
    // The callback is stored inside the tweener, so a shared pointer here would make the tweener
    // keep itself alive.
    std::weak_ptr<KVTTweenerBase> weak = tweener;
    tweener->completeCallbacks.Add([token, weak] {
        auto alive = token.lock();
        if (!alive) return;
        KVTTweenTracker& tracker = **alive;
        if (auto t = weak.lock()) std::erase(tracker.activeTweeners, t);
        tracker.CheckForCompletion();
    });
    activeTweeners.push_back(tweener);
}

void KVTTweenTracker::TrackOtherTracker(KVTTweenTracker* tracker) {
    if (!tracker || !tracker->HasActiveTweeners()) return;
    std::weak_ptr<KVTTweenTracker*> token = self;
    tracker->onAllTweensComplete.Add([token, tracker] {
        auto alive = token.lock();
        if (!alive) return;
        std::erase((*alive)->nestedTweenTrackers, tracker);
        (*alive)->CheckForCompletion();
    });
    // Held as a plain pointer that the start and stop walks follow, so the nested tracker must
    // live as long as its entry here.
    nestedTweenTrackers.push_back(tracker);
}

void KVTTweenTracker::StartAllTweens(bool startNestedTrackers) {
    // Copied because a tweener that completes while being started erases itself from
    // activeTweeners.
    for (const auto& t : std::vector<KVTTweenerPtr>(activeTweeners)) t->Start();
    if (startNestedTrackers)
        for (auto* nested : std::vector<KVTTweenTracker*>(nestedTweenTrackers))
            nested->StartAllTweens(true);
}

void KVTTweenTracker::StopAllTweens(bool callOnAllTweensComplete, bool tweenValuesToEnd,
                                    bool callTweenersOnComplete) {
    // Must come before the removals: their completion callbacks can reach CheckForCompletion and
    // would fire the list.
    if (!callOnAllTweensComplete) onAllTweensComplete.Clear();
    for (const auto& t : std::vector<KVTTweenerPtr>(activeTweeners))
        t->Remove(tweenValuesToEnd, callTweenersOnComplete);
    activeTweeners.clear();
    for (auto* nested : std::vector<KVTTweenTracker*>(nestedTweenTrackers))
        nested->StopAllTweens(callOnAllTweensComplete, tweenValuesToEnd, callTweenersOnComplete);
    nestedTweenTrackers.clear();
    // Needed when the tweeners' own callbacks were held back. If the last of them already led to
    // FireAndClear, the list is empty and this call fires nothing.
    if (callOnAllTweensComplete) FireAndClear();
}

bool KVTTweenTracker::AreAllTweensComplete() const {
    return std::all_of(activeTweeners.begin(), activeTweeners.end(),
                       [](const KVTTweenerPtr& t) { return t->tweenCompleted(); });
}

void KVTTweenTracker::CheckForCompletion() {
    if (activeTweeners.empty() && nestedTweenTrackers.empty()) FireAndClear();
}

void KVTTweenTracker::FireAndClear() {
    Extensions::InvokeNullCheck([this] { onAllTweensComplete.Invoke(); });
    // Runs even after a callback has thrown, because the invocation above stops the exception. A
    // callback added while the list fires is cleared here without being called.
    onAllTweensComplete.Clear();
}

}  // namespace KVT::UI
