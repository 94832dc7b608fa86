#pragma once
// Runs every tween once a frame on game time. Tweens started during an update
// wait in the start queue until the next update; completed and removed tweens
// wait in the removal queue and are dropped (with their clean-up) at the start
// of the next update, so the managed set never changes while it is walked.
#include <vector>

#include "foundations/containers/OrderedSet.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTTweenManager : public Common::KVTSingletonManagerBehaviour<KVTTweenManager> {
public:
    KVTTweenManager() = default;

    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader& /*reader*/) override {}
    void SaveMyData(Common::KVTIStorageWriter& /*writer*/) override {}

    // Queues the tween; one without delay shows its start value at once.
    void StartTween(const KVTTweenerPtr& tweener);
    bool IsTweenerWaitingToStart(const KVTTweenerPtr& tweener) const;
    bool IsTweenerManaged(const KVTTweenerPtr& tweener) const {
        return tweener && managedTweeners.Contains(tweener);
    }
    // Ends the tween and queues it for removal (once).
    void RemoveTweener(const KVTTweenerPtr& tweener, bool tweenValueToEnd, bool callOnComplete);
    // Takes the tween out of the removal queue and resets it, for reuse.
    void ResetTweener(const KVTTweenerPtr& tweener);
    bool AreBlockFrameRateTweenersActive() const { return blockFrameRateTweenerActive; }

    // The managed tweens of the target, then the queued ones.
    template <typename TargetType>
    std::vector<KVTTweenerPtr> GetTweenersForTarget(const TargetType* target) const {
        std::vector<KVTTweenerPtr> found;
        VisitForTarget(target, [&](const KVTTweenerPtr& t) {
            found.push_back(t);
            return false;
        });
        return found;
    }
    template <typename TargetType>
    bool HasTweenersForTarget(const TargetType* target) const {
        return VisitForTarget(target, [](const KVTTweenerPtr&) { return true; });
    }
    template <typename TargetType>
    static bool IsTweenerForTarget(const KVTTweenerBase& tweener, const TargetType* target) {
        auto* t = dynamic_cast<const KVTITargetTweener<TargetType>*>(&tweener);
        return t && target && t->target() == target;
    }
    template <typename TargetType>
    void RemoveTweenersForTarget(const TargetType* target, bool tweenValueToEnd,
                                 bool callOnComplete) {
        for (const auto& t : GetTweenersForTarget(target))
            RemoveTweener(t, tweenValueToEnd, callOnComplete);
    }

    // The same walk as GetTweenersForTarget without a list; stops when the
    // visitor answers true.
    template <typename TargetType, typename Visit>
    bool VisitTweenersForTarget(const TargetType* target, Visit&& visit) const {
        return VisitForTarget(target, [&](const KVTTweenerPtr& t) { return visit(*t); });
    }

    int ManagedCount() const { return managedTweeners.Count(); }
    // Managed and waiting to start.
    std::size_t RunningCount() const {
        return static_cast<std::size_t>(managedTweeners.Count() + tweenersToAdd.Count());
    }

private:
    template <typename TargetType, typename Visit>
    bool VisitForTarget(const TargetType* target, Visit&& visit) const {
        if (!target) return false;
        for (const auto* set : {&managedTweeners, &tweenersToAdd})
            for (const auto& t : *set)
                if (IsTweenerForTarget(*t, target) && visit(t)) return true;
        return false;
    }

    OrderedSet<KVTTweenerPtr> managedTweeners;
    OrderedSet<KVTTweenerPtr> tweenersToAdd;
    OrderedSet<KVTTweenerPtr> tweenersToRemove;
    std::vector<KVTTweenerPtr> drainList;  // reused while the queues are drained
    bool blockFrameRateTweenerActive = false;
};

}  // namespace KVT::UI
