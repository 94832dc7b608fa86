/*
 * Replaces an interface's winning-deal leaderboard calls: updating returns the preset ranks and
 * leaves the count alone, while reporting just adds one to the counter, and neither looks at the
 * deal or the result it is given.
 */
#pragma once
// Winning-deal leaderboards that answer the ranks set here and count the reports.
#include <cstdint>

#include "game/base/services/KVTIWinningDealsManagerBase.h"

namespace KVT::Testing {

template <typename Interface>
class RecordingWinningDealLeaderboards : public Interface {
public:
    Common::KVTWinningDealLeaderboardResults UpdateWinningDealResults(
        const Common::KVTDealBase&, const Common::KVTGameWonResult&) override {
        return ranks;
    }
    void ReportWinningDealResults(const Common::KVTDealBase&,
                                  const Common::KVTGameWonResult&) override {
        ++leaderboardReports;
    }
    Common::KVTWinningDealLeaderboardResults ranks{-1, -1, -1, -1};
    std::int32_t leaderboardReports = 0;
};

}  // namespace KVT::Testing
