#pragma once
// The royal garden event kind as the UI manager and the game logic see it:
// whether an event is running, whether the results screen carries the
// garden block, and the block's after-game-prompt flag the end-of-game flow
// sets. The kind registers as the instance; without it both answers are
// "no" and the flag is set nowhere.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTIRoyalGardenEventsManager : public KVTSingletonBehaviour<KVTIRoyalGardenEventsManager> {
public:
    // The kind exists in the scene.
    static bool IsFeatureAvailable() { return instance() != nullptr; }
    static bool IsActive() {
        return IsFeatureAvailable() && instance()->IsRoyalGardenEventActive();
    }
    static bool ShowsOnResultsScreen() {
        return IsFeatureAvailable() && instance()->ShouldShowRoyalGardenOnResultsScreen();
    }

    virtual bool IsRoyalGardenEventActive() const = 0;
    virtual bool ShouldShowRoyalGardenOnResultsScreen() const = 0;
    // The results block's flag: its earned watering cans animate once the
    // after-game prompts were considered.
    virtual void SetResultsAfterGamePromptCheck(bool checked) = 0;
    // Sets the flag while the kind is available.
    static void SetAfterGamePromptCheck(bool checked) {
        if (IsFeatureAvailable()) instance()->SetResultsAfterGamePromptCheck(checked);
    }

protected:
    KVTIRoyalGardenEventsManager() = default;
};

}  // namespace KVT::Common
