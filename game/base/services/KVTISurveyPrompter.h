#pragma once
// The survey invitation as the game logic's after-game chain reaches it; its
// data comes from the remote ad params. It keeps its own stored keys, which
// the game manager loads and saves in its chain. A game manager without one
// skips every step that asks it.
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTISurveyPrompter : public KVTISaveable {
public:
    // True when the survey invitation showed.
    virtual bool AttemptToShowSurveyPrompt() = 0;
};

}  // namespace KVT::Common
