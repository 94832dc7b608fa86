#pragma once
// The royal garden event kind as the UI manager sees it: whether an event is
// running and whether the results screen carries the garden block. The kind
// registers as the instance; without it both answers are "no".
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

protected:
    KVTIRoyalGardenEventsManager() = default;
};

}  // namespace KVT::Common
