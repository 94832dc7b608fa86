#pragma once
// The victory banner for players who switched on reduced animations: no
// shine, particles or stars, the texts at full size, no animation; the
// banner stays for its length and then hides.
#include "game/results/KVTVictoryAnimationSequence.h"
#include "game/results/KVTVictoryStepTimer.h"

namespace KVT::UI {

class KVTReducedVictoryAnimationSequence : public KVTVictoryAnimationSequence {
public:
    using KVTVictoryAnimationSequence::KVTVictoryAnimationSequence;
    ~KVTReducedVictoryAnimationSequence() override;

    void CancelSequence(bool performCallback, bool immediate) override;

protected:
    void ShowVictoryUI() override;
    void StartAnimation() override;

private:
    KVTStepTimerPtr timer_;
};

}  // namespace KVT::UI
