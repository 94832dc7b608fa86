#pragma once
// The loss-cadence mercy rule of interstitials: after every round the person
// did not win, the count of consecutive losses goes up, and every
// adMercyCadence-th consecutive loss suppresses the ad before the next deal.
// A won round (or an online game) resets the count.
#include <algorithm>
#include <cstdint>

namespace Rummy::Controller {

struct RummyAdLossCadence {
    static constexpr std::int32_t DEFAULT_CADENCE = 2;
    static constexpr std::int32_t MAX_CADENCE = 10;

    void AdjustAdTiming(bool userWon, bool onlineGame = false) {
        if (onlineGame || userWon) {
            canShowAd = true;
            consecutiveLosses = 0;
            return;
        }
        ++consecutiveLosses;
        canShowAd = adMercyCadence < 2 || consecutiveLosses % adMercyCadence != 0;
    }
    bool ShouldSuppressAdDueToAdTimingLosses() const { return !canShowAd; }
    // A remote cadence above 10 is 10; below 2 is 1 (never suppress).
    void SetCadence(std::int32_t remote) {
        adMercyCadence = remote < 2 ? 1 : std::min(remote, MAX_CADENCE);
    }

    bool canShowAd = true;
    std::int32_t consecutiveLosses = 0;
    std::int32_t adMercyCadence = DEFAULT_CADENCE;
};

}  // namespace Rummy::Controller
