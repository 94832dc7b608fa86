#pragma once
// The cross-promotion of the maker's other apps as the rest of the app sees
// it: the dated get-X popup of the start-up and after-game prompts, the
// toolbar tray's badge and openings, the spots' readiness, impressions and
// rotation, and the results screens' settings. The cross-promotion manager
// registers as its instance; without it no promotion shows.
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTICrossPromoManager : public KVTSingletonBehaviour<KVTICrossPromoManager> {
public:
    // True when a due get-X popup showed for that moment.
    virtual bool DisplayGetXPromotionForDate(System::DateTime date) = 0;
    // The get-X part of a configuration was loaded in this run.
    virtual bool IsCpxBurstEnabled() const = 0;
    // Whether the More Games button deserves a badge for the tray's creatives.
    virtual bool ShouldBadgeCrossPromoTray() const = 0;
    // The player opened the tray: the badge is seen.
    virtual void ClearCrossPromoBadge() = 0;
    // Told before a tray opens (true: the results screen's tray).
    virtual void OnTrayWillOpen(bool argTrayIsForResultsScreen) = 0;
    // A spot's tag has a promotion with its picture loaded.
    virtual bool IsCrossPromoAdReady(const std::string& tag) const = 0;
    // The results screen's single spot was seen, and moves on.
    virtual void CrossPromoSpotImpression(const std::string& tag) = 0;
    virtual void ReloadCrossPromoAd(const std::string& tag) = 0;
    // The smallest long-over-short screen ratio of a phone that shows the
    // results tray, and whether the results screens use their layouts made
    // with room for it.
    virtual float resultsScreenTrayMinAspectRatioPhone() const = 0;
    virtual bool useAlternateResultScreenUIForCrossPromoTray() const = 0;
    // Fills the link's placeholders with encoded values and sends it (the
    // house ads' attribution and impression links).
    virtual void TryPopulateAndSendHardcodedQVXLink(const std::string& trackingUrl) = 0;

    // Raised with a tag when a promotion was assigned to it.
    KVTEvent<std::string> CrossPromoAdReady;

protected:
    KVTICrossPromoManager() = default;
};

}  // namespace KVT::Common
