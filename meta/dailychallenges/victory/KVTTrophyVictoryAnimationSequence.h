#pragma once
// The trophy step of a won daily challenge that completed a trophy: the
// month's Bronze, Silver or Gold trophy with its texts.
#include "meta/dailychallenges/victory/KVTDailyChallengeVictoryAnimationSequence.h"

namespace KVT::DailyChallenges {

class KVTTrophyVictoryAnimationSequence final : public KVTDailyChallengeVictoryAnimationSequence {
public:
    using KVTDailyChallengeVictoryAnimationSequence::KVTDailyChallengeVictoryAnimationSequence;

    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void PlayTrophyAppearSFX() { PlaySound("trophyEarned"); }
};

}  // namespace KVT::DailyChallenges
