#pragma once
// Runs every tween each frame on game time. Tweens started during an update
// join at the next one; finished and removed tweens are dropped, then their
// clean-up callbacks run. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "foundations/core/KVTIUpdatable.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTTweenerBase.h"

namespace KVT::UI {

class KVTTweenManager : public Common::KVTSingletonBehaviour<KVTTweenManager>,
                        public virtual Common::KVTIUpdatable {
public:
    KVTTweenManager() = default;
    ~KVTTweenManager() override;

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals timeVals) override;

    void AddTweener(std::shared_ptr<KVTTweenerBase> tween);
    // A new list: the running tweens of that target in order, then those queued.
    std::vector<std::shared_ptr<KVTTweenerBase>> GetTweenersForTarget(
        const Engine::Object& target) const;
    // The same walk without a list; stops when the visitor returns true.
    void VisitTweenersForTarget(const Engine::Object& target,
                                const std::function<bool(KVTTweenerBase&)>& visitor) const;
    // Ends each tween of that target and removes it.
    void RemoveTweenersForTarget(const Engine::Object& target, bool tweenValueToEnd,
                                 bool callOnComplete);
    // Logs "Attempting to remove a null tweener" for none.
    void RemoveTweener(KVTTweenerBase* tween, bool tweenValueToEnd, bool callOnComplete);
    std::size_t RunningCount() const { return _running.size() + _queued.size(); }

private:
    std::vector<std::shared_ptr<KVTTweenerBase>> _running;
    std::vector<std::shared_ptr<KVTTweenerBase>> _queued;
    std::vector<std::shared_ptr<KVTTweenerBase>> _finished;
};

}  // namespace KVT::UI
