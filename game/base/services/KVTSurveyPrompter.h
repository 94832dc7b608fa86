#pragma once
// The prompts the game manager owns for two features: the survey invitation
// (its data comes from the remote ad params) and the daily-challenge
// introduction. Each keeps its own stored keys; the game manager loads and
// saves them in its chain and asks them after a game. A game without the
// feature has none, and every step that asks it is skipped.
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTSurveyPrompter : public KVTISaveable {
public:
    // True when the survey invitation showed.
    virtual bool AttemptToShowSurveyPrompt() = 0;
};

class KVTDailyChallengesIntroPrompter : public KVTISaveable {
public:
    // True when the introduction showed.
    virtual bool AttemptToShowDailyChallengeIntroPrompt() = 0;
};

}  // namespace KVT::Common
