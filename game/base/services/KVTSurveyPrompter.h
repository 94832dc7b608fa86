#pragma once
// The prompts the game manager owns for two features, as the game logic's
// after-game chain reaches them: the survey invitation (its data comes from
// the remote ad params) and the daily-challenge introduction. Each keeps its
// own stored keys; the game manager loads and saves them in its chain. A game
// manager without one skips every step that asks it.
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTISurveyPrompter : public KVTISaveable {
public:
    // True when the survey invitation showed.
    virtual bool AttemptToShowSurveyPrompt() = 0;
};

class KVTIDailyChallengesIntroPrompter : public KVTISaveable {
public:
    // True when the introduction showed.
    virtual bool AttemptToShowDailyChallengeIntroPrompt() = 0;
};

}  // namespace KVT::Common
