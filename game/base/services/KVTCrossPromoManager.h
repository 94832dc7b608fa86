#pragma once
// The cross-promotion of the maker's other apps as the start-up prompts and
// the toolbar's tray see it: whether a burst campaign is configured, its
// popup for a day, the tray's badge and the notice that creatives are ready.
// The manager registers as its instance; without it no promotion shows.
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTCrossPromoManager : public KVTSingletonBehaviour<KVTCrossPromoManager> {
public:
    // True when the day's promotion popup showed.
    virtual bool DisplayGetXPromotionForDate(System::DateTime date) = 0;
    // Whether the More Games button deserves a badge for the tray's creatives.
    virtual bool ShouldBadgeCrossPromoTray() const = 0;
    // The player opened the tray: the badge is seen.
    virtual void ClearCrossPromoBadge() = 0;
    // Told before a tray opens (true: the results screen's tray).
    virtual void OnTrayWillOpen(bool argTrayIsForResultsScreen) = 0;
    // Whether a burst campaign is configured (its popup may show at start-up).
    virtual bool IsCpxBurstConfigured() const = 0;
    // Raised with a tag when cross-promotion creatives are ready.
    KVTEvent<std::string> CrossPromoAdReady;

protected:
    KVTCrossPromoManager() = default;
};

}  // namespace KVT::Common
