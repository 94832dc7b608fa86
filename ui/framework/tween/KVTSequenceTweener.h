#pragma once
// A tween sequence standing where one tweener is expected. Its factor runs over
// the sequence's total duration; it ends only once the sequence has stopped
// playing, and ending or removing it early cancels the sequence.
#include <memory>

#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::UI {

class KVTSequenceTweener : public KVTTweenerBase {
public:
    // Without a sequence the wrapper is completed at once.
    KVTSequenceTweener(std::shared_ptr<KVTTweenSequenceController> sequence, float argDelay);

    void OnTweenScheduledToStart() override;
    bool IsTweenReadyToEnd() override;
    void CleanupTweenForReuse() override;
    void CancelSequenceTweener(bool isUndoCancel, bool callTweenersOnComplete);

    const std::shared_ptr<KVTTweenSequenceController>& tweenSequence() const {
        return _tweenSequence;
    }

protected:
    void PerformTween(float /*easedFactor*/, bool /*isFinished*/) override {}

private:
    std::shared_ptr<KVTTweenSequenceController> _tweenSequence;
};

}  // namespace KVT::UI
