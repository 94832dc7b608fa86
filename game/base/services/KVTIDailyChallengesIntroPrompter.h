#pragma once
// The daily-challenge introduction as the game logic's after-game chain
// reaches it. It keeps its own stored keys, which the game manager loads and
// saves in its chain. A game manager without one skips every step that asks
// it.
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTIDailyChallengesIntroPrompter : public KVTISaveable {
public:
    // True when the introduction showed.
    virtual bool AttemptToShowDailyChallengeIntroPrompt() = 0;
};

}  // namespace KVT::Common
