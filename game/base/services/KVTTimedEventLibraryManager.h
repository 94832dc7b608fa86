#pragma once
// The library of timed events: its prompts and its active event's status.
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {

class KVTTimedEventLibraryManager : public KVTSingletonBehaviour<KVTTimedEventLibraryManager> {
public:
    virtual bool AttemptToShowAfterGamePrompts() = 0;
    virtual bool ShowPromptForDeal() = 0;
    virtual void UpdateActiveEventStatusIfNeeded() = 0;
    virtual void OnGameWon() = 0;
    // The active event's toolbar: a tap on its button or bubble, and the
    // bubble's text (empty: no bubble).
    virtual void HandleToolbarButtonClicked() = 0;
    virtual std::string GetToolbarMessageText() const = 0;
    // Whether the active event's bar shows above the toolbar.
    virtual bool ShouldShowToolbar() const = 0;
    // Every timed event's entries of the analytics player data.
    virtual void PopulatePlayerData(KVTPlayerData& data) const = 0;

protected:
    KVTTimedEventLibraryManager() = default;
};

}  // namespace KVT::Common
