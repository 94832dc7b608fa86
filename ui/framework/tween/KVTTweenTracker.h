#pragma once
// Watches tweeners and nested trackers and calls back once when all of them
// have completed.
#include <memory>
#include <vector>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTTweenTracker {
public:
    KVTTweenTracker() = default;
    explicit KVTTweenTracker(const std::vector<KVTTweenerPtr>& tweeners) {
        TrackTweeners(tweeners);
    }
    KVTTweenTracker(const KVTTweenTracker&) = delete;
    KVTTweenTracker& operator=(const KVTTweenTracker&) = delete;

    void TrackTweeners(const std::vector<KVTTweenerPtr>& tweeners);
    // Ignores none and completed tweeners.
    void TrackTweener(const KVTTweenerPtr& tweener);
    // Ignores none and trackers without active tweeners.
    void TrackOtherTracker(KVTTweenTracker* tracker);
    bool HasActiveTweeners() const { return !activeTweeners.empty(); }
    void StartAllTweens(bool startNestedTrackers);
    void StopAllTweens(bool callOnAllTweensComplete, bool tweenValuesToEnd,
                       bool callTweenersOnComplete);
    bool AreAllTweensComplete() const;

    // Fires through the null-checking invocation, then is cleared.
    KVTTweenCallbackList<> onAllTweensComplete;

private:
    void CheckForCompletion();
    void FireAndClear();

    std::vector<KVTTweenerPtr> activeTweeners;
    std::vector<KVTTweenTracker*> nestedTweenTrackers;
    std::shared_ptr<KVTTweenTracker*> self = std::make_shared<KVTTweenTracker*>(this);
};

}  // namespace KVT::UI
