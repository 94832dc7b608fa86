#pragma once
// The library of timed events: its prompts and its active event's status.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTTimedEventLibraryManager : public KVTSingletonBehaviour<KVTTimedEventLibraryManager> {
public:
    virtual bool AttemptToShowAfterGamePrompts() = 0;
    virtual bool ShowPromptForDeal() = 0;
    virtual void UpdateActiveEventStatusIfNeeded() = 0;
    virtual void OnGameWon() = 0;

protected:
    KVTTimedEventLibraryManager() = default;
};

}  // namespace KVT::Common
