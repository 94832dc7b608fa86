#pragma once
// The end-of-game step that announces a newly collected card winning
// animation: the UI manager's collection popup shows for its name for four
// seconds, then the step ends. It may be skipped once the player has seen the
// collection's new-feature prompt, and is never dropped by a skip before it.
// (The card-game framework offers it; a game that does not collect winning
// animations never queues it.)
#include <functional>
#include <string>

#include "foundations/flow/KVTIWinningSequence.h"
#include "game/results/KVTVictoryStepTimer.h"
#include "game/results/KVTWinAnimationCollectionPopup.h"

namespace KVT::Common {
class KVTWinningAnimations;
}

namespace KVT::UI {

class KVTCollectWinningAnimationSequence : public Common::KVTIWinningSequence {
public:
    static constexpr float DURATION = 4.0f;

    // The collection may be absent (the step cannot be skipped then).
    KVTCollectWinningAnimationSequence(std::string newAnimationName,
                                       const Common::KVTWinningAnimations* collection,
                                       KVTWinAnimationCollectionPopup popup);
    ~KVTCollectWinningAnimationSequence() override;

    bool canBeSkipped() const override;
    bool canBeAutoSkipped() const override { return false; }
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void SkipSequence() override {}
    float GetDuration() const override { return DURATION; }
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}

    const std::string& newAnimationName() const { return newAnimationName_; }
    bool running() const { return running_; }

private:
    void Dismiss();

    std::string newAnimationName_;
    const Common::KVTWinningAnimations* collection_;
    KVTWinAnimationCollectionPopup popup_;
    KVTStepTimerPtr dismissPopupTimer_;
    bool running_ = false;
    std::function<void()> onComplete_;
};

}  // namespace KVT::UI
