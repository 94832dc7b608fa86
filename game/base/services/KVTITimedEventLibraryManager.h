#pragma once
// The library of timed events as the game reaches it: the prompts at start-up,
// before a deal and after a game, the active event's status, its toolbar and
// results-screen sound, won games and the analytics player data. The library
// manager implements it and registers as its instance; a game without timed
// events has none, and every caller skips the feature then.
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {

class KVTGameWonResult;
class KVTResultsView;

class KVTITimedEventLibraryManager : public KVTSingletonBehaviour<KVTITimedEventLibraryManager> {
public:
    // Each answers whether it showed something.
    virtual bool ShowStartupPrompts() = 0;
    virtual bool ShowPromptForDeal() = 0;
    virtual bool ShowAfterGamePrompts() = 0;
    // Keeps one event active and the toolbar in step (at every deal).
    virtual void UpdateActiveEventStatusIfNeeded() = 0;
    virtual bool HasActiveEvent() const = 0;
    virtual void OnGameWon() = 0;
    // The active event's toolbar: a tap on its button or bubble, and the
    // bubble's text (empty: no bubble).
    virtual void HandleToolbarButtonClicked() = 0;
    virtual std::string GetToolbarMessageText() = 0;
    // Whether the active event's bar shows above the toolbar.
    virtual bool ShouldShowToolbar() const = 0;
    // Whether the results screen plays the event's window-in sound instead of its own.
    virtual bool WillOverrideUpcomingResultsScreenWindowInAudio() const = 0;
    // The active event's blocks on the results screen of a won game, while
    // the screen is being set up (result none: nothing is known of the win).
    virtual void ConfigureResultsScreen(const KVTGameWonResult* result, KVTResultsView& screen) = 0;
    // Every timed event's entries of the analytics player data.
    virtual void PopulatePlayerData(KVTPlayerData& data) const = 0;

protected:
    KVTITimedEventLibraryManager() = default;
};

}  // namespace KVT::Common
